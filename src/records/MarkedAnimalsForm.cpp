/*
 * Lists the parents and the young of the overview's breed and breeding year in a wrapping,
 * multi-column list. Several animals can be marked and printed with a vaccination date and the
 * breeder's address. m_entries runs parallel to the list items, with an empty entry for the
 * separator, so MarkedAnimals maps the selected rows back to animals. OnPrint checks the date,
 * collects the marked animals, reads the breeder and arranges the animals with TwoColumnRows. It
 * then declares each value with a sample for the report project and prints row by row.
 */
#include "records/MarkedAnimalsForm.h"
#include "store/NumText.h"
#include "store/TwoColumns.h"

#include "controls/DateField.h"
#include "controls/Messages.h"
#include "controls/TypedLength.h"
#include "db/DbError.h"
#include "kit/FailedRead.h"
#include "kit/Overview.h"
#include "kit/PrintJob.h"
#include "kit/VidovuzevDoc.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

CMarkedAnimalsForm::CMarkedAnimalsForm(CVidovuzevDoc* pDoc, const QString& strCaption, const QString& strProject,
                                       QWidget* parent)
    : CScreen(pDoc, parent)
    , m_strProject(strProject)
{
    auto* caption = new QLabel(strCaption);
    QFont captionFont = caption->font();
    captionFont.setBold(true);
    caption->setFont(captionFont);

    m_pImpfdatum = new QLineEdit;
    m_pImpfdatum->setObjectName(QStringLiteral("1207"));
    CTypedLength::Limit(m_pImpfdatum, 10);
    // The width fits eleven digit advances plus 14 pixels, enough for a ten-character date such as
    // "01.02.2003".
    m_pImpfdatum->setFixedWidth(m_pImpfdatum->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 11 + 14);
    auto* dateLabel = new QLabel(QStringLiteral("Impf&datum:"));
    dateLabel->setBuddy(m_pImpfdatum);
    m_pBtnDrucken = new QPushButton(QStringLiteral("Drucken"));
    m_pBtnDrucken->setObjectName(QStringLiteral("1058"));
    auto* hint = new QLabel(QString::fromUtf8("Auswahl mit gedrückter \"Strg\"- Taste !"));

    // Several columns filled top to bottom, as many as the width takes.
    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("1014"));
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setFlow(QListView::TopToBottom);
    m_list->setWrapping(true);
    m_list->setResizeMode(QListView::Adjust);
    // A wrapping top-to-bottom list grows sideways into columns, so it scrolls horizontally.
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* top = new QHBoxLayout;
    top->addWidget(dateLabel);
    top->addWidget(m_pImpfdatum);
    top->addSpacing(24);
    top->addWidget(m_pBtnDrucken);
    top->addSpacing(24);
    top->addWidget(hint);
    top->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addLayout(top);
    layout->addWidget(m_list, 1);

    // The date is checked when the field loses focus.
    WatchDateField(m_pImpfdatum, [this] { OnDateKillFocus(); });
    connect(m_pBtnDrucken, &QPushButton::clicked, this, &CMarkedAnimalsForm::OnPrint);
}

void CMarkedAnimalsForm::ShowMembers()
{
    m_pImpfdatum->setText(m_strImpfdatum);
}

void CMarkedAnimalsForm::ReadControls()
{
    m_strImpfdatum = m_pImpfdatum->text();
}

void CMarkedAnimalsForm::RefreshView()
{
    CScreen::RefreshView();
    // The list and m_entries are cleared together; they must keep the same length for
    // MarkedAnimals.
    m_list->clear();
    m_entries.clear();
    // Without an overview the store is asked for an empty breed and year 0.
    const QString rasse = Overview() ? Overview()->Breed() : QString();
    const int year = Overview() ? ToIntLeading(Overview()->Year()) : 0;
    QVector<CFormAnimal> parents;
    QVector<CFormAnimal> young;
    // A failed read is reported by TryRead. Whatever was read before the failure stays, so parents
    // may be listed while young are not.
    TryRead(this, [&] {
        const CReceiptStore store(m_pDoc->m_db);
        parents = store.Parents(rasse);
        young = store.Young(rasse, year);
    });
    for (const CFormAnimal& animal : parents) {
        m_list->addItem(animal.Entry());
        m_entries.append(animal);
    }
    // The separator entry is added even when both groups are empty.
    m_list->addItem(QString());
    m_entries.append(std::nullopt);
    for (const CFormAnimal& animal : young) {
        m_list->addItem(animal.Entry());
        m_entries.append(animal);
    }
    // Columns as wide as the widest entry, with room between them.
    int nWidth = 0;
    // Every column gets the width of the widest entry plus four digit widths, and each cell is one
    // line plus 2 pixels high.
    for (int i = 0; i < m_list->count(); ++i)
        nWidth = std::max(nWidth, m_list->fontMetrics().horizontalAdvance(m_list->item(i)->text()));
    m_list->setGridSize(QSize(nWidth + m_list->fontMetrics().horizontalAdvance(QStringLiteral("0000")),
                              m_list->fontMetrics().height() + 2));
}

void CMarkedAnimalsForm::OnDateKillFocus()
{
    ReadControls();
    // Only a date that TakeDate accepts is written back and shown. Otherwise the field keeps what
    // was typed.
    if (const std::optional<QString> datum = TakeDate(m_pImpfdatum)) {
        m_strImpfdatum = *datum;
        ShowMembers();
    }
}

QVector<CFormAnimal> CMarkedAnimalsForm::MarkedAnimals() const
{
    QVector<int> rows;
    // selectedItems follows the order of selection, not the list order, so the row numbers are
    // sorted.
    for (const QListWidgetItem* item : m_list->selectedItems())
        rows << m_list->row(item);
    std::sort(rows.begin(), rows.end());
    QVector<CFormAnimal> animals;
    for (int row : rows) {
        // The bounds check and the empty separator entry keep the separator and any stray row out
        // of the result.
        if (row < m_entries.size() && m_entries[row])
            animals << *m_entries[row];
    }
    return animals;
}

void CMarkedAnimalsForm::OnPrint()
{
    ReadControls();
    // A date that TakeDate rejects stops the print before anything is read.
    if (!TakeDate(m_pImpfdatum))
        return;
    const QVector<CFormAnimal> animals = MarkedAnimals();
    // A marked separator alone is no animal: no empty form.
    if (animals.isEmpty()) {
        Messages().Info(this, QStringLiteral("Sie haben keine Tiere markiert."));
        return;
    }
    CFormBreeder breeder;
    try {
        breeder = CReceiptStore(m_pDoc->m_db).Breeder();
    } catch (const CDbError& e) {
        Messages().Error(this, QString::fromUtf8("Der Züchter konnte nicht gelesen werden: %1").arg(e.Text()));
        return;
    }

    const QString rasse = Overview() ? Overview()->Breed() : QString();
    // Each row pairs a left and a right animal index; the field lambdas below look animals up
    // through these.
    const QVector<CTwoColumnRow> rows = TwoColumnRows(animals.size());
    CPrintValues fields;
    // Side "1" is the left column, "2" the right.
    for (const char* side : {"1", "2"}) {
        const QString suffix = QLatin1String(side);
        const bool bLeft = suffix == QLatin1String("1");
        // For row r, gives the index of the animal that this side shows.
        const auto number = [&rows, bLeft](int r) { return bLeft ? rows[r].nLeft : rows[r].nRight; };
        // Past the last animal a side prints only its number.
        const auto value = [&animals, number](QString (*get)(const CFormAnimal&)) {
            // The getters are captureless lambdas, so they convert to plain function pointers. The
            // values hold references to the local animals and rows, which stay valid only while
            // OnPrint runs the job.
            return [&animals, number, get](int r) {
                const int n = number(r);
                return n < animals.size() ? get(animals[n]) : QString();
            };
        };
        fields.insert(fields.end(), {
            {QStringLiteral("rechts") + suffix, "K12", value([](const CFormAnimal& a) { return a.rechts; })},
            {QStringLiteral("gesch") + suffix, "1,0", value([](const CFormAnimal& a) { return a.Gesch(); })},
            {QStringLiteral("links") + suffix, "54555", value([](const CFormAnimal& a) { return a.links; })},
            {QStringLiteral("zahl") + suffix, suffix, [number](int r) { return QString::number(number(r) + 1); }},
        });
    }
    CPrintJob job(*m_pDoc, m_strProject);
    job.Declare({{"rasse", "Marburger Feh", rasse},
                 {"impfdatum", "01.02.2003", m_strImpfdatum},
                 {"zname", "Hans Muster", breeder.name},
                 {"zstraße", "Musterstraße 1", breeder.straße},
                 {"zort", "12345 Musterstadt", breeder.ort},
                 {"tieranz", "5", QString::number(animals.size())}},
                std::move(fields));
    // EndPrint runs only when the print started and every row printed.
    if (job.StartPrint(this, CPrintJob::ListProject, false) && job.PrintRows(rows.size()))
        job.EndPrint(this);
}

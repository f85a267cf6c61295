#include "records/MarkedAnimalsForm.h"
#include "store/DateRules.h"
#include "store/NumText.h"
#include "store/TwoColumns.h"

#include "controls/Messages.h"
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
    m_pImpfdatum->setMaxLength(10);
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

    connect(m_pImpfdatum, &QLineEdit::editingFinished, this, &CMarkedAnimalsForm::OnDateKillFocus);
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
    m_list->clear();
    m_entries.clear();
    const QString rasse = Overview() ? Overview()->Breed() : QString();
    const int year = Overview() ? ToIntLeading(Overview()->Year()) : 0;
    QVector<CFormAnimal> parents;
    QVector<CFormAnimal> young;
    TryRead(this, [&] {
        const CReceiptStore store(m_pDoc->m_db);
        parents = store.Parents(rasse);
        young = store.Young(rasse, year);
    });
    for (const CFormAnimal& animal : parents) {
        m_list->addItem(animal.Entry());
        m_entries.append(animal);
    }
    m_list->addItem(QString());
    m_entries.append(std::nullopt);
    for (const CFormAnimal& animal : young) {
        m_list->addItem(animal.Entry());
        m_entries.append(animal);
    }
    // Columns as wide as the widest entry, with room between them.
    int nWidth = 0;
    for (int i = 0; i < m_list->count(); ++i)
        nWidth = std::max(nWidth, m_list->fontMetrics().horizontalAdvance(m_list->item(i)->text()));
    m_list->setGridSize(QSize(nWidth + m_list->fontMetrics().horizontalAdvance(QStringLiteral("0000")),
                              m_list->fontMetrics().height() + 2));
}

void CMarkedAnimalsForm::OnDateKillFocus()
{
    ReadControls();
    m_strImpfdatum = NormalizeDate(m_strImpfdatum);
    ShowMembers();
}

QVector<CFormAnimal> CMarkedAnimalsForm::MarkedAnimals() const
{
    QVector<int> rows;
    for (const QListWidgetItem* item : m_list->selectedItems())
        rows << m_list->row(item);
    std::sort(rows.begin(), rows.end());
    QVector<CFormAnimal> animals;
    for (int row : rows) {
        if (row < m_entries.size() && m_entries[row])
            animals << *m_entries[row];
    }
    return animals;
}

void CMarkedAnimalsForm::OnPrint()
{
    ReadControls();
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

    CPrintJob job(*m_pDoc, m_strProject);
    job.DefineVariable(QStringLiteral("rasse"), QStringLiteral("Marburger Feh"));
    job.DefineVariable(QStringLiteral("impfdatum"), QStringLiteral("01.02.2003"));
    job.DefineVariable(QStringLiteral("zname"), QStringLiteral("Hans Muster"));
    job.DefineVariable(QString::fromUtf8("zstraße"), QString::fromUtf8("Musterstraße 1"));
    job.DefineVariable(QStringLiteral("zort"), QStringLiteral("12345 Musterstadt"));
    job.DefineVariable(QStringLiteral("tieranz"), QStringLiteral("5"));
    for (const char* side : {"1", "2"}) {
        job.DefineField(QStringLiteral("rechts") + QLatin1String(side), QStringLiteral("K12"));
        job.DefineField(QStringLiteral("gesch") + QLatin1String(side), QStringLiteral("1,0"));
        job.DefineField(QStringLiteral("links") + QLatin1String(side), QStringLiteral("54555"));
        job.DefineField(QStringLiteral("zahl") + QLatin1String(side), QLatin1String(side));
    }
    if (!job.StartPrint(this, CPrintJob::ListProject, false))
        return;

    const QString rasse = Overview() ? Overview()->Breed() : QString();
    job.DefineVariable(QStringLiteral("rasse"), rasse);
    job.DefineVariable(QStringLiteral("impfdatum"), m_strImpfdatum);
    job.DefineVariable(QStringLiteral("tieranz"), QString::number(animals.size()));
    job.DefineVariable(QStringLiteral("zname"), breeder.name);
    job.DefineVariable(QString::fromUtf8("zstraße"), breeder.straße);
    job.DefineVariable(QStringLiteral("zort"), breeder.ort);

    const QVector<CTwoColumnRow> rows = TwoColumnRows(animals.size());
    const auto defineSide = [&](const char* side, int nAnimal) {
        const bool bListed = nAnimal < animals.size();
        job.DefineField(QStringLiteral("zahl") + QLatin1String(side), QString::number(nAnimal + 1));
        job.DefineField(QStringLiteral("gesch") + QLatin1String(side), bListed ? animals[nAnimal].Gesch() : QString());
        job.DefineField(QStringLiteral("rechts") + QLatin1String(side), bListed ? animals[nAnimal].rechts : QString());
        job.DefineField(QStringLiteral("links") + QLatin1String(side), bListed ? animals[nAnimal].links : QString());
    };
    if (job.PrintRows(rows.size(), [&](int r) {
            defineSide("1", rows[r].nLeft);
            defineSide("2", rows[r].nRight);
        }))
        job.EndPrint(this);
}

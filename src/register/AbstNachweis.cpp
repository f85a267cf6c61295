/*
 * Dialog that prints a pedigree certificate for one animal, with a date, a town and an option to
 * print the tribe father's colour. The constructor sets the defaults: today's date, the town of
 * the breeder named in the settings, and a title with the animal's ears and breed. Print checks
 * the date, reads the pedigree and everything for its positions from the database, and only then
 * builds one set of variables per position and prints one label page. ShowMembers and ReadControls
 * copy between the controls and the members.
 */
#include "register/AbstNachweis.h"
#include "kit/FailedRead.h"

#include "kit/PrintJob.h"
#include "kit/VidovuzevDoc.h"
#include "controls/DateField.h"
#include "controls/Messages.h"
#include "controls/TypedLength.h"
#include "db/DbError.h"
#include "register/Pedigree.h"
#include "store/AnimalStore.h"
#include "store/BreedStore.h"
#include "store/BreederStore.h"
#include "store/SettingsStore.h"

#include <QCheckBox>
#include <QDate>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// m_Tiere starts as an empty pedigree of this many positions, and Print reloads it.
constexpr int kCertificatePositions = Pedigree::kSmall;
// From this position on the certificate has room for the short breed name and the town only.
constexpr int kFirstGreatGrandparent = 7;

// The variables of position n (1-15) of the certificate are these names followed by n.
const char* const kPositionVariables[] = {"rechts", "links", "geburt", "wurf", "rasse", "farbe",
                                          "züchter", "züchterstr", "bem1-", "bem2-", "stammfarbe-"};
// The index of the last name, so the loop over v from 0 to kStammfarbe covers all eleven names.
constexpr int kStammfarbe = 10;

} // namespace

CAbstNachweis::CAbstNachweis(CVidovuzevDoc* pDoc, qint64 nTierId, QWidget* parent)
    : CDocDialog(pDoc, parent)
    , m_nTierId(nTierId)
    , m_Tiere(Pedigree::EmptyPedigree(kCertificatePositions))
{
    m_pDatum = new QLineEdit;
    m_pDatum->setObjectName(QStringLiteral("1207"));
    // Ten characters hold a date such as dd.MM.yyyy.
    CTypedLength::Limit(m_pDatum, 10);
    WatchDateField(m_pDatum, [this] { OnDateKillFocus(); });
    m_pOrt = new QLineEdit;
    m_pOrt->setObjectName(QStringLiteral("1208"));
    CTypedLength::Limit(m_pOrt, 25);
    m_pStammfarbe = new QCheckBox(QStringLiteral("mit Stammesvater Farbe"));
    m_pStammfarbe->setObjectName(QStringLiteral("1147"));

    m_pPrint = new QPushButton(QStringLiteral("Drucken"));
    m_pPrint->setObjectName(QStringLiteral("1058"));
    // Neither button becomes the dialog's default, so Return in a field presses neither of them.
    m_pPrint->setAutoDefault(false);
    connect(m_pPrint, &QPushButton::clicked, this, &CAbstNachweis::Print);
    m_pCancel = new QPushButton(QStringLiteral("Abbrechen"));
    m_pCancel->setObjectName(QStringLiteral("1057"));
    m_pCancel->setAutoDefault(false);
    connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* pForm = new QFormLayout;
    pForm->addRow(QStringLiteral("Datum:"), m_pDatum);
    pForm->addRow(QStringLiteral("Ort:"), m_pOrt);
    pForm->addRow(m_pStammfarbe);

    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch();
    pButtons->addWidget(m_pPrint);
    pButtons->addWidget(m_pCancel);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pForm);
    pLayout->addLayout(pButtons);

    // A missing animal gets a plain title, never "-1".
    QString title = QStringLiteral("Abstammungsnachweis");
    // Today's date, shown until the user changes it.
    m_strDatum = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    // The defaults stay plain; printing reports a database that cannot be read.
    TryRead(this, [&] {
        if (const std::optional<CAnimalRecord> animal = CAnimalStore(m_pDoc->m_db).Get(m_nTierId))
            title += QStringLiteral(": ") + animal->rechts + QStringLiteral("  ") + animal->links
                + QStringLiteral(", ") + animal->rasse;
        // The default town comes only from the settings breeder's address; an empty name or a
        // breeder not found leaves it empty.
        const QString breeder = CSettingsStore(m_pDoc->m_db).Get().züchter;
        if (!breeder.isEmpty()) {
            if (const std::optional<CBreederRecord> address = CBreederStore(m_pDoc->m_db).Get(breeder))
                m_strOrt = address->ort;
        }
    });
    setWindowTitle(title);
    // Wide enough for the title with the animal and its breed.
    setMinimumWidth(360);
    // Puts the defaults into the controls.
    ShowMembers();
}

void CAbstNachweis::Print()
{
    if (!TakeDate(m_pDatum))
        return;
    ReadControls();

    // Everything the certificate shows is read before the print starts, so a database
    // error prints nothing.
    QString geschlecht;
    // The values of each position in the order of kPositionVariables.
    QVector<QStringList> positions;
    try {
        CDatabase& db = m_pDoc->m_db;
        // Reloaded on each print, so a certificate always shows the current records.
        m_Tiere = Pedigree::LoadPedigree(*m_pDoc, m_nTierId, kCertificatePositions);
        // An animal that is not found leaves the sex empty.
        if (const std::optional<CAnimalRecord> animal = CAnimalStore(db).Get(m_nTierId))
            geschlecht = animal->bHaesin ? QString::fromUtf8("Häsin") : QStringLiteral("Rammler");

        // The keys are case-folded, so a breed matches its short name whatever its case. A breed
        // without one gets an empty short name.
        QHash<QString, QString> shortNames;
        for (const QPair<QString, QString>& breed : CBreedStore(db).PersonalBreedsWithShort())
            shortNames.insert(breed.first.toCaseFolded(), breed.second);
        const CBreederStore breeders(db);

        // The size of positions is the 0-based index of the current animal, so bFar holds from the
        // eighth entry, index 7, onward.
        for (const TIERDATEN& animal : std::as_const(m_Tiere)) {
            const bool bFar = positions.size() >= kFirstGreatGrandparent;
            QString address;
            // Near positions get the full address line. Far positions get only the trimmed town,
            // or nothing for an unknown breeder.
            if (!animal.züchter.isEmpty()) {
                if (!bFar)
                    address = breeders.AddressLine(animal.züchter);
                else if (const std::optional<CBreederRecord> breeder = breeders.Get(animal.züchter))
                    address = breeder->ort.trimmed();
            }
            QString first;
            QString rest;
            // The first line of the short remark goes to bem1, and the rest goes to bem2.
            CVidovuzevDoc::SplitTwoLines(animal.kurzbemerk, first, rest);
            // The second line of the form takes the rest of a longer remark as one line.
            rest.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
            const QString rasse = bFar ? shortNames.value(animal.rasse.toCaseFolded()) : animal.rasse;
            // Every value except the remark lines and the colour gets a trailing blank.
            const QString blank = QStringLiteral(" ");
            positions.append({animal.rechts + blank, animal.links + blank, animal.geburt + blank,
                              animal.wurf + blank, rasse + blank, animal.farbe + blank, animal.züchter + blank,
                              address + blank, first, rest,
                              m_bStammfarbe ? animal.stammfarbe : QStringLiteral("0")});
        }
    } catch (const CDbError& e) {
        Messages().Error(this, QStringLiteral("Der Abstammungsnachweis kann nicht gedruckt werden: %1").arg(e.Text()));
        return;
    }

    CPrintValues variables{{"geschlecht", "Rammler", geschlecht},
                           {"datum", "17.03.2003", m_strDatum},
                           {"ort", "Musterstadt", m_strOrt}};
    // positions[n - 1] relies on the loaded pedigree having at least kCertificatePositions
    // entries. For example, n = 3 and v = 0 give the variable "rechts3".
    for (int n = 1; n <= kCertificatePositions; ++n) {
        for (int v = 0; v <= kStammfarbe; ++v) {
            const QString name = QString::fromUtf8(kPositionVariables[v]) + QString::number(n);
            // Each variable's second value is its own name, except for the colour variables, which
            // get a fixed number.
            variables.push_back({name, v == kStammfarbe ? QStringLiteral("229999") : name, positions[n - 1][v]});
        }
    }
    CPrintJob job(*m_pDoc, QStringLiteral("abstammung.lbl"));
    job.Declare(std::move(variables));
    // A label project of one page; it is ended only if the start and the page both succeed.
    if (job.StartPrint(this, CPrintJob::LabelProject, false) && job.PrintPages(1))
        job.EndPrint(this);
}

void CAbstNachweis::ShowMembers()
{
    m_pDatum->setText(m_strDatum);
    m_pOrt->setText(m_strOrt);
    m_pStammfarbe->setChecked(m_bStammfarbe);
}

void CAbstNachweis::ReadControls()
{
    m_strDatum = m_pDatum->text();
    m_strOrt = m_pOrt->text();
    m_bStammfarbe = m_pStammfarbe->isChecked();
}

// Only the date field is written back, so the town and the checkbox keep what was typed. An
// invalid date leaves both the field and m_strDatum as read.
void CAbstNachweis::OnDateKillFocus()
{
    ReadControls();
    if (const std::optional<QString> datum = TakeDate(m_pDatum)) {
        m_strDatum = *datum;
        m_pDatum->setText(m_strDatum);
    }
}

/*
 * Builds and prints the litter report for the breeding register. Each control has a member that
 * ShowMembers writes into the control and ReadControls reads back, and most handlers start with
 * ReadControls so they work on what is on screen. RefreshView clears the litter fields and refills
 * the parent and owner lists from the database. A click in the overview reaches TakeLitter through
 * TakeAnimal and fills the young list in mode 0. UpdatePrintChoice allows the page mode only while
 * the young fit on one half of the form, and OnPrint checks the dates, gathers head and rows and
 * hands both halves to a print job.
 */
#include "records/Zuchtmeldung.h"
#include "records/LitterSheet.h"
#include "kit/PrintJob.h"
#include "kit/VidovuzevDoc.h"
#include "controls/DateField.h"
#include "controls/Messages.h"
#include "db/DbError.h"
#include "kit/Overview.h"
#include "store/BreederStore.h"
#include "store/LitterFormStore.h"
#include "store/NumText.h"
#include "store/SettingsStore.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Young on one half of the printed form; beyond them the other half carries the rest.
constexpr int kRowsPerHalf = 10;

// The object name is the numeric id the tests use to find the control.
QRadioButton* NewRadio(const char* id, const QString& caption)
{
    auto* pRadio = new QRadioButton(caption);
    pRadio->setObjectName(QString::fromLatin1(id));
    return pRadio;
}

// Editable boxes get NoInsert, so a typed name that is not listed stays the current text but is
// never added to the list.
QComboBox* NewCombo(const char* id, bool bEditable)
{
    auto* pBox = new QComboBox;
    pBox->setObjectName(QString::fromLatin1(id));
    pBox->setEditable(bEditable);
    if (bEditable)
        pBox->setInsertPolicy(QComboBox::NoInsert);
    return pBox;
}


} // namespace

using namespace LitterSheet;

// The parent and owner boxes stay empty until RefreshView fills them from the database.
CZuchtmeldung::CZuchtmeldung(CVidovuzevDoc* pDoc, QWidget* parent) : CScreen(pDoc, parent)
{
    QLabel* pTitle = NewTitle(QStringLiteral("Zuchtmeldung"), 1.3);

    // The button ids 0 and 1 match the values of m_nModus.
    m_pModus[0] = NewRadio("1050", QStringLiteral("Wurf wurde bereits erfasst\n(Ein Tier der Jungtierliste auswählen)"));
    m_pModus[1] = NewRadio("1064", QStringLiteral("Tätonummer noch unbekannt\n(Rasse bitte links auswählen)"));
    auto* pModeGroup = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i)
        pModeGroup->addButton(m_pModus[i], i);

    m_listJungtiere = NewYoungList(false);

    // --- a litter not yet tattooed ---
    m_cbVater = NewCombo("1062", false);
    m_cbMutter = NewCombo("1063", false);
    m_pVereinskennzeichen = new QCheckBox(QStringLiteral("Vereinskennzeichen drucken"));
    m_pVereinskennzeichen->setObjectName(QStringLiteral("1065"));
    m_pWurfdatum = NewEdit("1067", 10);
    m_pFarbe = NewEdit("1068", 10);
    m_pAnzRammler = NewEdit("1123", 2, true);
    m_pAnzHaesinnen = NewEdit("1124", 2, true);
    auto* pParents = new QGroupBox(QStringLiteral("Abstammung"));
    auto* pParentForm = new QFormLayout(pParents);
    pParentForm->addRow(QStringLiteral("Vater:"), m_cbVater);
    pParentForm->addRow(QStringLiteral("Mutter:"), m_cbMutter);
    pParentForm->addRow(m_pVereinskennzeichen);
    pParentForm->addRow(QStringLiteral("Wurfdatum:"), m_pWurfdatum);
    pParentForm->addRow(QStringLiteral("Farbe:"), m_pFarbe);
    auto* pCounts = new QHBoxLayout;
    pCounts->addWidget(m_pAnzRammler);
    pCounts->addWidget(new QLabel(QStringLiteral("Häsinnen:")));
    pCounts->addWidget(m_pAnzHaesinnen);
    pCounts->addStretch();
    pParentForm->addRow(QStringLiteral("Rammler:"), pCounts);
    for (QLineEdit* pEdit : {m_pAnzRammler, m_pAnzHaesinnen})
        pEdit->setMaximumWidth(50);

    // --- the litter result ---
    m_pWurfstaerke = NewEdit("1122", 2, true);
    m_pTot = NewEdit("1254", 2, true);
    m_pAufgezogen = NewEdit("1262", 2, true);
    auto* pResult = new QGroupBox(QStringLiteral("&Wurfergebnis"));
    auto* pResultForm = new QFormLayout(pResult);
    pResultForm->addRow(QStringLiteral("Wurfstärke:"), m_pWurfstaerke);
    pResultForm->addRow(QStringLiteral("tot bei Geburt:"), m_pTot);
    pResultForm->addRow(QStringLiteral("aufgezogen:"), m_pAufgezogen);
    for (QLineEdit* pEdit : {m_pWurfstaerke, m_pTot, m_pAufgezogen})
        pEdit->setMaximumWidth(50);

    // --- owners and dates ---
    m_cbRammlerBesitzer = NewCombo("1052", true);
    m_cbHaesinBesitzer = NewCombo("1053", true);
    m_pDeckdatum = NewEdit("1207", 10);
    m_pKennzeichnung = NewEdit("1256", 10);
    m_pZuchtbuch = NewEdit("1257", 10);
    auto* pOwnerForm = new QFormLayout;
    pOwnerForm->addRow(QStringLiteral("Besitzer des Rammlers:"), m_cbRammlerBesitzer);
    pOwnerForm->addRow(QStringLiteral("Besitzer der Häsin:"), m_cbHaesinBesitzer);
    pOwnerForm->addRow(QStringLiteral("Deckdatum:"), m_pDeckdatum);
    pOwnerForm->addRow(QStringLiteral("Kennzeichnung am:"), m_pKennzeichnung);
    pOwnerForm->addRow(QStringLiteral("Eintrag ins Zuchtbuch am:"), m_pZuchtbuch);

    // --- the print ---
    m_pSeitenmodus[0] = NewRadio("1054", QStringLiteral("Druck ohne Leerformular"));
    m_pSeitenmodus[1] = NewRadio("1066", QStringLiteral("Druck mit Leerformular"));
    m_pSeitenmodus[2] = NewRadio("1055", QStringLiteral("Druck 2-fach"));
    auto* pPageGroup = new QButtonGroup(this);
    auto* pPrintRow = new QHBoxLayout;
    // The button ids 0 to 2 match the values of m_nSeitenmodus.
    for (int i = 0; i < 3; ++i) {
        pPageGroup->addButton(m_pSeitenmodus[i], i);
        pPrintRow->addWidget(m_pSeitenmodus[i]);
    }
    m_pDrucken = new QPushButton(QStringLiteral("Drucken"));
    m_pDrucken->setObjectName(QStringLiteral("1058"));
    pPrintRow->addStretch();
    pPrintRow->addWidget(m_pDrucken);

    auto* pModes = new QVBoxLayout;
    pModes->addWidget(m_pModus[0]);
    pModes->addWidget(m_listJungtiere, 1);
    pModes->addWidget(m_pModus[1]);

    auto* pRight = new QVBoxLayout;
    pRight->addWidget(pParents);
    pRight->addWidget(pResult);
    pRight->addLayout(pOwnerForm);
    pRight->addStretch();

    auto* pMiddle = new QHBoxLayout;
    pMiddle->addLayout(pModes);
    pMiddle->addLayout(pRight, 1);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pTitle);
    pLayout->addLayout(pMiddle, 1);
    pLayout->addLayout(pPrintRow);

    // OnModeChanged reads the radios itself, so the id passed by idClicked is not used.
    connect(pModeGroup, &QButtonGroup::idClicked, this, &CZuchtmeldung::OnModeChanged);
    // In mode 1 these three counts decide how many young are on the form. setText also emits
    // textChanged, so the guard keeps ShowMembers from setting off a recount in the middle of its
    // writes.
    for (QLineEdit* pEdit : {m_pAnzRammler, m_pAnzHaesinnen, m_pAufgezogen}) {
        connect(pEdit, &QLineEdit::textChanged, this, [this] {
            if (!m_bUpdating)
                UpdatePrintChoice();
        });
    }
    // Each date field is put into its own member, so normalizing one date leaves the other three
    // as typed.
    WatchDateField(m_pDeckdatum, [this] { NormalizeDateField(m_pDeckdatum, m_strDeckdatum); });
    WatchDateField(m_pKennzeichnung, [this] { NormalizeDateField(m_pKennzeichnung, m_strKennzeichnung); });
    WatchDateField(m_pWurfdatum, [this] { NormalizeDateField(m_pWurfdatum, m_strWurfdatum); });
    WatchDateField(m_pZuchtbuch, [this] { NormalizeDateField(m_pZuchtbuch, m_strZuchtbuch); });
    connect(m_pDrucken, &QPushButton::clicked, this, &CZuchtmeldung::OnPrint);

    // Shows the defaults: mode 0, page mode 0 and empty fields.
    ShowMembers();
}

// --- data exchange ---

void CZuchtmeldung::ShowMembers()
{
    // The old value is restored, not cleared, so a caller that has already set the flag keeps it
    // until it is done.
    const bool bWasUpdating = m_bUpdating;
    m_bUpdating = true;
    // Any value other than 1 is shown as mode 0.
    m_pModus[m_nModus == 1 ? 1 : 0]->setChecked(true);
    // An exact, case-sensitive match; a tattoo that is not listed gives index -1, which leaves the
    // box with no selection and empty text.
    m_cbVater->setCurrentIndex(m_cbVater->findText(m_strVater, Qt::MatchExactly | Qt::MatchCaseSensitive));
    m_cbMutter->setCurrentIndex(m_cbMutter->findText(m_strMutter, Qt::MatchExactly | Qt::MatchCaseSensitive));
    m_pWurfstaerke->setText(m_strWurfstaerke);
    m_pTot->setText(m_strTot);
    m_pAufgezogen->setText(m_strAufgezogen);
    // The owner boxes are editable, so setCurrentText also shows a name that is not in the list.
    m_cbRammlerBesitzer->setCurrentText(m_strRammlerBesitzer);
    m_cbHaesinBesitzer->setCurrentText(m_strHaesinBesitzer);
    m_pDeckdatum->setText(m_strDeckdatum);
    m_pKennzeichnung->setText(m_strKennzeichnung);
    m_pZuchtbuch->setText(m_strZuchtbuch);
    m_pAnzRammler->setText(m_strAnzRammler);
    m_pAnzHaesinnen->setText(m_strAnzHaesinnen);
    m_pVereinskennzeichen->setChecked(m_bVereinskennzeichen);
    // qBound turns an out-of-range page mode into 0 or 2 rather than an index past the array.
    m_pSeitenmodus[qBound(0, m_nSeitenmodus, 2)]->setChecked(true);
    m_pWurfdatum->setText(m_strWurfdatum);
    m_pFarbe->setText(m_strFarbe);
    m_bUpdating = bWasUpdating;
}

void CZuchtmeldung::ReadControls()
{
    m_nModus = m_pModus[1]->isChecked() ? 1 : 0;
    m_strVater = m_cbVater->currentText();
    m_strMutter = m_cbMutter->currentText();
    m_strWurfstaerke = m_pWurfstaerke->text();
    m_strTot = m_pTot->text();
    m_strAufgezogen = m_pAufgezogen->text();
    m_strRammlerBesitzer = m_cbRammlerBesitzer->currentText();
    m_strHaesinBesitzer = m_cbHaesinBesitzer->currentText();
    m_strDeckdatum = m_pDeckdatum->text();
    m_strKennzeichnung = m_pKennzeichnung->text();
    m_strZuchtbuch = m_pZuchtbuch->text();
    m_strAnzRammler = m_pAnzRammler->text();
    m_strAnzHaesinnen = m_pAnzHaesinnen->text();
    m_bVereinskennzeichen = m_pVereinskennzeichen->isChecked();
    // If no radio is checked, m_nSeitenmodus keeps its previous value.
    for (int i = 0; i < 3; ++i) {
        if (m_pSeitenmodus[i]->isChecked())
            m_nSeitenmodus = i;
    }
    m_strWurfdatum = m_pWurfdatum->text();
    m_strFarbe = m_pFarbe->text();
}

// Reads every control first, because ShowMembers would otherwise overwrite the text typed into the
// other fields with older member values. If TakeDate yields no date, nothing is shown again.
void CZuchtmeldung::NormalizeDateField(QLineEdit* pField, QString& strDate)
{
    ReadControls();
    if (const std::optional<QString> date = TakeDate(pField)) {
        strDate = *date;
        ShowMembers();
    }
}

// --- showing and taking a litter ---

void CZuchtmeldung::RefreshView()
{
    // Litter count and result fields are not cleared here. Mode 1 clears the result fields in
    // OnModeChanged, and in mode 0 the next litter taken reads its counts again.
    CScreen::RefreshView();
    ReadControls(); // mode, page mode and club mark stay as the user left them
    const QString rasse = Overview() ? Overview()->Breed() : QString();
    m_strRammlerBesitzer.clear();
    m_strHaesinBesitzer.clear();
    m_strFarbe.clear();
    m_strWurfdatum.clear();
    m_strAnzRammler.clear();
    m_strAnzHaesinnen.clear();
    m_strZuchtbuch.clear();
    m_strKennzeichnung.clear();
    m_strDeckdatum.clear();
    m_strVater.clear();
    m_strMutter.clear();
    m_listJungtiere->clear();
    // -1 means that no litter has been taken.
    m_nTierId = -1;

    // Clearing and filling the boxes changes their current text, and the flag keeps those changes
    // from causing reactions.
    m_bUpdating = true;
    m_cbVater->clear();
    m_cbMutter->clear();
    m_cbRammlerBesitzer->clear();
    m_cbHaesinBesitzer->clear();
    try {
        const CLitterFormStore forms(m_pDoc->m_db);
        // false fills the father box and true fills the mother box, both for the overview's breed,
        // or with an empty breed when there is no overview.
        m_cbVater->addItems(forms.ParentTattoos(rasse, false));
        m_cbMutter->addItems(forms.ParentTattoos(rasse, true));
        QStringList names = CBreederStore(m_pDoc->m_db).Names();
        // Breeder names are sorted by German rules, ignoring case.
        QCollator collator(QLocale(QLocale::German, QLocale::Germany));
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::sort(names.begin(), names.end(), collator);
        m_cbRammlerBesitzer->addItems(names);
        m_cbHaesinBesitzer->addItems(names);
        // Both owners start as the breeder named in the settings. ShowMembers then shows that name
        // even if the list lacks it.
        m_strRammlerBesitzer = m_strHaesinBesitzer = CSettingsStore(m_pDoc->m_db).Get().züchter;
    } catch (const CDbError& e) {
        Messages().Error(this, QStringLiteral("Die Daten der Zuchtmeldung wurden nicht gelesen: %1").arg(e.Text()));
    }
    m_bUpdating = false;
    ShowMembers();
    OnModeChanged();
}

// Mode 0 enables only the young list, and mode 1 enables only the fields for a typed litter.
// Switching to mode 1 drops the clicked litter and its results; switching back does not restore
// them, so a new click is needed.
void CZuchtmeldung::OnModeChanged()
{
    ReadControls();
    const bool bTyped = m_nModus == 1;
    m_listJungtiere->setEnabled(!bTyped);
    for (QWidget* pControl : std::initializer_list<QWidget*>{m_cbVater, m_cbMutter, m_pVereinskennzeichen,
                                                             m_pAnzRammler, m_pAnzHaesinnen, m_pWurfdatum, m_pFarbe})
        pControl->setEnabled(bTyped);
    if (bTyped) {
        m_strWurfstaerke.clear();
        m_strTot.clear();
        m_strAufgezogen.clear();
        m_listJungtiere->clear();
        ShowMembers();
    }
    // The page choice follows the mode at once, not only after the next count typed.
    UpdatePrintChoice();
}

// Mode 0 counts the listed young; mode 1 works the count out from the typed numbers of bucks, does
// and reared young.
int CZuchtmeldung::YoungOnForm() const
{
    if (m_nModus == 0)
        return m_listJungtiere->topLevelItemCount();
    return TypedLitterSize(ToIntLeading(m_strAnzRammler), ToIntLeading(m_strAnzHaesinnen),
                           ToIntLeading(m_strAufgezogen));
}

// For example, with 12 young 12 > 10, so the page radios are disabled and the print uses page mode
// 2. With exactly 10 young the radios stay enabled.
void CZuchtmeldung::UpdatePrintChoice()
{
    ReadControls();
    m_bSeitenwahl = YoungOnForm() <= kRowsPerHalf;
    for (QRadioButton* pRadio : m_pSeitenmodus)
        pRadio->setEnabled(m_bSeitenwahl);
}

void CZuchtmeldung::TakeAnimal(const CAnimalPick& pick)
{
    if (Overview() && Overview()->ListMode() == EListMode::Jungtiere)
        TakeLitter(pick);
}

// The list is cleared even in mode 1, where a click takes nothing.
void CZuchtmeldung::TakeLitter(const CAnimalPick& pick)
{
    ReadControls();
    m_listJungtiere->clear();
    if (m_nModus == 1)
        return;
    const QVector<CAnimalPick> litter = Overview()->Litter(pick);
    ShowYoung(m_listJungtiere, litter);
    if (!litter.isEmpty()) {
        // By id: several young of a litter may share the ears "unbek.".
        m_nTierId = litter.first().id;
        // Fills the litter size and the reared count from the database by way of the first young.
        // The stillborn count is not read here.
        ReadLitterCounts(this, m_pDoc->m_db, m_nTierId, m_strWurfstaerke, m_strAufgezogen);
    }
    ShowMembers();
    UpdatePrintChoice();
}

// --- the print ---

bool CZuchtmeldung::GatherReport()
{
    // Mode 0 needs a listed litter. The members were read back by the UpdatePrintChoice call in
    // OnPrint just before.
    if (m_nModus == 0 && !HasLitter(this, m_listJungtiere))
        return false;
    if (m_nModus == 1 && (m_strVater.isEmpty() || m_strMutter.isEmpty())) {
        Messages().Info(this, QStringLiteral("Bitte wählen Sie Vater und Mutter aus."));
        return false;
    }
    // Head and rows are reset first, so a failed read leaves nothing from an earlier litter.
    m_kopf = ZMKOPF();
    m_arZeilen.clear();
    const QString rasse = Overview() ? Overview()->Breed() : QString();
    try {
        const CLitterFormStore forms(m_pDoc->m_db);
        if (m_nModus == 0) {
            const QVector<CLitterYoung> young = ListedYoung(m_listJungtiere);
            // The list is not empty here, because HasLitter passed, so first() is valid.
            m_kopf = forms.ReportHead(rasse, young.first().id);
            m_arZeilen = forms.ReportRows(young);
        } else {
            m_kopf = forms.ReportHeadOfParents(rasse, m_strVater, m_strMutter, m_strWurfdatum);
            // The club mark is the right-ear value from the settings, and is taken only when the
            // box is checked.
            const QString clubMark = m_bVereinskennzeichen ? CSettingsStore(m_pDoc->m_db).Get().rechts : QString();
            m_arZeilen = TypedLitterRows(ToIntLeading(m_strAnzRammler), ToIntLeading(m_strAnzHaesinnen),
                                         ToIntLeading(m_strAufgezogen), m_strFarbe, clubMark);
        }
    } catch (const CDbError& e) {
        Messages().Error(this, QStringLiteral("Die Zuchtmeldung wurde nicht gedruckt: %1").arg(e.Text()));
        return false;
    }
    return true;
}

void CZuchtmeldung::OnPrint()
{
    // Each date must pass TakeDate; the first one that fails stops the print.
    for (QLineEdit* pDate : {m_pDeckdatum, m_pKennzeichnung, m_pWurfdatum, m_pZuchtbuch}) {
        if (!TakeDate(pDate))
            return;
    }
    // Recomputes m_bSeitenwahl from the current counts, so a count typed last still decides the
    // page mode.
    UpdatePrintChoice();
    if (!GatherReport())
        return;

    const QString owner = QStringLiteral("Hans Muster");
    // More than one half's young: the other half takes the rest, whatever was chosen.
    const QString seitenmodus = m_bSeitenwahl ? QString::number(m_nSeitenmodus) : QStringLiteral("2");
    CPrintValues variables{
        {"seitenmodus", "0", seitenmodus},           {"ramrasse", "MF", m_kopf.rasse},
        {"hasrasse", "MF", m_kopf.rasse},            {"ramfarbe", "mittel", m_kopf.ramfarbe},
        {"hasfarbe", "mittel", m_kopf.hasfarbe},     {"ramrechts", kSampleRechts, m_kopf.ramrechts},
        {"ramlinks", kSampleLinks, m_kopf.ramlinks},      {"hasrechts", kSampleRechts, m_kopf.hasrechts},
        {"haslinks", kSampleLinks, m_kopf.haslinks},      {"wurfdatum", kSampleDate, m_kopf.wurfdatum},
        {"rambesitzer", owner, m_strRammlerBesitzer}, {"hasbesitzer", owner, m_strHaesinBesitzer},
        {"deckdatum", kSampleDate, m_strDeckdatum},         {"kenzdatum", kSampleDate, m_strKennzeichnung},
        {"ezbdatum", kSampleDate, m_strZuchtbuch},          {"wurfst", "5", m_strWurfstaerke},
        {"tot", "3", m_strTot},                      {"aufgezogen", "2", m_strAufgezogen},
    };
    // With more than ten young, page mode "2" is sent but bTwice is false, so the second half
    // continues the list instead of repeating it.
    const bool bTwice = m_bSeitenwahl && m_nSeitenmodus == 2;
    const auto row = [this](int i) { return RowAt(m_arZeilen, i); };
    const auto columns = {std::pair("gesch", &ZMLIST::gesch), std::pair("farbe", &ZMLIST::farbe),
                          std::pair("rechts", &ZMLIST::rechts), std::pair("links", &ZMLIST::links),
                          std::pair("bemerk", &ZMLIST::bemerk)};
    CPrintValues fields;
    // The first half always takes rows 0 to 9.
    AddHalf<ZMLIST>(fields, columns, QString(),
                    {QStringLiteral("1,0"), QStringLiteral("mittel"), kSampleRechts, kSampleLinks, QStringLiteral("test")}, row);
    // For example, with 13 young the second half shows rows 10, 11 and 12 at r = 0 to 2. With 6
    // young and page mode 2 it repeats rows 0 to 5. In any other case its rows are empty.
    AddHalf<ZMLIST>(fields, columns, QStringLiteral("2"),
                    {QStringLiteral("0,1"), QStringLiteral("blau"), kSampleRechts, kSampleLinks, QStringLiteral("ja")},
                    [&](int r) { return !m_bSeitenwahl ? row(r + kRowsPerHalf) : bTwice ? row(r) : ZMLIST(); });

    CPrintJob job(*m_pDoc, QStringLiteral("zuchtmeldung.lst"));
    job.Declare(std::move(variables), std::move(fields));
    // Only a started job whose rows all printed is ended; ten rows per half match kRowsPerHalf.
    if (job.StartPrint(this, CPrintJob::ListProject, false) && job.PrintRows(kRowsPerHalf))
        job.EndPrint(this);
}

/*
 * Edits, calculates and prints the Angora performance record of one stored animal. Run refuses an
 * id below 0, and exec loads the owner list, the animal, its record, and its 14 ancestors with
 * their summaries before the dialog shows. Each field is paired in m_fields with a string of
 * m_record or with m_strUrteil, so ShowMembers and ReadControls copy the whole form in one
 * direction or the other. Leaving a score or shear field reads the form, lets the free function
 * Recalculate fill the computed fields, and shows the result. OnSave checks dates and numbers
 * before storing in one transaction, and OnPrint prints the record with the ancestors as rows.
 */
#include "register/Angora.h"
#include "kit/FailedRead.h"
#include "kit/PrintJob.h"
#include "kit/VidovuzevDoc.h"
#include "controls/DateField.h"
#include "controls/Messages.h"
#include "controls/TypedLength.h"
#include "db/DbError.h"
#include "db/Transaction.h"
#include "store/AngoraRules.h"
#include "store/AngoraStore.h"
#include "store/AnimalStore.h"
#include "store/BreederStore.h"
#include "store/NumText.h"
#include "store/ScoreText.h"
#include "store/SettingsStore.h"

#include <QButtonGroup>
#include <QCollator>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The animal is at 0 and the 14 ancestors follow, with position p's father at 2p+1 and its mother
// at 2p+2.
constexpr int kPositions = 15;

QLineEdit* Edit(const char* id, int nMaxLength = 0)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(id));
    // A length of 0 or less sets no limit, as for the computed fields.
    if (nMaxLength > 0)
        CTypedLength::Limit(edit, nMaxLength);
    return edit;
}

QLineEdit* DigitsEdit(const char* id, int nMaxLength)
{
    QLineEdit* edit = Edit(id, nMaxLength);
    // \d* also accepts an empty text, so a shear result or an average can be left blank.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), edit));
    return edit;
}

// Computed fields take no length limit: the program's value shows whole.
QLineEdit* Computed(const char* id)
{
    QLineEdit* edit = Edit(id);
    // Disabled, so only Recalculate fills them, though ReadControls still copies their text back
    // into the record.
    edit->setEnabled(false);
    return edit;
}

// Wide enough for nDigits digits, no wider.
void FitDigits(QLineEdit* pEdit, int nDigits)
{
    // The width is the advance of nDigits zeros plus 14 pixels; for example, FitDigits(edit, 6)
    // makes room for 000000.
    pEdit->setFixedWidth(pEdit->fontMetrics().horizontalAdvance(QString(nDigits, QLatin1Char('0'))) + 14);
}

QLabel* Label(const QString& text)
{
    return new QLabel(text);
}

// "Name, Straße, Ort"; the name alone when the address book knows no more of it.
QString NameWithAddress(CBreederStore& breeders, const QString& name)
{
    if (name.isEmpty())
        return {};
    const QString address = breeders.AddressLine(name);
    // An empty address line leaves just the name.
    return address.isEmpty() ? name : name + QStringLiteral(", ") + address;
}

} // namespace

CAngora::CAngora(CVidovuzevDoc* pDoc, QWidget* parent)
    : CDocDialog(pDoc, parent)
    , m_Tiere(kPositions)
    , m_Summaries(kPositions)
{
    setWindowTitle(QStringLiteral("Angora Leistungsnachweis"));

    // The owner is an address book name; a breeder types at most 30 characters.
    m_pBesitzer = new QComboBox;
    m_pBesitzer->setObjectName(QStringLiteral("1102"));
    m_pBesitzer->setEditable(true);
    m_pBesitzer->setInsertPolicy(QComboBox::NoInsert);
    CTypedLength::Limit(m_pBesitzer->lineEdit(), 30);

    QLineEdit* pName = Edit("1233", 15);
    QLineEdit* pLlbNr = Edit("1234", 10);
    QLineEdit* pPruefstelle = Edit("1112", 15);
    QLineEdit* pVon = Edit("1230", 10);
    QLineEdit* pBis = Edit("1113", 10);
    QLineEdit* pOrt = Edit("1013", 25);
    QLineEdit* pAm = Edit("1231", 10);
    QLineEdit* pRichter = Edit("1232", 20);
    // The seven criteria, which print as bew1 to bew7; pBewges holds their total.
    const char* const scoreIds[7] = {"1243", "1007", "1005", "1006", "1001", "1002", "1003"};
    QLineEdit* pScores[7];
    for (int i = 0; i < 7; ++i)
        pScores[i] = Edit(scoreIds[i], 4);
    QLineEdit* pBewges = Edit("1004", 5);
    QLineEdit* pBemerk = Edit("1235", 30);

    const char* const schurIds[3] = {"1084", "1085", "1086"};
    const char* const jweIds[3] = {"1088", "1089", "1090"};
    const char* const wrzIds[3] = {"1092", "1093", "1094"};
    // Index 3 of each row is the total column, which is set up after the loop.
    QLineEdit* pSchur[4];
    QLineEdit* pJwe[4];
    QLineEdit* pWrz[4];
    for (int i = 0; i < 3; ++i) {
        pSchur[i] = DigitsEdit(schurIds[i], 4);
        pJwe[i] = Computed(jweIds[i]);
        pWrz[i] = Computed(wrzIds[i]);
    }
    // The shear total is computed, while the JWE and WRZ totals below are typed.
    pSchur[3] = Computed("1087");
    // Typed by hand when the shear results are not all known.
    pJwe[3] = Edit("1091");
    pWrz[3] = Edit("1095");
    QLineEdit* pGewicht = Edit("1110", 5);
    QLineEdit* pLp[3] = {Computed("1096"), Computed("1099"), Computed("1114")};
    QLineEdit* pEjwe = DigitsEdit("1097", 4);
    QLineEdit* pEwrz = DigitsEdit("1098", 4);
    QLineEdit* pGjwe = DigitsEdit("1103", 4);
    QLineEdit* pGwrz = DigitsEdit("1104", 4);
    QLineEdit* pLeistpkt = Computed("1106");
    QLineEdit* pUrteil = Computed("1107");
    QLineEdit* pGespkt = Computed("1108");
    QLineEdit* pNote = Computed("1109");

    CAngoraRecord& r = m_record;
    // Each pair ties a widget to the string it shows. A widget left out of this list would be
    // neither shown nor read back.
    m_fields = {{pName, &r.name},         {pLlbNr, &r.llbnr},     {pPruefstelle, &r.pruefstelle},
                {pVon, &r.von},           {pBis, &r.bis},         {pOrt, &r.ort},
                {pAm, &r.am},             {pRichter, &r.richter}, {pBewges, &r.bewges},
                {pBemerk, &r.bewbemerk},  {pGewicht, &r.gewicht}, {pEjwe, &r.ejwe},
                {pEwrz, &r.ewrz},         {pGjwe, &r.gjwe},       {pGwrz, &r.gwrz},
                {pLeistpkt, &r.leistpkt}, {pUrteil, &m_strUrteil}, {pGespkt, &r.gespkt},
                {pNote, &r.notestr}};
    for (int i = 0; i < 7; ++i)
        m_fields.append({pScores[i], &r.bew[i]});
    for (int i = 0; i < 4; ++i) {
        m_fields.append({pSchur[i], &r.schur[i]});
        m_fields.append({pJwe[i], &r.jwe[i]});
        m_fields.append({pWrz[i], &r.wrz[i]});
    }
    for (int i = 0; i < 3; ++i)
        m_fields.append({pLp[i], &r.lp[i]});

    // Dates are normalized when left and checked again before saving and printing.
    m_dates = {pVon, pBis, pAm};
    // Scores are formatted and summed when left; the fields in m_recalculating only trigger
    // Recalculate.
    m_scores = QVector<QLineEdit*>(pScores, pScores + 7) << pBewges;
    m_recalculating = {pSchur[0], pSchur[1], pSchur[2], pJwe[3], pWrz[3], pEjwe, pEwrz, pGjwe, pGwrz};
    for (QLineEdit* pField : m_dates)
        WatchDateField(pField, [this, pField] { OnKillFocusDate(pField); });
    for (const auto* list : {&m_scores, &m_recalculating}) {
        for (QLineEdit* pField : *list)
            pField->installEventFilter(this);
    }

    auto* p91 = new QRadioButton(QStringLiteral("91 Tage"));
    p91->setObjectName(QStringLiteral("1100"));
    auto* p84 = new QRadioButton(QStringLiteral("84 Tage"));
    p84->setObjectName(QStringLiteral("1101"));
    m_pIntervall = new QButtonGroup(this);
    // The button ids 0 and 1 are the values m_record.intervall takes.
    m_pIntervall->addButton(p91, 0);
    m_pIntervall->addButton(p84, 1);
    // A change of interval enters the calculation at once.
    connect(m_pIntervall, &QButtonGroup::idClicked, this, [this] { Recalculate(); });

    m_pSave = new QPushButton(QStringLiteral("Speichern"));
    m_pSave->setObjectName(QStringLiteral("1024"));
    auto* pCancel = new QPushButton(QStringLiteral("Abbrechen"));
    pCancel->setObjectName(QStringLiteral("1057"));
    auto* pPrint = new QPushButton(QStringLiteral("Leistungsnachweis drucken"));
    pPrint->setObjectName(QStringLiteral("1075"));
    for (QPushButton* pButton : {m_pSave, pCancel, pPrint})
        pButton->setAutoDefault(false);
    connect(m_pSave, &QPushButton::clicked, this, [this] { OnSave(); });
    connect(pCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(pPrint, &QPushButton::clicked, this, &CAngora::OnPrint);

    // Left: the test and the judge's evaluation.
    auto* pTest = new QFormLayout;
    pTest->addRow(QStringLiteral("Besitzer:"), m_pBesitzer);
    pTest->addRow(QStringLiteral("Name des Tieres:"), pName);
    pTest->addRow(QStringLiteral("LLB-Nr.:"), pLlbNr);
    pTest->addRow(QString::fromUtf8("Prüfstelle:"), pPruefstelle);
    auto* pPeriod = new QHBoxLayout;
    pPeriod->addWidget(pVon);
    pPeriod->addWidget(Label(QStringLiteral("bis")));
    pPeriod->addWidget(pBis);
    pTest->addRow(QStringLiteral("vom:"), pPeriod);
    pTest->addRow(QStringLiteral("Ort:"), pOrt);

    auto* pJudge = new QGroupBox(QStringLiteral("Preisrichter-Urteil"));
    auto* pJudgeForm = new QFormLayout(pJudge);
    auto* pWhen = new QHBoxLayout;
    pWhen->addWidget(Label(QStringLiteral("am:")));
    pWhen->addWidget(pAm);
    pWhen->addWidget(Label(QStringLiteral("von:")));
    pWhen->addWidget(pRichter, 1);
    pJudgeForm->addRow(pWhen);
    const char* const criteria[7] = {"1. Gewicht (20)",
                                     "2. Körperform und Bau (20)",
                                     "3. Wolldichte und Länge (15)",
                                     "4. Ausgeglichenheit der Wolle (15)",
                                     "5. Wollstruktur (15)",
                                     "6. Kopf- und Fußbehang (10)",
                                     "7. Pfegezustand (5)"};
    for (int i = 0; i < 7; ++i) {
        FitDigits(pScores[i], 5);
        pJudgeForm->addRow(QString::fromUtf8(criteria[i]), pScores[i]);
    }
    FitDigits(pBewges, 5);
    pJudgeForm->addRow(QStringLiteral("Bewertungs-Punkte:"), pBewges);
    pJudgeForm->addRow(Label(QStringLiteral("Bewertungs-Bemerkung:")));
    pJudgeForm->addRow(pBemerk);

    auto* pLeft = new QVBoxLayout;
    pLeft->addLayout(pTest);
    pLeft->addWidget(pJudge);
    pLeft->addStretch();

    // Right: the shearing and the points.
    auto* pInterval = new QGroupBox(QStringLiteral("Schurintervall"));
    auto* pIntervalRow = new QHBoxLayout(pInterval);
    pIntervalRow->addWidget(p91);
    pIntervalRow->addWidget(p84);
    pIntervalRow->addStretch();

    auto* pSorts = new QGroupBox(QStringLiteral("Sorten in Gramm"));
    auto* pGrid = new QGridLayout(pSorts);
    const QStringList columns{QStringLiteral("I."), QStringLiteral("II."), QStringLiteral("Filz"),
                              QStringLiteral("Insgesamt")};
    for (int c = 0; c < 4; ++c)
        pGrid->addWidget(Label(columns[c]), 0, c + 1, Qt::AlignHCenter);
    const QStringList rows{QStringLiteral("Schur-Ergebnis"), QStringLiteral("JWE"), QStringLiteral("WRZ")};
    QLineEdit** rowEdits[3] = {pSchur, pJwe, pWrz};
    for (int row = 0; row < 3; ++row) {
        pGrid->addWidget(Label(rows[row]), row + 1, 0);
        for (int c = 0; c < 4; ++c) {
            FitDigits(rowEdits[row][c], 6);
            pGrid->addWidget(rowEdits[row][c], row + 1, c + 1);
        }
    }

    // Weight, parents and grandparents, each with the points beside it.
    auto* pPointsBox = new QGroupBox(QStringLiteral("Leistung"));
    auto* pPoints = new QGridLayout(pPointsBox);
    auto pointsRow = [pPoints](int row, const QString& title, QLineEdit* pJweEdit, QLineEdit* pWrzEdit,
                               QLineEdit* pLpEdit) {
        pPoints->addWidget(Label(title), row, 0);
        // Without a JWE edit the row is the weight: one value field followed by kg.
        if (pJweEdit) {
            pPoints->addWidget(Label(QStringLiteral("JWE")), row, 1);
            pPoints->addWidget(pJweEdit, row, 2);
            pPoints->addWidget(Label(QStringLiteral("WRZ")), row, 3);
            pPoints->addWidget(pWrzEdit, row, 4);
        } else {
            pPoints->addWidget(pWrzEdit, row, 2);
            pPoints->addWidget(Label(QStringLiteral("kg")), row, 3);
        }
        pPoints->addWidget(Label(QStringLiteral(">>")), row, 5);
        pPoints->addWidget(pLpEdit, row, 6);
        pPoints->addWidget(Label(QStringLiteral("LP")), row, 7);
    };
    pointsRow(0, QStringLiteral("Gewicht"), nullptr, pGewicht, pLp[0]);
    pointsRow(1, QStringLiteral("Elternleistung im Durchschnitt"), pEjwe, pEwrz, pLp[1]);
    pointsRow(2, QString::fromUtf8("Großelternleistung im Durchschnitt"), pGjwe, pGwrz, pLp[2]);
    for (QLineEdit* pEdit : {pGewicht, pEjwe, pEwrz, pGjwe, pGwrz})
        FitDigits(pEdit, 6);
    for (QLineEdit* pEdit : pLp)
        FitDigits(pEdit, 3);
    pPoints->setColumnStretch(0, 1);

    for (QLineEdit* pEdit : {pLeistpkt, pUrteil, pGespkt})
        FitDigits(pEdit, 6);
    FitDigits(pNote, 12);
    auto* pTotals = new QFormLayout;
    pTotals->addRow(QStringLiteral("Leistungs-Punkte:"), pLeistpkt);
    pTotals->addRow(QStringLiteral("Preisrichter-Urteil:"), pUrteil);
    pTotals->addRow(QStringLiteral("Gesamt-Punkte:"), pGespkt);
    pTotals->addRow(QStringLiteral("Gesamt-Note:"), pNote);

    auto* pRight = new QVBoxLayout;
    pRight->addWidget(pInterval);
    pRight->addWidget(pSorts);
    pRight->addWidget(pPointsBox);
    pRight->addLayout(pTotals);
    pRight->addStretch();

    auto* pColumns = new QHBoxLayout;
    pColumns->addLayout(pLeft, 1);
    pColumns->addSpacing(12);
    pColumns->addLayout(pRight, 1);

    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(pPrint);
    pButtons->addStretch();
    pButtons->addWidget(m_pSave);
    pButtons->addWidget(pCancel);

    auto* pDialog = new QVBoxLayout(this);
    pDialog->addLayout(pColumns);
    pDialog->addLayout(pButtons);
}

void CAngora::Run(QWidget* pOpener, CVidovuzevDoc* pDoc, qint64 nTierId)
{
    // No window opens for an animal that is not stored; callers pass -1 for an animal that was not
    // found.
    if (nTierId < 0) {
        Messages().Info(pOpener, QStringLiteral("Bitte Speichern Sie zuvor dieses Tier ab!"));
        return;
    }
    CAngora dialog(pDoc, pOpener);
    dialog.m_nTierId = nTierId;
    Messages().Exec(dialog);
}

int CAngora::exec()
{
    // Loading here, not in the constructor, lets Run set m_nTierId first.
    OnInitDialog();
    return CDocDialog::exec();
}

void CAngora::OnInitDialog()
{
    // Fresh vectors, so a second exec reads nothing left over from the first.
    m_Tiere = QVector<TIERDATEN>(kPositions);
    m_Summaries = QVector<AngoraSummary>(kPositions);
    try {
        CBreederStore breeders(m_pDoc->m_db);
        QStringList names = breeders.Names();
        // Owners are sorted by German rules, ignoring case.
        QCollator collator(QLocale(QLocale::German, QLocale::Germany));
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::sort(names.begin(), names.end(), collator);
        m_pBesitzer->clear();
        m_pBesitzer->addItems(names);

        CAnimalStore animals(m_pDoc->m_db);
        // An id without a row leaves the animal's texts empty; the record is still loaded by id.
        if (const std::optional<CAnimalRecord> animal = animals.Get(m_nTierId)) {
            // The sex is given as 1,0 for a male and 0,1 for a female.
            m_strGeschlecht = animal->bHaesin ? QStringLiteral("0,1") : QStringLiteral("1,0");
            m_strRechts = animal->rechts;
            m_strLinks = animal->links;
            m_strRasse = animal->rasse;
            m_strZuechter = animal->züchter;
            m_strGeburt = animal->geburt;
            m_strWurf = animal->wurf;
        }
        CAngoraStore records(m_pDoc->m_db);
        LoadRecord(animals, records);
    } catch (const CDbError& e) {
        // Saving what could not be read would overwrite the stored record with empty fields.
        m_pSave->setEnabled(false);
        Messages().Error(this, QStringLiteral("Der Leistungsnachweis konnte nicht gelesen werden: %1").arg(e.Text()));
    }
    setWindowTitle(QStringLiteral("Angora Leistungsnachweis: %1  %2, %3").arg(m_strRechts, m_strLinks, m_strRasse));
    // A new record proposes the breeder as owner.
    if (m_record.besitzer.isEmpty())
        m_record.besitzer = m_strZuechter;
    // Recalculate reads the form back first, so the loaded record has to be on show before it
    // runs.
    ShowMembers();
    Recalculate();
}

void CAngora::LoadRecord(CAnimalStore& animals, CAngoraStore& records)
{
    // A missing record starts empty but carries the animal's id.
    m_record = records.Get(m_nTierId).value_or(CAngoraRecord());
    m_record.id = m_nTierId;
    m_Tiere[0] = animals.GetAnimal(m_nTierId).value_or(TIERDATEN());
    LoadAncestors(animals, records);
    // ProposeAverages gets the summaries just loaded, so it must run after LoadAncestors.
    ProposeAverages(m_record, m_Summaries);
}

void CAngora::LoadAncestors(CAnimalStore& animals, CAngoraStore& records)
{
    // All ancestor slots are cleared first, so a parent id of -1 leaves an empty slot rather than
    // an old one.
    for (int p = 1; p < kPositions; ++p) {
        m_Tiere[p] = TIERDATEN();
        m_Summaries[p] = AngoraSummary();
    }
    // i runs from 0 to 6, and the parents of i sit at 2i+1 and 2i+2, above i, so each position is
    // read before its parents are looked up. For example, i 2 loads 5 and 6 from the mother's ids.
    for (int i = 0; 2 * i + 2 < kPositions; ++i) {
        const qint64 parents[2] = {m_Tiere[i].vaterid, m_Tiere[i].mutterid};
        for (int k = 0; k < 2; ++k) {
            if (parents[k] == -1)
                continue;
            const int p = 2 * i + 1 + k;
            // A parent id without a row gives an empty position and an empty summary.
            m_Tiere[p] = animals.GetAnimal(parents[k]).value_or(TIERDATEN());
            m_Summaries[p] = records.Summary(parents[k]).value_or(AngoraSummary());
        }
    }
}

void CAngora::ShowMembers()
{
    for (const auto& field : m_fields)
        field.first->setText(*field.second);
    m_pBesitzer->setCurrentText(m_record.besitzer);
    // An interval other than 0 or 1 checks no button.
    if (QAbstractButton* pButton = m_pIntervall->button(m_record.intervall))
        pButton->setChecked(true);
}

void CAngora::ReadControls()
{
    for (const auto& field : m_fields)
        *field.second = field.first->text();
    m_record.besitzer = m_pBesitzer->currentText();
    // With no button checked, the stored interval is kept.
    if (m_pIntervall->checkedId() >= 0)
        m_record.intervall = m_pIntervall->checkedId();
}

bool CAngora::IsWhiteWool()
{
    // Without readable settings the coloured table counts.
    bool bWhite = false;
    TryRead(this, [&] { bWhite = CSettingsStore(m_pDoc->m_db).IsWhiteWool(); });
    return bWhite;
}

void CAngora::Recalculate()
{
    // The form is read into m_record, and then the free function Recalculate fills its computed
    // fields using the white or coloured wool table.
    ReadControls();
    ::Recalculate(m_record, IsWhiteWool());
    // The judge's points are mirrored into the Urteil field of the totals.
    m_strUrteil = m_record.bewges;
    ShowMembers();
}

void CAngora::OnKillFocusDate(QLineEdit* pField)
{
    // A refused date stays in the field and is still read into the record; OnSave and OnPrint
    // check it again.
    if (const std::optional<QString> datum = TakeDate(pField))
        pField->setText(*datum);
    ReadControls();
}

void CAngora::NormalizeScore(QLineEdit* pField)
{
    ReadControls();
    // An empty score is left as it is and the total is not recomputed.
    if (pField->text().isEmpty())
        return;
    pField->setText(FormatScore(pField->text()));
    // Read again so m_record.bew holds the formatted score before summing.
    ReadControls();
    const QString sum = SumEvaluationPoints(m_record.bew);
    // A non-empty sum replaces bewges, and since pBewges is itself in m_scores, this also replaces
    // a total typed by hand.
    if (!sum.isEmpty())
        m_record.bewges = sum;
    ShowMembers();
}

void CAngora::OnKillFocusScore(QLineEdit* pField)
{
    NormalizeScore(pField);
    Recalculate();
}

bool CAngora::CheckNumbers()
{
    struct SNumber
    {
        const QString* pText;
        const char* what;
        const char* example;
    };
    const SNumber numbers[] = {
        {&m_record.gewicht, "das Gewicht", "4,5"},
        {&m_record.jwe[3], "die JWE insgesamt", "1.360"},
        {&m_record.wrz[3], "die WRZ insgesamt", "1.970"},
    };
    for (const SNumber& number : numbers) {
        // An empty text passes. Anything else must parse as a German number, e.g. "4,5" with a
        // decimal comma or "1.360" with a thousands dot.
        if (number.pText->trimmed().isEmpty() || ParseGermanNumber(*number.pText))
            continue;
        Messages().Info(this, QString::fromUtf8("„%1“ ist keine Zahl. Bitte geben Sie %2 als Zahl ein, z. B. %3.")
                                  .arg(*number.pText, QString::fromUtf8(number.what), QString::fromUtf8(number.example)));
        // Only the first failing number is reported.
        return false;
    }
    return true;
}

bool CAngora::OnSave()
{
    ReadControls();
    // Dates are checked but not rewritten here; a refused one ends the save.
    for (QLineEdit* pDate : m_dates) {
        if (!TakeDate(pDate))
            return false;
    }
    if (!CheckNumbers())
        return false;
    // Computed fields are saved as last shown, since nothing is recalculated here.
    try {
        CTransaction transaction(m_pDoc->m_db);
        // The owner enters the address book in the same transaction as the record.
        CBreederStore(m_pDoc->m_db).AddIfNew(m_record.besitzer);
        CAngoraStore(m_pDoc->m_db).Save(m_record);
        transaction.Commit();
    } catch (const CDbError& e) {
        Messages().Error(this, QStringLiteral("Der Leistungsnachweis wurde nicht gespeichert: %1").arg(e.Text()));
        return false;
    }
    // The dialog closes only after the commit.
    accept();
    return true;
}

bool CAngora::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        auto* pField = qobject_cast<QLineEdit*>(watched);
        // qobject_cast gives nullptr for any other widget, and neither list contains nullptr.
        if (m_scores.contains(pField)) {
            OnKillFocusScore(pField);
        } else if (m_recalculating.contains(pField)) {
            Recalculate();
        }
    }
    return CDocDialog::eventFilter(watched, event);
}

void CAngora::OnPrint()
{
    for (QLineEdit* pDate : m_dates) {
        if (!TakeDate(pDate))
            return;
    }
    ReadControls();
    QString hbnr;
    QString landesv;
    QString breeder;
    QString owner;
    // The ancestors read when the dialog opened are printed; texts that could not be read stay empty.
    TryRead(this, [&] {
        CAnimalStore animals(m_pDoc->m_db);
        CAngoraStore records(m_pDoc->m_db);
        // When the ears and breed read at opening still find the animal, its ancestors and their
        // summaries are read again for the print.
        if (const std::optional<qint64> id = animals.FindId(m_strRechts, m_strLinks, m_strRasse)) {
            m_Tiere[0] = animals.GetAnimal(*id).value_or(TIERDATEN());
            LoadAncestors(animals, records);
        }
        const CSettingsRecord settings = CSettingsStore(m_pDoc->m_db).Get();
        hbnr = settings.hbnr;
        landesv = settings.landesv;
        CBreederStore breeders(m_pDoc->m_db);
        breeder = NameWithAddress(breeders, m_strZuechter);
        owner = NameWithAddress(breeders, m_record.besitzer);
    });

    const CAngoraRecord& r = m_record;
    // Every sample is "1".
    const QString one = QStringLiteral("1");
    CPrintValues variables{
        {"rechts", one, m_strRechts},   {"links", one, m_strLinks},     {"gesch", one, m_strGeschlecht},
        {"wurfst", one, m_strWurf},     {"geburt", one, m_strGeburt},   {"hbnr", one, hbnr},
        {"landesv", one, landesv},      {"züchter", one, breeder},      {"besitzer", one, owner},
        {"tiername", one, r.name},      {"llb", one, r.llbnr},          {"pruefstelle", one, r.pruefstelle},
        {"vom", one, r.von},            {"bis", one, r.bis},            {"ort", one, r.ort},
        {"am", one, r.am},              {"richter", one, r.richter}};
    // Appends one variable per element, numbered from 1, so r.bew[0] prints as bew1.
    const auto numbered = [&](const char* name, const auto& values) {
        for (int i = 0; i < int(values.size()); ++i)
            variables.push_back({QString::fromLatin1(name) + QString::number(i + 1), one, values[i]});
    };
    numbered("bew", r.bew);
    variables.insert(variables.end(), {{"bewges", one, r.bewges}, {"bewbemerk", one, r.bewbemerk}});
    numbered("schur", r.schur);
    numbered("jwe", r.jwe);
    numbered("wrz", r.wrz);
    variables.push_back({"gewicht", one, r.gewicht});
    numbered("lp", r.lp);
    // llbv and llbm are the LLB numbers of the father at position 1 and the mother at position 2.
    variables.insert(variables.end(), {{"ejwe", one, r.ejwe},
                                       {"ewrz", one, r.ewrz},
                                       {"gjwe", one, r.gjwe},
                                       {"gwrz", one, r.gwrz},
                                       {"leistpkt", one, r.leistpkt},
                                       {"gespkt", one, r.gespkt},
                                       {"note", one, r.notestr},
                                       {"llbv", one, m_Summaries[1].llbnr},
                                       {"llbm", one, m_Summaries[2].llbnr}});

    // Row i is the ancestor at position i + 1.
    const auto summary = [this](int i) -> const AngoraSummary& { return m_Summaries[i + 1]; };
    CPrintJob job(*m_pDoc, QStringLiteral("angora-leist.lst"));
    // Row fields get the row index i, which maps to ancestor position i + 1.
    job.Declare(std::move(variables),
                {{"kennzeichen", one, [this](int i) { return m_Tiere[i + 1].Text(); }},
                 {"züchter", one, [this](int i) { return m_Tiere[i + 1].züchter; }},
                 {"Prüfstelle", one, [&](int i) { return summary(i).pruefstelle; }},
                 {"JWE", one, [&](int i) { return summary(i).jwe4; }},
                 {"WRZ", one, [&](int i) { return summary(i).wrz4; }},
                 {"bewert", one, [&](int i) { return summary(i).bewert; }}});
    // kPositions - 1 gives 14 rows, one per ancestor; EndPrint runs only when both the start and
    // the rows succeed.
    if (job.StartPrint(this, CPrintJob::ListProject, false) && job.PrintRows(kPositions - 1))
        job.EndPrint(this);
}

// The wool performance record: its arithmetic, its store, the dialog and its print.
#include "ReportTestUi.h"
#include "TestSupport.h"

#include "kit/VidovuzevDoc.h"
#include "db/DbError.h"
#include "register/Angora.h"
#include "register/Abstammung.h"
#include "register/Grunddaten.h"
#include "store/AngoraRules.h"
#include "store/AngoraStore.h"
#include "store/ScoreText.h"

#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Copies up to seven texts into the fixed score array. A shorter list leaves the remaining slots
// empty and entries past the seventh are ignored, so AddRecord's default empty list gives seven
// empty scores.
std::array<QString, 7> ScoreArray(const QStringList& texts)
{
    std::array<QString, 7> scores;
    for (int i = 0; i < 7 && i < texts.size(); ++i)
        scores[i] = texts[i];
    return scores;
}

// Turns the four-slot jwe and wrz arrays into a list so that QCOMPARE can print both sides when
// they differ.
QStringList List(const std::array<QString, 4>& values)
{
    return QStringList(values.begin(), values.end());
}

// The same conversion for the three-slot lp array.
QStringList List(const std::array<QString, 3>& values)
{
    return QStringList(values.begin(), values.end());
}

// Seven criteria in the comma form FormatScore produces. Scores expects them to sum to 97.5, which
// is also the father's evaluation in AddFamily and in the printed summaries.
const QStringList kFullMarks{"20,0", "19,0", "14,5", "14,5", "14,5", "10,0", "5,0"};

} // namespace

// Each test function starts from a fresh copy of the project database and a fresh message
// recorder, so records and addresses added by one test never reach another.
class TestAngora : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before every test function and cleanup after it, including before each row
    // of a data-driven test.
    void init();
    void cleanup();

    // Each _data slot fills the table that its partner slot fetches row by row with QFETCH.
    void Rounding_data();
    void Rounding();
    void WorkedValues_data();
    void WorkedValues();
    void Scores_data();
    void Scores();
    void Proposals_data();
    void Proposals();
    void StoreRoundTrip();

    void OpenersNeedAStoredAnimal();
    void PagesOpenTheirAnimalsRecord();
    void NewRecordProposesOwnerAndAverages();
    void EditingRecalculates();
    void NoSettingsCountsColouredWool();
    void ShearTotalShownWhole();
    void SaveAddsOwnerAndStores();
    void FailedSaveKeepsInput();
    void UnreadableRecordIsNotOverwritten();
    void NumbersInGermanForm_data();
    void NumbersInGermanForm();
    void PrintedRecord();
    void PrintedPdf();

private:
    // Inserts a stored ("E") Angora animal. bHaesin gives geschlecht 1, an empty zuechter is
    // stored as NULL, and -1 for a parent id means no parent.
    void AddAnimal(int id, bool bHaesin, const QString& rechts, const QString& links, int vaterid, int mutterid,
                   const QString& zuechter = QString());
    // Stores a record through CAngoraStore that holds only the totals jwe[3] and wrz[3] plus the
    // given fields. These totals are what the store's summary later reports as jwe4 and wrz4 for
    // the ancestor rows.
    void AddRecord(int id, const QString& jwe4, const QString& wrz4, const QString& pruefstelle = QString(),
                   const QString& llbnr = QString(), const QStringList& bew = {}, const QString& bewges = QString());
    // Three generations around the animal 1: parents 2 and 3, grandparents 4 to 7, with records.
    void AddFamily();
    // A dialog for the animal id, opened as the buttons do.
    std::unique_ptr<CAngora> Open(int id);
    // findChild returns null when no child has that object name.
    QLineEdit* Edit(CAngora& dialog, const char* id) { return dialog.findChild<QLineEdit*>(QString::fromLatin1(id)); }
    // Types text into a field and leaves it, as the user does.
    void Type(CAngora& dialog, const char* id, const QString& text);

    // Owned for one test function; cleanup resets it so the next function gets a new database.
    std::unique_ptr<CTestDb> m_pDb;
    // Collects every message shown, and lets a test answer modal dialogs through onExec.
    std::unique_ptr<CTestMessages> m_pMessages;
};

void TestAngora::init()
{
    m_pDb = std::make_unique<CTestDb>();
    // Nothing can run without the project copy, so QVERIFY ends the test function here if the copy
    // fails.
    QVERIFY(m_pDb->CopyProject(QStringLiteral("angora-leist.lst")));
    m_pMessages = std::make_unique<CTestMessages>();
    // Settings row 1 with angorafarbe=0 makes the dialog use white-wool points
    // (NewRecordProposesOwnerAndAverages expects 30 for 1301). HB-77 reappears on the print.
    // NoSettingsCountsColouredWool deletes this row to reach the coloured table.
    m_pDb->Exec(QString::fromUtf8("UPDATE Einstellungen SET angora=1, angorafarbe=0, hbnr='HB-77', landesv='LV Nord' "
                                  "WHERE id=1"));
}

void TestAngora::cleanup()
{
    m_pDb.reset();
    m_pMessages.reset();
}

void TestAngora::AddAnimal(int id, bool bHaesin, const QString& rechts, const QString& links, int vaterid,
                           int mutterid, const QString& zuechter)
{
    // Every animal gets the same breed, colour, birth date and litter, so only id, sex, tattoo,
    // parents and breeder differ between test animals.
    m_pDb->AddAnimal({{QStringLiteral("id"), id}, {QStringLiteral("status"), QStringLiteral("E")},
                      {QStringLiteral("geschlecht"), bHaesin ? 1 : 0}, {QStringLiteral("rechts"), rechts},
                      {QStringLiteral("links"), links}, {QStringLiteral("rasse"), QStringLiteral("Angora")},
                      {QStringLiteral("farbe"), QString::fromUtf8("weiß")},
                      {QString::fromUtf8("züchter"), zuechter.isEmpty() ? QVariant() : QVariant(zuechter)},
                      {QStringLiteral("geburt"), QStringLiteral("2020-03-14")}, {QStringLiteral("wurf"), QStringLiteral("6/5")},
                      {QStringLiteral("vaterid"), vaterid}, {QStringLiteral("mutterid"), mutterid}});
}

void TestAngora::AddRecord(int id, const QString& jwe4, const QString& wrz4, const QString& pruefstelle,
                           const QString& llbnr, const QStringList& bew, const QString& bewges)
{
    // A default record; every field not set below stays empty.
    CAngoraRecord r;
    r.id = id;
    r.jwe[3] = jwe4;
    r.wrz[3] = wrz4;
    r.pruefstelle = pruefstelle;
    r.llbnr = llbnr;
    r.bew = ScoreArray(bew);
    r.bewges = bewges;
    // Saved directly through the store rather than the dialog, so no derived fields are
    // recalculated.
    CAngoraStore(m_pDb->Doc().m_db).Save(r);
}

void TestAngora::AddFamily()
{
    // Meier has a street and a place for the printed breeder line; Schulz has no street.
    m_pDb->Exec(QString::fromUtf8("INSERT INTO Adressen (name, straße, ort) VALUES ('Meier', 'Wollweg 3', '12345 Adorf'), "
                                  "('Schulz', NULL, '55555 Bdorf')"));
    // In heap order the positions are 1 VA (father), 2 MU (mother), 3 GV, 4 GM, 5 MV and 6 MM, the
    // grandparents.
    AddAnimal(4, false, QStringLiteral("GV"), QStringLiteral("11"), -1, -1);
    AddAnimal(5, true, QStringLiteral("GM"), QStringLiteral("12"), -1, -1);
    AddAnimal(6, false, QStringLiteral("MV"), QStringLiteral("13"), -1, -1);
    AddAnimal(7, true, QStringLiteral("MM"), QStringLiteral("14"), -1, -1, QStringLiteral("Schulz"));
    AddAnimal(2, false, QStringLiteral("VA"), QStringLiteral("21"), 4, 5, QStringLiteral("Meier"));
    AddAnimal(3, true, QStringLiteral("MU"), QStringLiteral("22"), 6, 7);
    AddAnimal(1, true, QStringLiteral("K12"), QStringLiteral("3012"), 2, 3, QStringLiteral("Meier"));
    // Only the father's record carries scores, so only his summary gets an evaluation text.
    AddRecord(2, QStringLiteral("1500"), QStringLiteral("1400"), QStringLiteral("Nord"), QStringLiteral("L-2"),
              kFullMarks, QStringLiteral("97.5"));
    AddRecord(3, QStringLiteral("1501"), QStringLiteral("1201"), QStringLiteral("Süd"), QStringLiteral("L-3"));
    AddRecord(4, QStringLiteral("1000"), QStringLiteral("900"));
    AddRecord(5, QStringLiteral("1100"), QStringLiteral("950"));
    // Animal 6's empty WRZ is why the grandparents' WRZ average stays empty in the dialog.
    AddRecord(6, QStringLiteral("1200"), QString());
    AddRecord(7, QStringLiteral("1301"), QStringLiteral("1000"));
}

std::unique_ptr<CAngora> TestAngora::Open(int id)
{
    // Does what the openers do, without exec. The document and animal id must be set before
    // OnInitDialog, which reads the record and fills the fields from them.
    auto pDialog = std::make_unique<CAngora>();
    pDialog->m_pDoc = &m_pDb->Doc();
    pDialog->m_nTierId = id;
    pDialog->OnInitDialog();
    return pDialog;
}

void TestAngora::Type(CAngora& dialog, const char* id, const QString& text)
{
    // setText alone does not recalculate. EditingRecalculates sets 1098 with setText and sees new
    // points only after leaving another field.
    QLineEdit* pEdit = Edit(dialog, id);
    pEdit->setText(text);
    // The FocusOut is sent straight to the edit, so the field needs no real focus and no shown
    // window.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(pEdit, &leave);
}

void TestAngora::Rounding_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");
    // 50 × 4.35 in double arithmetic lands just under 217.5, so half-up rounding gives 217, not
    // 218.
    QTest::newRow("50 g in 84 days, just below a half") << 50 * 4.35 << 217;
    // 70 × 4.35 counts as exactly 304.5 and rounds up to 305, the grade II figure in the 84-day
    // row of WorkedValues.
    QTest::newRow("70 g in 84 days, exactly a half") << 70 * 4.35 << 305;
    // The mean of 1500 and 1501 is 1500.5, which gives 1501, the parents' JWE proposed in
    // Proposals.
    QTest::newRow("average of 1500 and 1501") << 0.5 * (1500 + 1501) << 1501;
    QTest::newRow("below a half") << 2.49 << 2;
    QTest::newRow("whole") << 7.0 << 7;
    QTest::newRow("zero") << 0.0 << 0;
}

void TestAngora::Rounding()
{
    QFETCH(double, value);
    QFETCH(int, rounded);
    QCOMPARE(RoundHalfUp(value), rounded);
}

void TestAngora::WorkedValues_data()
{
    // 0 selects the 91-day interval and 1 the 84-day interval.
    QTest::addColumn<int>("intervall");
    QTest::addColumn<QStringList>("schur"); // grades I, II, felt
    QTest::addColumn<QString>("wrz4");      // typed when the shear results are incomplete
    QTest::addColumn<QString>("ewrz");
    QTest::addColumn<QString>("gwrz");
    QTest::addColumn<QString>("bewges");
    QTest::addColumn<bool>("white");
    QTest::addColumn<QStringList>("jwe");   // I, II, felt, total
    QTest::addColumn<QStringList>("wrz");
    QTest::addColumn<QStringList>("lp");
    QTest::addColumn<QString>("gespkt");
    QTest::addColumn<QString>("note");

    // The expected jwe when any shear grade is missing: all four slots stay empty.
    const QStringList none{"", "", "", ""};
    const QString vorz = QString::fromUtf8("vorzüglich");
    const QString gut = QStringLiteral("sehr gut");
    // 91 days multiplies each grade by 4: 340→1360, 70→280, 400→1600, total 3240. The expected WRZ
    // keeps 1360, three quarters of 280 (210) and a quarter of 1600 (400), total 1970, which is
    // worth 40 white-wool points.
    QTest::newRow("91 days") << 0 << QStringList{"340", "70", "400"} << "" << "" << "" << "" << true
        << QStringList{"1360", "280", "1600", "3240"} << QStringList{"1360", "210", "400", "1970"}
        << QStringList{"40", "0", "0"} << "40.0" << gut;
    // 84 days multiplies by 4.35: 1479, 304.5→305 and 1740. The WRZ is 1479 + 228 + 435 = 2142.
    QTest::newRow("84 days, 304.5 rounds up") << 1 << QStringList{"340", "70", "400"} << "" << "" << "" << "" << true
        << QStringList{"1479", "305", "1740", "3524"} << QStringList{"1479", "228", "435", "2142"}
        << QStringList{"40", "0", "0"} << "40.0" << gut;
    // 50 g gives 217 (see Rounding) and a WRZ of 217, below the first point step, so no points.
    QTest::newRow("84 days, 50 g") << 1 << QStringList{"50", "0", "0"} << "" << "" << "" << "" << true
        << QStringList{"217", "0", "0", "217"} << QStringList{"217", "0", "0", "217"}
        << QStringList{"0", "0", "0"} << "0.0" << gut;
    // With the felt grade missing, nothing is derived from the shear and the typed WRZ total is
    // kept; 1301 earns the full 40.
    QTest::newRow("two of three, WRZ typed") << 0 << QStringList{"340", "", "400"} << "1301" << "" << "" << "" << true
        << none << QStringList{"", "", "", "1301"} << QStringList{"40", "0", "0"} << "40.0" << gut;
    // The edges of the white table: 1000 earns nothing, 1001 earns 37, 1300 earns 39 and 1301
    // earns 40.
    QTest::newRow("white 1300") << 0 << QStringList{"", "", ""} << "1300" << "" << "" << "" << true
        << none << QStringList{"", "", "", "1300"} << QStringList{"39", "0", "0"} << "39.0" << gut;
    QTest::newRow("white 1000") << 0 << QStringList{"", "", ""} << "1000" << "" << "" << "" << true
        << none << QStringList{"", "", "", "1000"} << QStringList{"0", "0", "0"} << "0.0" << gut;
    QTest::newRow("white 1001") << 0 << QStringList{"", "", ""} << "1001" << "" << "" << "" << true
        << none << QStringList{"", "", "", "1001"} << QStringList{"37", "0", "0"} << "37.0" << gut;
    // Parents' and grandparents' WRZ score on their own scales: 1201 gives 29 and 1301 gives 30.
    // With no evaluation, gespkt is 38 + 29 + 30 = 97.
    QTest::newRow("white 1101, parents 1201, grandparents 1301") << 0 << QStringList{"", "", ""} << "1101" << "1201"
        << "1301" << "" << true << none << QStringList{"", "", "", "1101"} << QStringList{"38", "29", "30"}
        << "97.0" << gut;
    // Coloured wool has a lower threshold: 800 earns nothing, 801 earns 37, and parents at 1100
    // earn 29.
    QTest::newRow("coloured 800") << 0 << QStringList{"", "", ""} << "800" << "" << "" << "" << false
        << none << QStringList{"", "", "", "800"} << QStringList{"0", "0", "0"} << "0.0" << gut;
    QTest::newRow("coloured 801") << 0 << QStringList{"", "", ""} << "801" << "" << "" << "" << false
        << none << QStringList{"", "", "", "801"} << QStringList{"37", "0", "0"} << "37.0" << gut;
    QTest::newRow("coloured 1101, parents 1100") << 0 << QStringList{"", "", ""} << "1101" << "1100" << "" << ""
        << false << none << QStringList{"", "", "", "1101"} << QStringList{"40", "29", "0"} << "69.0" << gut;
    // A non-numeric parents' WRZ earns 0 instead of failing the calculation.
    QTest::newRow("parents' WRZ not numeric") << 0 << QStringList{"", "", ""} << "" << "abc" << "" << "" << false
        << none << none << QStringList{"0", "0", "0"} << "0.0" << gut;
    // "1.301" is read with the point as thousands separator, so it scores like 1301, while the
    // text stays as typed.
    QTest::newRow("WRZ typed with a thousands point") << 0 << QStringList{"", "", ""} << "1.301" << "" << "" << ""
        << true << none << QStringList{"", "", "", "1.301"} << QStringList{"40", "0", "0"} << "40.0" << gut;
    // gespkt is the sum of leistpkt and bewges: 40 + 30 + 30 = 100, plus 96,0 gives 196.0, the
    // lowest total rated vorzüglich; 195.9 stays sehr gut. Evaluations in comma or point form are
    // both read.
    QTest::newRow("196.0 is excellent") << 0 << QStringList{"", "", ""} << "1301" << "1301" << "1301" << "96,0"
        << true << none << QStringList{"", "", "", "1301"} << QStringList{"40", "30", "30"} << "196.0" << vorz;
    QTest::newRow("195.9 is very good") << 0 << QStringList{"", "", ""} << "1301" << "1301" << "1301" << "95,9"
        << true << none << QStringList{"", "", "", "1301"} << QStringList{"40", "30", "30"} << "195.9" << gut;
    QTest::newRow("evaluation of 97.5") << 0 << QStringList{"", "", ""} << "1301" << "1301" << "1301" << "97.5"
        << true << none << QStringList{"", "", "", "1301"} << QStringList{"40", "30", "30"} << "197.5" << vorz;
    // bewges "100." is read as 100, and gespkt is written with one decimal, 100.0.
    QTest::newRow("evaluation of 100 cut to 100.") << 0 << QStringList{"", "", ""} << "" << "" << "" << "100."
        << true << none << none << QStringList{"0", "0", "0"} << "100.0" << gut;
    QTest::newRow("evaluation of two digits") << 0 << QStringList{"", "", ""} << "" << "" << "" << "96"
        << true << none << none << QStringList{"0", "0", "0"} << "96.0" << gut;
}

// The derived fields of a record, from the shear results to the grade.
void TestAngora::WorkedValues()
{
    QFETCH(int, intervall);
    QFETCH(QStringList, schur);
    QFETCH(QString, wrz4);
    QFETCH(QString, ewrz);
    QFETCH(QString, gwrz);
    QFETCH(QString, bewges);
    QFETCH(bool, white);
    QFETCH(QStringList, jwe);
    QFETCH(QStringList, wrz);
    QFETCH(QStringList, lp);
    QFETCH(QString, gespkt);
    QFETCH(QString, note);

    // Recalculate fills every derived field from these inputs, with the colour flag choosing the
    // point table.
    CAngoraRecord r;
    r.intervall = intervall;
    for (int i = 0; i < 3; ++i)
        r.schur[i] = schur[i];
    r.wrz[3] = wrz4;
    r.ewrz = ewrz;
    r.gwrz = gwrz;
    r.bewges = bewges;
    Recalculate(r, white);

    // A shear total is derived only when all three grades were given.
    const bool bComplete = !schur.contains(QString());
    if (bComplete)
        QCOMPARE(r.schur[3], QString::number(schur[0].toInt() + schur[1].toInt() + schur[2].toInt()));
    else
        QCOMPARE(r.schur[3], QString());
    QCOMPARE(List(r.jwe), jwe);
    QCOMPARE(List(r.wrz), wrz);
    QCOMPARE(List(r.lp), lp);
    // leistpkt is checked as the integer sum of the three expected point values.
    QCOMPARE(r.leistpkt, QString::number(lp[0].toInt() + lp[1].toInt() + lp[2].toInt()));
    QCOMPARE(r.gespkt, gespkt);
    QCOMPARE(r.notestr, note);
}

void TestAngora::Scores_data()
{
    QTest::addColumn<QStringList>("typed");   // the seven criteria as typed
    QTest::addColumn<QStringList>("shown");   // after leaving each field
    QTest::addColumn<QString>("bewges");

    // FormatScore writes one decimal with a comma whether the input used a point, a comma or
    // neither. The seven sum to 97.5, which comes back with a point.
    QTest::newRow("points and short numbers") << QStringList{"20", "19", "14.5", "14,5", "14.5", "10", "5"}
                                              << kFullMarks << "97.5";
    // The full 100 comes back as "100.", the same cut form that WorkedValues reads as an
    // evaluation.
    QTest::newRow("all at their maxima") << QStringList{"20", "20", "15", "15", "15", "10", "5"}
                                         << QStringList{"20,0", "20,0", "15,0", "15,0", "15,0", "10,0", "5,0"}
                                         << "100.";
    // An empty criterion stays empty and leaves no sum at all.
    QTest::newRow("one missing") << QStringList{"20", "19", "", "14", "14", "10", "5"}
                                 << QStringList{"20,0", "19,0", "", "14,0", "14,0", "10,0", "5,0"} << "";
}

void TestAngora::Scores()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shown);
    QFETCH(QString, bewges);
    std::array<QString, 7> scores;
    for (int i = 0; i < 7; ++i)
        scores[i] = FormatScore(typed[i]);
    QCOMPARE(QStringList(scores.begin(), scores.end()), shown);
    QCOMPARE(SumEvaluationPoints(scores), bewges);
}

void TestAngora::Proposals_data()
{
    // Positions 1 and 2 are the parents and 3 to 6 the grandparents.
    QTest::addColumn<QStringList>("jwe4");    // positions 1 to 6; "-" no record
    QTest::addColumn<QStringList>("wrz4");
    QTest::addColumn<QStringList>("stored");  // ejwe, ewrz, gjwe, gwrz before
    QTest::addColumn<QStringList>("proposed");

    const QStringList empty{"", "", "", ""};
    // ejwe is the half-up mean of 1500 and 1501, 1501, and ewrz the mean of 1400 and 1201, 1301.
    // gjwe is 4601/4 = 1150.25 → 1150 and gwrz 3850/4 = 962.5 → 963.
    QTest::newRow("all known") << QStringList{"1500", "1501", "1000", "1100", "1200", "1301"}
                               << QStringList{"1400", "1201", "900", "950", "1000", "1000"} << empty
                               << QStringList{"1501", "1301", "1150", "963"};
    // A parent without a record leaves both parents' averages empty, while the grandparents'
    // averages are still proposed.
    QTest::newRow("mother without record") << QStringList{"1500", "-", "1000", "1100", "1200", "1301"}
                                           << QStringList{"1400", "-", "900", "950", "1000", "1000"} << empty
                                           << QStringList{"", "", "1150", "963"};
    // One empty grandparent WRZ blanks only the gwrz proposal; gjwe is still averaged.
    QTest::newRow("a grandparent's WRZ empty") << QStringList{"1500", "1501", "1000", "1100", "1200", "1301"}
                                               << QStringList{"1400", "1201", "900", "", "1000", "1000"} << empty
                                               << QStringList{"1501", "1301", "1150", ""};
    // When one field of a pair is already stored, nothing of that pair is proposed, so the stored
    // 1400 and 7 stand and the empty ejwe and gjwe stay empty.
    QTest::newRow("one field of a pair stored") << QStringList{"1500", "1501", "1000", "1100", "1200", "1301"}
                                                << QStringList{"1400", "1201", "900", "950", "1000", "1000"}
                                                << QStringList{"", "1400", "", "7"}
                                                << QStringList{"", "1400", "", "7"};
}

void TestAngora::Proposals()
{
    QFETCH(QStringList, jwe4);
    QFETCH(QStringList, wrz4);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, proposed);
    // Fifteen slots, so indexes 1 to 14 address positions directly; slot 0 and positions 7 to 14
    // keep default summaries.
    QVector<AngoraSummary> summaries(15);
    for (int p = 1; p <= 6; ++p) {
        if (jwe4[p - 1] == QLatin1String("-"))
            continue;
        summaries[p].jwe4 = jwe4[p - 1];
        summaries[p].wrz4 = wrz4[p - 1];
    }
    CAngoraRecord r;
    r.ejwe = stored[0];
    r.ewrz = stored[1];
    r.gjwe = stored[2];
    r.gwrz = stored[3];
    ProposeAverages(r, summaries);
    QCOMPARE((QStringList{r.ejwe, r.ewrz, r.gjwe, r.gwrz}), proposed);
}

// Every column survives a save and a second save updates the one row; an empty owner is NULL.
void TestAngora::StoreRoundTrip()
{
    // The owner name is entered in Adressen first; SaveAddsOwnerAndStores shows that a record goes
    // with its owner's address.
    m_pDb->Exec(QStringLiteral("INSERT INTO Adressen (name) VALUES ('Meier')"));
    CAngoraStore store(m_pDb->Doc().m_db);
    // For an id without a row, both Get and Summary return an empty optional.
    QVERIFY(!store.Get(9));
    QVERIFY(!store.Summary(9));

    CAngoraRecord r;
    r.id = 9;
    r.name = QStringLiteral("Flocke");
    r.besitzer = QStringLiteral("Meier");
    r.llbnr = QStringLiteral("L-9");
    r.pruefstelle = QStringLiteral("Nord");
    r.von = QStringLiteral("01.02.2021");
    r.bis = QStringLiteral("03.05.2021");
    r.ort = QStringLiteral("Adorf");
    r.am = QStringLiteral("04.05.2021");
    r.richter = QStringLiteral("Schmidt");
    r.bew = ScoreArray(kFullMarks);
    r.bewges = QStringLiteral("97.5");
    r.bewbemerk = QStringLiteral("dicht");
    r.intervall = 1;
    r.schur = {"340", "70", "400", "810"};
    r.jwe = {"1479", "305", "1740", "3524"};
    r.wrz = {"1479", "228", "435", "2142"};
    r.gewicht = QStringLiteral("4,5");
    r.lp = {"40", "30", "29"};
    r.ejwe = QStringLiteral("1501");
    r.ewrz = QStringLiteral("1301");
    r.gjwe = QStringLiteral("1150");
    r.gwrz = QStringLiteral("963");
    r.leistpkt = QStringLiteral("99");
    r.gespkt = QStringLiteral("196.5");
    r.notestr = QString::fromUtf8("vorzüglich");
    store.Save(r);

    const std::optional<CAngoraRecord> read = store.Get(9);
    QVERIFY(read);
    QCOMPARE(read->name, r.name);
    QCOMPARE(read->besitzer, r.besitzer);
    QCOMPARE((QStringList{read->llbnr, read->pruefstelle, read->von, read->bis, read->ort, read->am, read->richter}),
             (QStringList{r.llbnr, r.pruefstelle, r.von, r.bis, r.ort, r.am, r.richter}));
    QCOMPARE(read->bew, r.bew);
    QCOMPARE((QStringList{read->bewges, read->bewbemerk, read->gewicht}), (QStringList{r.bewges, r.bewbemerk, r.gewicht}));
    QCOMPARE(read->intervall, 1);
    QCOMPARE(read->schur, r.schur);
    QCOMPARE(read->jwe, r.jwe);
    QCOMPARE(read->wrz, r.wrz);
    QCOMPARE(read->lp, r.lp);
    QCOMPARE((QStringList{read->ejwe, read->ewrz, read->gjwe, read->gwrz, read->leistpkt, read->gespkt, read->notestr}),
             (QStringList{r.ejwe, r.ewrz, r.gjwe, r.gwrz, r.leistpkt, r.gespkt, r.notestr}));

    // The summary joins the seven scores with "/" and appends " => " and bewges.
    const std::optional<AngoraSummary> summary = store.Summary(9);
    QVERIFY(summary);
    QCOMPARE((QStringList{summary->pruefstelle, summary->jwe4, summary->wrz4, summary->llbnr, summary->bewert}),
             (QStringList{"Nord", "3524", "2142", "L-9", "20,0/19,0/14,5/14,5/14,5/10,0/5,0 => 97.5"}));

    // Clearing the owner and the evaluation and renaming the animal before the second save shows
    // that Save updates the existing row rather than adding one.
    r.besitzer.clear();
    r.bewges.clear();
    r.name = QStringLiteral("Wolke");
    store.Save(r);
    QCOMPARE(m_pDb->Text(QStringLiteral("SELECT count(*) FROM Angora WHERE id=9")), QStringLiteral("1"));
    QCOMPARE(m_pDb->Text(QStringLiteral("SELECT count(*) FROM Angora WHERE id=9 AND besitzer IS NULL")), QStringLiteral("1"));
    QCOMPARE(store.Get(9)->name, QStringLiteral("Wolke"));
    // Without evaluation points the ancestor's evaluation prints empty.
    QCOMPARE(store.Summary(9)->bewert, QString());
}

// Both "Angora" buttons: an animal not stored yet opens nothing, a stored one opens its record.
void TestAngora::OpenersNeedAStoredAnimal()
{
    AddAnimal(1, true, QStringLiteral("K12"), QStringLiteral("3012"), -1, -1);
    qint64 nOpened = -1;
    // Runs in place of exec. It records the animal id of a CAngora dialog, or -2 for any other
    // dialog, and answers Rejected.
    m_pMessages->onExec = [&](QDialog& dialog) {
        auto* pAngora = qobject_cast<CAngora*>(&dialog);
        nOpened = pAngora ? pAngora->m_nTierId : -2;
        return int(QDialog::Rejected);
    };
    // Id -1 stands for an animal not yet stored. Run shows the save-first message and opens no
    // dialog, so nOpened stays -1.
    CAngora::Run(nullptr, &m_pDb->Doc(), -1);
    QCOMPARE(m_pMessages->shown, QStringList{"Bitte Speichern Sie zuvor dieses Tier ab!"});
    QCOMPARE(nOpened, qint64(-1));
    CAngora::Run(nullptr, &m_pDb->Doc(), 1);
    QCOMPARE(nOpened, qint64(1));
    // The second call shows no further message.
    QCOMPARE(m_pMessages->shown.size(), 1);
}

void TestAngora::PagesOpenTheirAnimalsRecord()
{
    AddFamily();
    QList<qint64> opened;
    m_pMessages->onExec = [&](QDialog& dialog) {
        auto* pAngora = qobject_cast<CAngora*>(&dialog);
        opened << (pAngora ? pAngora->m_nTierId : -2);
        return int(QDialog::Rejected);
    };

    // The page is set up with InitControls; Pick then selects the animal with tattoo MU 22, animal
    // 3, and LoadAnimal loads it.
    CGrunddaten master(nullptr, &m_pDb->Doc());
    master.InitControls();
    master.Pick(-1, QStringLiteral("MU"), QStringLiteral("22"), QStringLiteral("Angora"), false);
    master.LoadAnimal();
    auto* pMasterButton = master.findChild<QPushButton*>(QStringLiteral("1016"));
    QVERIFY(!pMasterButton->isHidden());
    QVERIFY(pMasterButton->isEnabled());
    pMasterButton->click();
    QCOMPARE(opened, QList<qint64>{3});

    // The pedigree page opens the record of the position in its fields.
    CAbstammung pedigree(&m_pDb->Doc());
    pedigree.m_nTierId = 1;
    pedigree.LoadPedigree();
    auto* pPedigreeButton = pedigree.findChild<QPushButton*>(QStringLiteral("1016"));
    QVERIFY(!pPedigreeButton->isHidden());
    // Position 6 is the mother's mother in heap order, animal 7.
    pedigree.SelectPosition(6);
    pPedigreeButton->click();
    QCOMPARE(opened, (QList<qint64>{3, 7}));
    // Once 1126 holds NEU, the button opens nothing and shows the save-first message instead.
    pedigree.findChild<QLineEdit*>(QStringLiteral("1126"))->setText(QStringLiteral("NEU"));
    pPedigreeButton->click();
    QCOMPARE(opened, (QList<qint64>{3, 7}));
    QCOMPARE(m_pMessages->shown, QStringList{"Bitte Speichern Sie zuvor dieses Tier ab!"});
}

void TestAngora::NewRecordProposesOwnerAndAverages()
{
    AddFamily();
    const std::unique_ptr<CAngora> pDialog = Open(1);
    CAngora& d = *pDialog;
    // The title joins the tattoo parts with two spaces and adds the breed.
    QCOMPARE(d.windowTitle(), QStringLiteral("Angora Leistungsnachweis: K12  3012, Angora"));
    // A doe (geschlecht 1) is shown as "0,1".
    QCOMPARE(d.m_strGeschlecht, QStringLiteral("0,1"));
    // With no record stored, the proposed owner is the animal's breeder, Meier.
    QCOMPARE(d.findChild<QComboBox*>(QStringLiteral("1102"))->currentText(), QStringLiteral("Meier"));
    // The proposed averages from AddFamily: parents 1501 and 1301, grandparents' JWE 1150, the
    // same figures as in Proposals.
    QCOMPARE(Edit(d, "1097")->text(), QStringLiteral("1501"));
    QCOMPARE(Edit(d, "1098")->text(), QStringLiteral("1301"));
    QCOMPARE(Edit(d, "1103")->text(), QStringLiteral("1150"));
    QCOMPARE(Edit(d, "1104")->text(), QString()); // a grandparent's WRZ is empty
    // The derived fields are there before the user types: lp2 from 1301 (white) is 30.
    QCOMPARE(Edit(d, "1099")->text(), QStringLiteral("30"));
    QCOMPARE(Edit(d, "1114")->text(), QStringLiteral("0"));
    QCOMPARE(Edit(d, "1106")->text(), QStringLiteral("30"));
    // m_Tiere is indexed by heap position; slot 6 holds MM 14.
    QCOMPARE(d.m_Tiere[6].Text(), QStringLiteral("MM  14"));
    // m_Summaries[1] is the father's summary, and his scores make up its evaluation text.
    QCOMPARE(d.m_Summaries[1].bewert, QStringLiteral("20,0/19,0/14,5/14,5/14,5/10,0/5,0 => 97.5"));

    // A stored value is never proposed again.
    m_pDb->Exec(QStringLiteral("INSERT INTO Angora (id, ewrz, ejwe) VALUES (1, '1400', '')"));
    const std::unique_ptr<CAngora> pAgain = Open(1);
    QCOMPARE(Edit(*pAgain, "1097")->text(), QString());
    QCOMPARE(Edit(*pAgain, "1098")->text(), QStringLiteral("1400"));
}

void TestAngora::EditingRecalculates()
{
    AddAnimal(1, false, QStringLiteral("K12"), QStringLiteral("3012"), -1, -1);
    const std::unique_ptr<CAngora> pDialog = Open(1);
    CAngora& d = *pDialog;
    // The same shear as the 91-day row of WorkedValues, entered one field at a time.
    Type(d, "1084", QStringLiteral("340"));
    Type(d, "1085", QStringLiteral("70"));
    QCOMPARE(Edit(d, "1087")->text(), QString()); // felt still missing
    Type(d, "1086", QStringLiteral("400"));
    // The third grade completes the shear, so the figures of that row appear: total 810, JWE 3240,
    // WRZ 1970 and 40 points.
    QCOMPARE(Edit(d, "1087")->text(), QStringLiteral("810"));
    QCOMPARE(Edit(d, "1091")->text(), QStringLiteral("3240"));
    QCOMPARE(Edit(d, "1095")->text(), QStringLiteral("1970"));
    QCOMPARE(Edit(d, "1096")->text(), QStringLiteral("40"));
    // Clicking 1101 recalculates at once with the 84-day factor, giving 305 and a WRZ of 2142 as
    // in WorkedValues.
    d.findChild<QRadioButton*>(QStringLiteral("1101"))->click();
    QCOMPARE(Edit(d, "1089")->text(), QStringLiteral("305"));
    QCOMPARE(Edit(d, "1095")->text(), QStringLiteral("2142"));

    // The object names of the seven criteria, in score order.
    const char* const criteria[7] = {"1243", "1007", "1005", "1006", "1001", "1002", "1003"};
    const QStringList typed{"20", "19", "14.5", "14,5", "14.5", "10"};
    for (int i = 0; i < 6; ++i)
        Type(d, criteria[i], typed[i]);
    // Leaving a criterion rewrites it in comma form, 14.5 → 14,5.
    QCOMPARE(Edit(d, "1005")->text(), QStringLiteral("14,5"));
    // Six criteria leave a typed sum alone; leaving it puts it in comma form.
    Type(d, "1004", QStringLiteral("96.5"));
    QCOMPARE(Edit(d, "1004")->text(), QStringLiteral("96,5"));
    QCOMPARE(Edit(d, "1107")->text(), QStringLiteral("96,5"));
    // 136.5 is the 40 points plus the typed 96.5.
    QCOMPARE(Edit(d, "1108")->text(), QStringLiteral("136.5"));
    // With the seventh criterion in, the sum comes from the criteria, 97.5, and replaces the typed
    // one; 40 + 97.5 = 137.5.
    Type(d, "1003", QStringLiteral("5"));
    QCOMPARE(Edit(d, "1004")->text(), QStringLiteral("97.5"));
    QCOMPARE(Edit(d, "1108")->text(), QStringLiteral("137.5"));
    // Leaving an empty criterion still recomputes the points.
    Edit(d, "1098")->setText(QStringLiteral("1301"));
    Type(d, "1003", QString());
    // Emptying the seventh criterion keeps the earlier sum of 97.5, since with six criteria the
    // sum is not recomputed.
    QCOMPARE(Edit(d, "1099")->text(), QStringLiteral("30"));
    QCOMPARE(Edit(d, "1004")->text(), QStringLiteral("97.5"));

    // A short date is completed to dd.MM.yyyy when the field is left.
    Type(d, "1230", QStringLiteral("1.2.21"));
    QCOMPARE(Edit(d, "1230")->text(), QStringLiteral("01.02.2021"));
}

void TestAngora::NoSettingsCountsColouredWool()
{
    AddAnimal(1, false, QStringLiteral("K12"), QStringLiteral("3012"), -1, -1);
    // With no settings row at all, the dialog still has to open and score.
    m_pDb->Exec(QStringLiteral("DELETE FROM Einstellungen"));
    const std::unique_ptr<CAngora> pDialog = Open(1);
    CAngora& d = *pDialog;
    // The parents' WRZ 900 earns points only by the coloured table (above 800), less 10.
    Edit(d, "1098")->setText(QStringLiteral("900"));
    Type(d, "1003", QString());
    QCOMPARE(Edit(d, "1099")->text(), QStringLiteral("27"));
}

void TestAngora::ShearTotalShownWhole()
{
    AddAnimal(1, false, QStringLiteral("K12"), QStringLiteral("3012"), -1, -1);
    const std::unique_ptr<CAngora> pDialog = Open(1);
    CAngora& d = *pDialog;
    // Large grades check that the total 3400 + 3430 + 4000 = 10830 is shown without a thousands
    // separator.
    Type(d, "1084", QStringLiteral("3400"));
    Type(d, "1085", QStringLiteral("3430"));
    Type(d, "1086", QStringLiteral("4000"));
    QCOMPARE(Edit(d, "1087")->text(), QStringLiteral("10830"));
}

void TestAngora::SaveAddsOwnerAndStores()
{
    AddFamily();
    {
        const std::unique_ptr<CAngora> pDialog = Open(1);
        CAngora& d = *pDialog;
        // An owner not in Adressen; saving adds it as a new address that holds only the name.
        d.findChild<QComboBox*>(QStringLiteral("1102"))->setCurrentText(QStringLiteral("Neuer Besitzer"));
        Type(d, "1233", QStringLiteral("Flocke"));
        Type(d, "1084", QStringLiteral("340"));
        Type(d, "1085", QStringLiteral("70"));
        Type(d, "1086", QStringLiteral("400"));
        Type(d, "1110", QStringLiteral("4,5"));
        // Button 1024 saves and accepts the dialog when no message was needed.
        d.findChild<QPushButton*>(QStringLiteral("1024"))->click();
        QCOMPARE(m_pMessages->shown, QStringList());
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    QCOMPARE(m_pDb->Text(QStringLiteral("SELECT count(*) FROM Adressen WHERE name='Neuer Besitzer' AND ort IS NULL")),
             QStringLiteral("1"));
    const std::optional<CAngoraRecord> stored = CAngoraStore(m_pDb->Doc().m_db).Get(1);
    QVERIFY(stored);
    QCOMPARE(stored->name, QStringLiteral("Flocke"));
    // The WRZ of 1970 comes from the 91-day shear, and ejwe 1501 is the proposal saved with the
    // record. leistpkt 70 is 40 for 1970 plus 30 for the parents' 1301 plus 0 for the empty
    // grandparents' WRZ.
    QCOMPARE(stored->wrz[3], QStringLiteral("1970"));
    QCOMPARE(stored->ejwe, QStringLiteral("1501"));
    QCOMPARE(stored->gewicht, QStringLiteral("4,5"));
    QCOMPARE(stored->leistpkt, QStringLiteral("70"));

    // A known owner adds no address; the reopened record shows what was stored.
    const int nAddresses = m_pDb->Text(QStringLiteral("SELECT count(*) FROM Adressen")).toInt();
    {
        const std::unique_ptr<CAngora> pDialog = Open(1);
        QCOMPARE(pDialog->findChild<QComboBox*>(QStringLiteral("1102"))->currentText(), QStringLiteral("Neuer Besitzer"));
        QCOMPARE(Edit(*pDialog, "1233")->text(), QStringLiteral("Flocke"));
        // Saving again, now with a known owner, returns true and adds neither an address nor a
        // second record.
        QVERIFY(pDialog->OnSave());
    }
    QCOMPARE(m_pDb->Text(QStringLiteral("SELECT count(*) FROM Adressen")).toInt(), nAddresses);
    QCOMPARE(m_pDb->Text(QStringLiteral("SELECT count(*) FROM Angora WHERE id=1")), QStringLiteral("1"));

    // The owner's record goes with his address.
    m_pDb->Exec(QStringLiteral("DELETE FROM Adressen WHERE name='Neuer Besitzer'"));
    QCOMPARE(m_pDb->Text(QStringLiteral("SELECT count(*) FROM Angora WHERE id=1")), QStringLiteral("0"));
}

void TestAngora::FailedSaveKeepsInput()
{
    AddAnimal(1, false, QStringLiteral("K12"), QStringLiteral("3012"), -1, -1);
    // The trigger makes every insert into Angora fail with the text kaputt, which the dialog
    // passes on in its message.
    m_pDb->Exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Angora BEGIN SELECT RAISE(ABORT, 'kaputt'); END"));
    const std::unique_ptr<CAngora> pDialog = Open(1);
    CAngora& d = *pDialog;
    d.findChild<QComboBox*>(QStringLiteral("1102"))->setCurrentText(QStringLiteral("Neu"));
    Type(d, "1233", QStringLiteral("Flocke"));
    // OnSave returns false, the dialog is not accepted and the typed name stays in place for
    // another try.
    QVERIFY(!d.OnSave());
    QCOMPARE(m_pMessages->shown, QStringList{"Der Leistungsnachweis wurde nicht gespeichert: kaputt"});
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(Edit(d, "1233")->text(), QStringLiteral("Flocke"));
    // The owner's address belonged to the failed save.
    QCOMPARE(m_pDb->Text(QStringLiteral("SELECT count(*) FROM Adressen")), QStringLiteral("0"));
}

void TestAngora::UnreadableRecordIsNotOverwritten()
{
    AddAnimal(1, false, QStringLiteral("K12"), QStringLiteral("3012"), -1, -1);
    // With the table renamed, reading the record fails inside OnInitDialog.
    m_pDb->Exec(QStringLiteral("ALTER TABLE Angora RENAME TO AngoraAlt"));
    const std::unique_ptr<CAngora> pDialog = Open(1);
    QCOMPARE(m_pMessages->shown.size(), 1);
    QVERIFY2(m_pMessages->shown[0].startsWith("Der Leistungsnachweis konnte nicht gelesen werden: "),
             qPrintable(m_pMessages->shown[0]));
    // The save button is disabled, so the record that could not be read is not replaced.
    QVERIFY(!pDialog->findChild<QPushButton*>(QStringLiteral("1024"))->isEnabled());
}

void TestAngora::NumbersInGermanForm_data()
{
    QTest::addColumn<QString>("gewicht");
    QTest::addColumn<QString>("wrz4");
    QTest::addColumn<QString>("message"); // empty: stored
    QTest::addColumn<QString>("lp1");

    // A comma as decimal sign and a point as thousands separator: 1.301 counts as 1301 and earns
    // 40.
    QTest::newRow("decimal comma and thousands point") << "4,5" << "1.301" << "" << "40";
    QTest::newRow("decimal point") << "50.5" << "1301" << "" << "40";
    // A nought never starts a group: under a gram, no 950 g and no points.
    QTest::newRow("point after a nought") << "0.500" << "0.950" << "" << "0";
    // Any text that is not a number is refused with a message that names the field and gives an
    // example.
    QTest::newRow("weight with its unit") << "4,5kg" << "" << QString::fromUtf8(
        "„4,5kg“ ist keine Zahl. Bitte geben Sie das Gewicht als Zahl ein, z. B. 4,5.") << "0";
    QTest::newRow("WRZ with two commas") << "" << "1,2,3" << QString::fromUtf8(
        "„1,2,3“ ist keine Zahl. Bitte geben Sie die WRZ insgesamt als Zahl ein, z. B. 1.970.") << "0";
}

// Weights and typed totals are read as a German user writes them, or refused before saving.
void TestAngora::NumbersInGermanForm()
{
    QFETCH(QString, gewicht);
    QFETCH(QString, wrz4);
    QFETCH(QString, message);
    QFETCH(QString, lp1);
    AddAnimal(1, false, QStringLiteral("K12"), QStringLiteral("3012"), -1, -1);
    const std::unique_ptr<CAngora> pDialog = Open(1);
    CAngora& d = *pDialog;
    // Typing into 1095 sets the WRZ total, and 1096 shows its points as soon as the field is left.
    Type(d, "1110", gewicht);
    Type(d, "1095", wrz4);
    QCOMPARE(Edit(d, "1096")->text(), lp1);
    const bool bSaved = d.OnSave();
    // A refused number blocks the whole save, so no row reaches the Angora table.
    QCOMPARE(bSaved, message.isEmpty());
    QCOMPARE(m_pMessages->shown, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(m_pDb->Text(QStringLiteral("SELECT count(*) FROM Angora")), bSaved ? QStringLiteral("1") : QStringLiteral("0"));
    // The weight field keeps its text exactly as typed in every row.
    QCOMPARE(Edit(d, "1110")->text(), gewicht);
}

// The form's variables and one row per ancestor position; the owner's line never
// shows "-1" or a dangling comma.
void TestAngora::PrintedRecord()
{
    AddFamily();
    // Without the mother, heap positions 2, 5 and 6 are empty in the printed table.
    m_pDb->Exec(QStringLiteral("UPDATE Vidovuzev SET mutterid=-1 WHERE id=1"));
    const std::unique_ptr<CAngora> pDialog = Open(1);
    CAngora& d = *pDialog;
    // An owner not in Adressen is printed by name alone.
    d.findChild<QComboBox*>(QStringLiteral("1102"))->setCurrentText(QStringLiteral("Unbekannt"));
    Type(d, "1233", QStringLiteral("Flocke"));

    CTestReportUi ui;
    // The test report UI counts previews and keeps the preview's content for inspection.
    d.OnPrint();
    QCOMPARE(m_pMessages->shown, QStringList());
    QCOMPARE(ui.nPreviews, 1);
    const QString none;
    // Each row holds tattoo, breeder, testing station, JWE, WRZ and evaluation. An empty position
    // prints its tattoo as two spaces.
    const QList<QStringList> expected{
        {"VA  21", "Meier", "Nord", "1500", "1400", "20,0/19,0/14,5/14,5/14,5/10,0/5,0 => 97.5"},
        {"  ", none, none, none, none, none},
        {"GV  11", none, none, "1000", "900", none},
        {"GM  12", none, none, "1100", "950", none},
        {"  ", none, none, none, none, none},
        {"  ", none, none, none, none, none},
    };
    const QList<QStringList> rows = ui.preview.TableRows();
    // Fourteen rows, one for each ancestor position over three generations.
    QCOMPARE(rows.size(), 14);
    QCOMPARE(rows.mid(0, 6), expected);
    // AddFamily has no animals at positions 7 to 14.
    for (int p = 7; p <= 14; ++p)
        QCOMPARE(rows[p - 1], (QStringList{"  ", none, none, none, none, none}));
    const QStringList texts = ui.preview.Pages().at(0).Texts();
    // Each text has to appear somewhere on the first page; on failure the message lists every text
    // found there.
    for (const QString& text : {QStringLiteral("Angora Leistungsnachweis"), QStringLiteral("Herdbuch-Nr.: HB-77"),
                                QStringLiteral("Tätowierung: K12  3012"), QStringLiteral("Name des Tieres: Flocke"),
                                QString::fromUtf8("Züchter: Meier, Wollweg 3, 12345 Adorf"),
                                QStringLiteral("Besitzer: Unbekannt"), QStringLiteral("LLB-Nr. Vater: L-2"),
                                QStringLiteral("Vidovuzev 5.7")})
        QVERIFY2(texts.contains(text), qPrintable(text + " missing in: " + texts.join(" | ")));
}

// The PDF holds the form and the summary rows of the ancestors.
void TestAngora::PrintedPdf()
{
    // The PDF is read back with pdftotext, so the test is skipped where that tool is not
    // installed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils are not installed");
    AddFamily();
    const std::unique_ptr<CAngora> pDialog = Open(1);
    // The temporary directory, and the PDF in it, is removed when dir goes out of scope.
    QTemporaryDir dir;
    CTestReportUi ui;
    ui.output = EReportOutput::Pdf;
    ui.strFile = dir.filePath(QStringLiteral("angora.pdf"));
    pDialog->OnPrint();
    QVERIFY(QFile::exists(ui.strFile));
    QProcess process;
    // -layout keeps the columns side by side, and "-" sends the text to standard output.
    process.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                  {QStringLiteral("-layout"), ui.strFile, QStringLiteral("-")});
    // Waits up to 30 seconds for the conversion to finish.
    QVERIFY(process.waitForFinished(30000));
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    // Heading, the parents' proposed JWE, then the ancestors' rows in heap order.
    const QString expected = QString::fromUtf8(
        "Angora Leistungsnachweis K12 3012 1501 "
        "VA 21 Meier Nord 1500 1400 20,0/19,0/14,5/14,5/14,5/10,0/5,0 => 97.5 "
        "MU 22 Süd 1501 1201 GV 11 1000 900 GM 12 1100 950 MV 13 1200 MM 14 Schulz 1301 1000");
    int nPos = 0;
    // Each word must occur after the previous match. Splitting on single spaces lets the double
    // spaces of tattoos and the layout gaps vary freely.
    for (const QString& word : expected.split(QLatin1Char(' '))) {
        const int nFound = text.indexOf(word, nPos);
        QVERIFY2(nFound >= 0, qPrintable(word + " missing or out of order in:\n" + text));
        nPos = nFound + int(word.size());
    }
}

// QTEST_MAIN creates the application object the widgets need and runs every private slot as a
// test.
QTEST_MAIN(TestAngora)
#include "TestAngora.moc"

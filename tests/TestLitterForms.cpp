// The printed litter forms: the litter report (screen 12) and the spotted-breed
// registration (screen 5), from the litter clicked in the overview to the PDF.
#include "ReportTestUi.h"
#include "TestSupport.h"

#include "app/Rechts.h"
#include "kit/VidovuzevDoc.h"
#include "controls/QuickList.h"
#include "records/LitterSheet.h"
#include "records/ScheckenTieranmeld.h"
#include "records/Zuchtmeldung.h"
#include "register/VidovuzevUebersicht.h"
#include "store/LitterFormStore.h"
#include "store/TattooRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

// Rex is also the default breed in the settings, and it gets no abbreviation because the personal
// breed table is emptied and only Hotot is added back; the report head for Rex therefore prints an
// empty breed, while Hotot prints "HO".
const QString kRex = QStringLiteral("Rex");
const QString kHotot = QStringLiteral("Hotot");
// Passed to ShowList to choose the young of 2010, and expected back as the Zuchtjahr of the
// registration head.
const QString kYear = QStringLiteral("2010");

// Rex, young of 2010 as the overview lists them (left ears "unbek." sort first):
//   0  id 21   ""    K12 unbek.   litter of 12.03. (mother M2), wurf 5/3
//   1  id 22   ""    K12 unbek.
//   2  separator
//   3  id 10   1,0   K12 3011     litter of 10.03. (mother M1), wurf 8/6
//   4  id 11   0,1   K12 3012
//   5  id 12   0,1   K12 3013
//   6  separator
//   7  id 20   1,0   K12 3014     litter of 12.03.
// The ancestor id 5 shares the ears "K12 unbek." and is older than every young.
// Hotot, young of 2010: litters of 12 (rows 0-11), 4 (rows 13-16) and 14 (rows 18-31).
constexpr int kLitter12 = 0;
// Row 14 is the second young of the litter of 4 (rows 13-16) and row 20 the third of the litter of
// 14 (rows 18-31), so these clicks check that a block is found from a middle row, while kLitter12
// clicks the first row of a litter.
constexpr int kLitter4 = 14;
constexpr int kLitter14 = 20;

// Joins the cells of each top-level item with '|' into one string per row, so a whole list is
// checked with one QCOMPARE; an empty list gives an empty QStringList.
QStringList ListTexts(const QTreeWidget* pList)
{
    QStringList texts;
    for (int i = 0; i < pList->topLevelItemCount(); ++i) {
        QStringList cells;
        for (int c = 0; c < pList->columnCount(); ++c)
            cells << pList->topLevelItem(i)->text(c);
        texts << cells.join(QLatin1Char('|'));
    }
    return texts;
}

// n rows "gesch|farbe|rechts" of a typed litter.
QStringList Typed(const QString& gesch, int n)
{
    // Typed("1,0", 3) gives three "1,0|grau|K12"; an empty gesch gives "|grau|K12", as printed for
    // young counted only as raised. "grau" matches the colour typed into m_pFarbe in TypedCounts,
    // and "K12" the right ear from the settings printed with the club mark checked.
    QStringList rows;
    for (int i = 0; i < n; ++i)
        rows << gesch + QStringLiteral("|grau|K12");
    return rows;
}

QStringList Blank(int n)
{
    // Lines of a half with no young print all three cells empty, "||".
    QStringList rows;
    for (int i = 0; i < n; ++i)
        rows << QStringLiteral("||");
    return rows;
}

} // namespace

// One database, overview and pair of screens are built once in initTestCase and shared by every
// test function, so a test that switches a mode or radio button sets it back at its end for the
// tests after it.
class TestLitterForms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs before each test function and empties the collected messages, so each test compares
    // only the messages it caused.
    void init();

    void LitterBlock_data();
    void LitterBlock();
    void SpottedRun_data();
    void SpottedRun();
    void OnlyFromTheYoungAnimalList();
    void StoreReadsYoungByTheirIds();
    void MissingInputStopsThePrint();
    void TypedCounts_data();
    void TypedCounts();
    void LitterOf12OnBothHalves();
    void SpottedMarksAndRightPage();
    void HalvesEndAtTheFold_data();
    void HalvesEndAtTheFold();
    void Pdf_data();
    void Pdf();

private:
    // Writes one animal row; sortlinks is not passed in but derived from the left ear and the
    // birth date through LeftTattooSortKey.
    void Add(int id, const QString& status, int geschlecht, const QString& rasse, const QString& rechts,
             const QString& links, const QString& geburt, int vaterid, int mutterid, const QString& farbe,
             const QString& wurf = QString(), const QString& kurzbemerk = QString());
    // Young ids from..from+n-1, left ears prefix+1.., bucks first.
    void AddLitter(int from, int n, int nBucks, const QString& prefix, const QString& geburt, int mutterid,
                   const QString& wurf);
    // The screen is made current before the overview list is filled for the breed and kYear; young
    // animals are listed unless another mode is given.
    void Show(EScreen screen, const QString& rasse, EListMode mode = EListMode::Jungtiere);
    // The row is focused before Clicked is emitted, so the focused item and the signal's index
    // name the same row.
    void Click(int row);

    // Collects the messages the code under test shows; most tests expect it to stay empty, and
    // MissingInputStopsThePrint expects exactly the refusals.
    CTestMessages m_messages;
    std::unique_ptr<CTestDb> m_pDb;
    std::unique_ptr<CVidovuzevUebersicht> m_pOverview;
    std::unique_ptr<CRechts> m_pRechts;
    // Both pointers are non-owning and come from m_pRechts->View, so they stay valid only while
    // m_pRechts lives.
    CZuchtmeldung* m_pReport = nullptr;
    CScheckenTieranmeld* m_pSpotted = nullptr;
};

void TestLitterForms::Add(int id, const QString& status, int geschlecht, const QString& rasse, const QString& rechts,
                          const QString& links, const QString& geburt, int vaterid, int mutterid,
                          const QString& farbe, const QString& wurf, const QString& kurzbemerk)
{
    m_pDb->AddAnimal({{QStringLiteral("id"), id}, {QStringLiteral("status"), status}, {QStringLiteral("geschlecht"), geschlecht},
                      {QStringLiteral("rechts"), rechts}, {QStringLiteral("links"), links},
                      {QStringLiteral("sortlinks"), LeftTattooSortKey(links, geburt)}, {QStringLiteral("rasse"), rasse},
                      {QStringLiteral("farbe"), farbe}, {QStringLiteral("geburt"), CVidovuzevDoc::DateParam(geburt)},
                      {QStringLiteral("wurf"), wurf}, {QStringLiteral("kurzbemerk"), kurzbemerk},
                      {QStringLiteral("vaterid"), vaterid}, {QStringLiteral("mutterid"), mutterid}});
}

void TestLitterForms::AddLitter(int from, int n, int nBucks, const QString& prefix, const QString& geburt,
                                int mutterid, const QString& wurf)
{
    // AddLitter(100, 12, 5, "40", ...) makes ids 100-111 with left ears 4001-4012 (prefix plus a
    // two-digit count), ids 100-104 as bucks (geschlecht 0) and the rest as does, all with father
    // 30, right ear H9 and colour weiss. Only the first young gets a two-line remark, whose first
    // line "erstes Tier" is what the forms print.
    for (int i = 0; i < n; ++i)
        Add(from + i, QStringLiteral("J"), i < nBucks ? 0 : 1, kHotot, QStringLiteral("H9"),
            prefix + QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')), geburt, 30, mutterid,
            QStringLiteral("weiss"), wurf, i == 0 ? QStringLiteral("erstes Tier\nmehr") : QString());
}

void TestLitterForms::initTestCase()
{
    // The test stops here if the temporary directory or either copy of zuchtmeldung.lst and
    // taschecken.lst fails, since every later test depends on them.
    m_pDb = std::make_unique<CTestDb>();
    QVERIFY(m_pDb->Dir().IsValid());
    for (const QString name : {QStringLiteral("zuchtmeldung.lst"), QStringLiteral("taschecken.lst")})
        QVERIFY(m_pDb->CopyProject(name));
    // Right ear K12 returns as the club mark in typed rows and as verein on the registration; the
    // breeder name returns as Besitzer and Züchter in the printed texts.
    m_pDb->Exec(QString::fromUtf8("UPDATE Einstellungen SET rechts='K12', züchter='Hans Muster', rasse=? WHERE id=1"), {kRex});
    // Emptying the personal breed table leaves Rex without an abbreviation; that is why ReportHead
    // for Rex expects an empty rasse, never "-1".
    m_pDb->Exec(QString::fromUtf8("DELETE FROM Rassen_Persönlich"));
    m_pDb->AddBreed(kHotot, QStringLiteral("HO"));
    m_pDb->Exec(QStringLiteral("INSERT INTO Adressen (name) VALUES ('Zeller'), ('ahrens')"));

    const QString none;
    // Breeding animals (status E): father 1 (V1 111, blau) and mothers 2 (M1 211, weiss) and 3 (M2
    // 212, grau); ParentTattoos lists them as "rechts  links".
    Add(1, QStringLiteral("E"), 0, kRex, QStringLiteral("V1"), QStringLiteral("111"), none, -1, -1, QStringLiteral("blau"));
    Add(2, QStringLiteral("E"), 1, kRex, QStringLiteral("M1"), QStringLiteral("211"), none, -1, -1, QStringLiteral("weiss"));
    Add(3, QStringLiteral("E"), 1, kRex, QStringLiteral("M2"), QStringLiteral("212"), none, -1, -1, QStringLiteral("grau"));
    // An ancestor (status A, born 2005) with the same ears "K12 unbek." as young 21 and 22 but
    // other colour, litter text and remark; ReportRows expects "eigenes Tier", not "falsches
    // Tier", so a lookup by ears would be caught.
    Add(5, QStringLiteral("A"), 0, kRex, QStringLiteral("K12"), kUnbekannt, QStringLiteral("01.01.2005"), 2, 2,
        QStringLiteral("schwarz"), QStringLiteral("9/9"), QStringLiteral("falsches Tier"));
    const QString march10 = QStringLiteral("10.03.2010");
    const QString march12 = QStringLiteral("12.03.2010");
    const QString k12 = QStringLiteral("K12");
    // The litter of 10.03. (ids 10-12, mother 2) with litter text 8/6, which LitterBlock expects
    // to split into Wurfstärke 8 and aufgezogen 6; only "kräftig", the first line of its remark,
    // is expected in report rows.
    Add(10, QStringLiteral("J"), 0, kRex, k12, QStringLiteral("3011"), march10, 1, 2, QStringLiteral("blau"),
        QStringLiteral("8/6"), QStringLiteral("kräftig\nzweite Zeile"));
    Add(11, QStringLiteral("J"), 1, kRex, k12, QStringLiteral("3012"), march10, 1, 2, QStringLiteral("blau"), QStringLiteral("8/6"));
    Add(12, QStringLiteral("J"), 1, kRex, k12, QStringLiteral("3013"), march10, 1, 2, QStringLiteral("blau"), QStringLiteral("8/6"));
    // The litter of 12.03. (ids 20-22, mother 3, text 5/3); 21 and 22 both have left ear "unbek."
    // and differ in colour (grau and hell), which tells their report rows apart.
    Add(20, QStringLiteral("J"), 0, kRex, k12, QStringLiteral("3014"), march12, 1, 3, QStringLiteral("grau"), QStringLiteral("5/3"));
    Add(21, QStringLiteral("J"), 0, kRex, k12, kUnbekannt, march12, 1, 3, QStringLiteral("grau"), QStringLiteral("5/3"),
        QStringLiteral("eigenes Tier"));
    Add(22, QStringLiteral("J"), 1, kRex, k12, kUnbekannt, march12, 1, 3, QStringLiteral("hell"), QStringLiteral("5/3"));

    // Hotot breeding animals: father 30 (H1 101) and mothers 31 (H2 202) and 32 (H3 303).
    Add(30, QStringLiteral("E"), 0, kHotot, QStringLiteral("H1"), QStringLiteral("101"), none, -1, -1, QStringLiteral("weiss"));
    Add(31, QStringLiteral("E"), 1, kHotot, QStringLiteral("H2"), QStringLiteral("202"), none, -1, -1, QStringLiteral("weiss"));
    Add(32, QStringLiteral("E"), 1, kHotot, QStringLiteral("H3"), QStringLiteral("303"), none, -1, -1, QStringLiteral("weiss"));
    // Litters of 12 (ids 100-111, 5 bucks), 4 (ids 120-123, 2 bucks) and 14 (ids 130-143, 7
    // bucks); the litters of 12 and 14 share mother 31 and differ only in birth date and litter
    // text.
    AddLitter(100, 12, 5, QStringLiteral("40"), QStringLiteral("01.04.2010"), 31, QStringLiteral("12/12"));
    AddLitter(120, 4, 2, QStringLiteral("50"), QStringLiteral("05.05.2010"), 32, QStringLiteral("4/4"));
    AddLitter(130, 14, 7, QStringLiteral("60"), QStringLiteral("06.06.2010"), 31, QStringLiteral("14/14"));

    // Both screens are taken from m_pRechts after it is built and the overview refreshed;
    // qobject_cast yields null if a screen is of another type, which the QVERIFY below catches
    // before any test runs.
    m_pOverview = std::make_unique<CVidovuzevUebersicht>(&m_pDb->Doc());
    m_pRechts = std::make_unique<CRechts>(&m_pDb->Doc(), m_pOverview.get());
    m_pOverview->RefreshView();
    m_pReport = qobject_cast<CZuchtmeldung*>(m_pRechts->View(EScreen::Zuchtmeldung));
    m_pSpotted = qobject_cast<CScheckenTieranmeld*>(m_pRechts->View(EScreen::Schecken));
    QVERIFY(m_pReport && m_pSpotted);
}

void TestLitterForms::init()
{
    m_messages.shown.clear();
}

void TestLitterForms::Show(EScreen screen, const QString& rasse, EListMode mode)
{
    m_pRechts->ShowView(screen);
    m_pOverview->ShowList(mode, rasse, kYear);
}

// As the overview hands a clicked row to the screen on show.
void TestLitterForms::Click(int row)
{
    m_pOverview->List()->SetFocusedItem(row);
    emit m_pOverview->List()->Clicked(row);
}

void TestLitterForms::LitterBlock_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("wurfst");   // from the litter text of the block's first animal
    QTest::addColumn<QString>("aufgezogen");

    // Screens travel through the data table as int and are cast back with EScreen(screen) in the
    // test function.
    const int report = int(EScreen::Zuchtmeldung);
    const int spotted = int(EScreen::Schecken);
    // The litter of 10.03. at overview rows 3-5, listed as "gesch|rechts|links"; the registration
    // list has a fourth column for the spotting mark, empty until toggled.
    const QStringList middle{"1,0|K12|3011", "0,1|K12|3012", "0,1|K12|3013"};
    const QStringList spottedMiddle{"1,0|K12|3011|", "0,1|K12|3012|", "0,1|K12|3013|"};
    // The litter report goes by the right ear, the registration by the sex.
    QTest::newRow("report: first row of a litter") << report << 3 << middle << "8" << "6";
    QTest::newRow("report: inside a litter") << report << 5 << middle << "8" << "6";
    QTest::newRow("report: separator hands nothing") << report << 2 << QStringList() << "" << "";
    // Rows 0 and 1 show no sex in the overview, yet the report lists both by id with an empty sex
    // cell and takes 5/3 from their litter text.
    QTest::newRow("report: young without tattoo, by id") << report << 1
        << QStringList{"|K12|unbek.", "|K12|unbek."} << "5" << "3";
    // Row 7 belongs to the same litter of 12.03. as rows 0 and 1, but the block taken ends at the
    // separator in row 6, so only id 20 is listed.
    QTest::newRow("report: last litter") << report << 7 << QStringList{"1,0|K12|3014"} << "5" << "3";
    QTest::newRow("report: separator before the last litter") << report << 6 << QStringList() << "" << "";
    QTest::newRow("registration: inside a litter") << spotted << 4 << spottedMiddle << "8" << "6";
    QTest::newRow("registration: separator hands nothing") << spotted << 2 << QStringList() << "" << "";
    // Row 0 is an "unbek." followed by another "unbek.", the case SpottedRun_data shows takes no
    // young.
    QTest::newRow("registration: young without tattoo have no sex") << spotted << 0 << QStringList() << "" << "";
    QTest::newRow("registration: last litter") << spotted << 7 << QStringList{"1,0|K12|3014|"} << "5" << "3";
}

void TestLitterForms::LitterBlock()
{
    QFETCH(int, screen);
    QFETCH(int, row);
    QFETCH(QStringList, listed);
    QFETCH(QString, wurfst);
    QFETCH(QString, aufgezogen);
    Show(EScreen(screen), kRex);
    // Confirms the row layout drawn above the test data (8 rows, a separator with id -1 at row 2)
    // before the clicks depend on it.
    QCOMPARE(m_pOverview->Rows().size(), 8);
    QCOMPARE(m_pOverview->Rows()[2].id, qint64(-1));

    QLineEdit* pWurfst = nullptr;
    QLineEdit* pAufgezogen = nullptr;
    QTreeWidget* pList = nullptr;
    if (EScreen(screen) == EScreen::Zuchtmeldung) {
        // Mode 0 takes the young from the clicked litter; OnlyFromTheYoungAnimalList shows mode 1
        // ignores the list.
        m_pReport->m_pModus[0]->click();
        pWurfst = m_pReport->m_pWurfstaerke;
        pAufgezogen = m_pReport->m_pAufgezogen;
        pList = m_pReport->m_listJungtiere;
    } else {
        pWurfst = m_pSpotted->m_pWurfstaerke;
        pAufgezogen = m_pSpotted->m_pAufgezogen;
        pList = m_pSpotted->m_listJungtiere;
    }
    // With both fields cleared first, an empty expectation proves the click filled nothing in,
    // rather than leaving an older value.
    pWurfst->clear();
    pAufgezogen->clear();
    Click(row);
    QCOMPARE(ListTexts(pList), listed);
    QCOMPARE(pWurfst->text(), wurfst);
    QCOMPARE(pAufgezogen->text(), aufgezogen);
    // No row, separators included, may show a message.
    QCOMPARE(m_messages.shown, QStringList());
}

void TestLitterForms::SpottedRun_data()
{
    QTest::addColumn<QString>("block");   // one letter per young: b buck, d doe, u "unbek." (no sex)
    QTest::addColumn<int>("clicked");     // index in the block
    QTest::addColumn<QList<int>>("taken"); // indexes of the young taken

    // SpottedRun takes the run of young with a known sex that holds the clicked one, bounded by
    // "unbek." entries; a clicked "unbek." takes the run starting right below it, or nothing if
    // the next young is also "unbek." or there is none. For "bdubd", index 2 gives {3, 4}.
    QTest::newRow("whole litter") << "bdd" << 1 << QList<int>{0, 1, 2};
    QTest::newRow("second unbek. starts below it") << "uubdd" << 1 << QList<int>{2, 3, 4};
    QTest::newRow("first unbek. before another") << "uubdd" << 0 << QList<int>();
    QTest::newRow("unbek. last") << "bdu" << 2 << QList<int>();
    QTest::newRow("run ends at an unbek.") << "bdubd" << 0 << QList<int>{0, 1};
    QTest::newRow("run starts after an unbek.") << "bdubd" << 4 << QList<int>{3, 4};
    QTest::newRow("unbek. between runs takes the run below") << "bdubd" << 2 << QList<int>{3, 4};
}

void TestLitterForms::SpottedRun()
{
    QFETCH(QString, block);
    QFETCH(int, clicked);
    QFETCH(QList<int>, taken);

    // Ids are 100 plus the index, so returned ids map back to indexes in the block.
    QVector<CAnimalPick> young;
    for (int i = 0; i < block.size(); ++i) {
        CAnimalPick pick;
        pick.id = 100 + i;
        pick.sex = block[i] == QLatin1Char('b') ? ESex::Rammler
                   : block[i] == QLatin1Char('d') ? ESex::Haesin
                                                  : ESex::Unbekannt;
        young.append(pick);
    }
    QList<int> got;
    // The run is chosen by the clicked animal's id, not by its position.
    for (const CAnimalPick& pick : LitterSheet::SpottedRun(young, 100 + clicked))
        got.append(int(pick.id - 100));
    QCOMPARE(got, taken);
}

void TestLitterForms::OnlyFromTheYoungAnimalList()
{
    // A click in the parent list must leave the young list of either screen empty, while the
    // screen stays current.
    for (EScreen screen : {EScreen::Zuchtmeldung, EScreen::Schecken}) {
        Show(screen, kRex, EListMode::Elterntiere);
        QVERIFY(!m_pOverview->Rows().isEmpty());
        Click(0);
        QCOMPARE(m_pRechts->CurrentView(), screen);
        QTreeWidget* pList = screen == EScreen::Zuchtmeldung ? m_pReport->m_listJungtiere : m_pSpotted->m_listJungtiere;
        QCOMPARE(pList->topLevelItemCount(), 0);
    }
    // Mode 1 of the report takes no litter either: its rows come from the counts.
    Show(EScreen::Zuchtmeldung, kRex);
    m_pReport->m_pModus[1]->click();
    Click(4);
    QCOMPARE(m_pReport->m_listJungtiere->topLevelItemCount(), 0);
    // The shared report is set back to mode 0 for the tests that follow.
    m_pReport->m_pModus[0]->click();
}

void TestLitterForms::StoreReadsYoungByTheirIds()
{
    // Read-only checks of the store against the data built in initTestCase, through the document's
    // database.
    const CLitterFormStore forms(m_pDb->Doc().m_db);
    // Only the breeding animals (status E) are listed: the ancestor 5 and the young bucks, all of
    // sex 0, are absent, and false gives the fathers while true gives the mothers.
    QCOMPARE(forms.ParentTattoos(kRex, false), QStringList{"V1  111"});
    QCOMPARE(forms.ParentTattoos(kRex, true), (QStringList{"M1  211", "M2  212"}));

    // Young sharing the ears "unbek." with an older ancestor: each row is its own animal.
    const QVector<ZMLIST> rows = forms.ReportRows({{21, "", "K12", "unbek.", ""}, {22, "", "K12", "unbek.", ""},
                                                   {999, "1,0", "K12", "3099", ""}, {10, "1,0", "K12", "3011", ""}});
    // Rows come back in input order, with id 999 dropped since no animal has it; the "unbek." left
    // ear prints empty and only the first remark line is kept.
    QCOMPARE(rows.size(), 3); // the animal that is gone drops out
    QCOMPARE(rows[0].farbe, QStringLiteral("grau"));
    QCOMPARE(rows[0].bemerk, QStringLiteral("eigenes Tier"));
    QCOMPARE(rows[0].links, QString());
    QCOMPARE(rows[1].farbe, QStringLiteral("hell"));
    QCOMPARE(rows[2].links, QStringLiteral("3011"));
    QCOMPARE(rows[2].bemerk, QStringLiteral("kräftig"));

    // A breed without an abbreviation prints none (never "-1"); parents through the litter's id.
    const ZMKOPF head = forms.ReportHead(kRex, 21);
    QCOMPARE(head.rasse, QString());
    QCOMPARE(QStringList({head.ramrechts, head.ramlinks, head.ramfarbe, head.hasrechts, head.haslinks, head.hasfarbe,
                          head.wurfdatum}),
             (QStringList{"V1", "111", "blau", "M2", "212", "grau", "12.03.2010"}));
    // Parents unknown (-1) or gone: empty, never "-1".
    m_pDb->AddAnimal({{QStringLiteral("id"), 900}, {QStringLiteral("status"), QStringLiteral("J")},
                      {QStringLiteral("geschlecht"), 0}, {QStringLiteral("rechts"), QStringLiteral("Z")},
                      {QStringLiteral("links"), QStringLiteral("1")}, {QStringLiteral("rasse"), kRex},
                      {QStringLiteral("vaterid"), -1}, {QStringLiteral("mutterid"), 888}});
    // Animal 900 has no father (-1) and a mother id 888 that no animal has, so all six parent
    // fields are empty; rasse is "HO" though the animal is Rex, so the abbreviation follows the
    // breed passed in.
    const ZMKOPF orphan = forms.ReportHead(kHotot, 900);
    QCOMPARE(orphan.rasse, QStringLiteral("HO"));
    QCOMPARE(QStringList({orphan.ramrechts, orphan.ramlinks, orphan.ramfarbe, orphan.hasrechts, orphan.haslinks,
                          orphan.hasfarbe}), QStringList(6, QString()));
    // Removed again so it cannot turn up in later lists or heads.
    m_pDb->Exec(QStringLiteral("DELETE FROM Vidovuzev WHERE id=900"));
    QCOMPARE(forms.ReportHead(kRex, std::nullopt).wurfdatum, QString());

    // The parents come as the "rechts  links" texts of the parent combo boxes; their colours are
    // looked up from those animals.
    const ZMKOPF typed = forms.ReportHeadOfParents(kRex, QStringLiteral("V1  111"), QStringLiteral("M1  211"),
                                                   QStringLiteral("01.05.2010"));
    QCOMPARE(QStringList({typed.ramrechts, typed.ramfarbe, typed.haslinks, typed.hasfarbe, typed.wurfdatum}),
             (QStringList{"V1", "blau", "211", "weiss", "01.05.2010"}));

    // Built from young 10: its breed name, colour and birth date, the breeder and club mark from
    // the settings, the year passed in, and the right ear of its father and left ear of its
    // mother.
    const SCHKOPF spotted = forms.RegistrationHead(kRex, kYear, 10);
    QCOMPARE(QStringList({spotted.rasse, spotted.farbe, spotted.wurfdatum, spotted.züchter, spotted.verein,
                          spotted.zuchtjahr, spotted.ramrechts, spotted.haslinks}),
             (QStringList{kRex, "blau", "10.03.2010", "Hans Muster", "K12", kYear, "V1", "211"}));
}

void TestLitterForms::MissingInputStopsThePrint()
{
    // ui counts the dialogs and previews opened while it lives; none may open when the input is
    // missing.
    CTestReportUi ui;
    Show(EScreen::Zuchtmeldung, kRex);
    m_pReport->m_pModus[0]->click();
    // Three prints that are refused in turn: mode 0 with no litter taken, mode 1 with a father but
    // no mother (index -1), and the registration with no litter; each adds one message in this
    // order.
    m_pReport->m_pDrucken->click();
    m_pReport->m_pModus[1]->click();
    m_pReport->m_cbVater->setCurrentIndex(0);
    m_pReport->m_cbMutter->setCurrentIndex(-1);
    m_pReport->m_pDrucken->click();
    m_pReport->m_pModus[0]->click();
    Show(EScreen::Schecken, kRex);
    m_pSpotted->m_pDrucken->click();
    QCOMPARE(m_messages.shown, (QStringList{QString::fromUtf8("Bitte wählen Sie in der Jungtierliste einen Wurf aus."),
                                            QString::fromUtf8("Bitte wählen Sie Vater und Mutter aus."),
                                            QString::fromUtf8("Bitte wählen Sie in der Jungtierliste einen Wurf aus.")}));
    QCOMPARE(ui.nDialogs, 0);
}

void TestLitterForms::TypedCounts_data()
{
    QTest::addColumn<QString>("bucks");
    QTest::addColumn<QString>("does");
    QTest::addColumn<QString>("raised");
    // Index of the m_pSeitenmodus radio button; the rows show 0 leaves the right half blank and 2
    // repeats the left half there.
    QTest::addColumn<int>("pageMode");
    QTest::addColumn<bool>("choice");       // the page mode may be chosen
    QTest::addColumn<QStringList>("left");  // "gesch|farbe|rechts" of rows 1-10
    QTest::addColumn<QStringList>("right");

    QTest::newRow("3 bucks, 2 does") << "3" << "2" << "" << 0 << true
        << Typed("1,0", 3) + Typed("0,1", 2) + Blank(5) << Blank(10);
    QTest::newRow("3 bucks, 2 does, twice") << "3" << "2" << "" << 2 << true
        << Typed("1,0", 3) + Typed("0,1", 2) + Blank(5) << Typed("1,0", 3) + Typed("0,1", 2) + Blank(5);
    QTest::newRow("none, 7 raised") << "" << "" << "7" << 0 << true << Typed("", 7) + Blank(3) << Blank(10);
    // 25 young are cut to 20: ten bucks on the left, then five bucks and five does on the right,
    // and the page mode can no longer be chosen.
    QTest::newRow("15 and 10 capped at 20") << "15" << "10" << "" << 0 << false
        << Typed("1,0", 10) << Typed("1,0", 5) + Typed("0,1", 5);
    // Raised alone beyond one half fills the other half too, rather than losing young 11 and 12.
    QTest::newRow("none, 12 raised") << "" << "" << "12" << 1 << false << Typed("", 10) << Typed("", 2) + Blank(8);
}

void TestLitterForms::TypedCounts()
{
    QFETCH(QString, bucks);
    QFETCH(QString, does);
    QFETCH(QString, raised);
    QFETCH(int, pageMode);
    QFETCH(bool, choice);
    QFETCH(QStringList, left);
    QFETCH(QStringList, right);

    Show(EScreen::Zuchtmeldung, kRex);
    m_pReport->m_pModus[1]->click();
    // The page mode is chosen before the counts are typed, and its enabled state is read only
    // after all three fields are filled.
    m_pReport->m_pSeitenmodus[pageMode]->setChecked(true);
    // Index 0 is father V1 111, the tattoo expected in the printed texts; index 1 is mother M2
    // 212, following ParentTattoos' order.
    m_pReport->m_cbVater->setCurrentIndex(0);
    m_pReport->m_cbMutter->setCurrentIndex(1);
    m_pReport->m_pVereinskennzeichen->setChecked(true);
    m_pReport->m_pFarbe->setText(QStringLiteral("grau"));
    QTest::keyClicks(m_pReport->m_pAnzRammler, bucks);
    QTest::keyClicks(m_pReport->m_pAnzHaesinnen, does);
    QTest::keyClicks(m_pReport->m_pAufgezogen, raised);
    QCOMPARE(m_pReport->m_pSeitenmodus[0]->isEnabled(), choice);

    CTestReportUi ui;
    m_pReport->m_pDrucken->click();
    QCOMPARE(m_messages.shown, QStringList());
    QCOMPARE(ui.nPreviews, 1);
    // Each of the 10 table lines holds both halves: cells 0-2 are sex, colour and right ear on the
    // left, cells 6-8 the same on the right.
    const QList<QStringList> rows = ui.preview.TableRows();
    QCOMPARE(rows.size(), 10);
    QStringList printedLeft;
    QStringList printedRight;
    for (const QStringList& cells : rows) {
        printedLeft << QStringList{cells[0], cells[1], cells[2]}.join(QLatin1Char('|'));
        printedRight << QStringList{cells[6], cells[7], cells[8]}.join(QLatin1Char('|'));
    }
    QCOMPARE(printedLeft, left);
    QCOMPARE(printedRight, right);
    const QStringList texts = ui.preview.Texts();
    QVERIFY2(texts.contains(QString::fromUtf8("Tätowierung: V1  111")), qPrintable(texts.join(" | ")));
    QVERIFY(texts.contains(QString::fromUtf8("Besitzer: Hans Muster")));
    // Mode and page mode are set back for the shared report.
    m_pReport->m_pModus[0]->click();
    m_pReport->m_pSeitenmodus[0]->setChecked(true);
}

// A litter of 12 in the register: young 1-10 on the left, 11 and 12 on the right
// whatever page mode was chosen, since the choice is locked.
void TestLitterForms::LitterOf12OnBothHalves()
{
    Show(EScreen::Zuchtmeldung, kHotot);
    m_pReport->m_pModus[0]->click();
    m_pReport->m_pSeitenmodus[2]->setChecked(true);
    // Clicking the sixth young still takes the whole litter of 12, and holding more than ten young
    // disables the page mode choice.
    Click(kLitter12 + 5);
    QCOMPARE(m_pReport->m_listJungtiere->topLevelItemCount(), 12);
    QVERIFY(!m_pReport->m_pSeitenmodus[0]->isEnabled());

    CTestReportUi ui;
    m_pReport->m_pDrucken->click();
    QCOMPARE(ui.nPreviews, 1);
    const QList<QStringList> rows = ui.preview.TableRows();
    QCOMPARE(rows.size(), 10);
    QCOMPARE(rows[0], (QStringList{"1,0", "weiss", "H9", "4001", "erstes Tier", "", "0,1", "weiss", "H9", "4011", ""}));
    QCOMPARE(rows[1].mid(6), (QStringList{"0,1", "weiss", "H9", "4012", ""}));
    QCOMPARE(rows[2].mid(6), QStringList(5, QString()));
    QCOMPARE(rows[9].mid(0, 4), (QStringList{"0,1", "weiss", "H9", "4010"}));
    const QStringList texts = ui.preview.Texts();
    QVERIFY2(texts.contains(QStringLiteral("Rasse: HO")), qPrintable(texts.join(" | ")));
    QVERIFY(texts.contains(QStringLiteral("Farbe: weiss")));
    QVERIFY(texts.contains(QString::fromUtf8("Tätowierung: H2  202")));
    QVERIFY(texts.contains(QStringLiteral("Wurfdatum: 01.04.2010")));
    // Wurfstärke and aufgezogen both come from the litter text "12/12"; dead at birth stays blank.
    QVERIFY(texts.contains(QString::fromUtf8("Wurfstärke: 12     tot bei Geburt:      aufgezogen: 12")));
    m_pReport->m_pSeitenmodus[0]->setChecked(true);
}

void TestLitterForms::SpottedMarksAndRightPage()
{
    Show(EScreen::Schecken, kHotot);
    // Row 20 lies inside the litter of 14, and all 14 young are taken.
    Click(kLitter14);
    QTreeWidget* pList = m_pSpotted->m_listJungtiere;
    QCOMPARE(pList->topLevelItemCount(), 14);
    // Double clicks: empty, "gescheckt", "einfarbig", empty again.
    pList->setCurrentItem(pList->topLevelItem(0));
    // Starting empty, three toggles on the same young return column 3 to empty.
    const QStringList cycle{"gescheckt", "einfarbig", ""};
    for (const QString& mark : cycle) {
        m_pSpotted->OnToggleMark();
        QCOMPARE(pList->topLevelItem(0)->text(3), mark);
    }
    // The last young (6014) is toggled twice and so prints "einfarbig".
    pList->setCurrentItem(pList->topLevelItem(13));
    m_pSpotted->OnToggleMark();
    m_pSpotted->OnToggleMark();
    // The second father button, which the printed texts show as "einfarbig".
    m_pSpotted->m_pVater[1]->setChecked(true);

    CTestReportUi ui;
    m_pSpotted->m_pDrucken->click();
    QCOMPARE(ui.nPreviews, 1);
    const QList<QStringList> rows = ui.preview.TableRows();
    // 14 young give 13 lines: young 1-13 on the left and young 14 alone on the right's first line,
    // with its mark.
    QCOMPARE(rows.size(), 13);
    QCOMPARE(rows[0], (QStringList{"1,0", "6001", "", "erstes Tier", "", "0,1", "6014", "einfarbig", ""}));
    QCOMPARE(rows[1].mid(5), QStringList(4, QString()));
    QCOMPARE(rows[12].mid(0, 2), (QStringList{"0,1", "6013"}));
    const QStringList texts = ui.preview.Texts();
    // The parents' marks in words: the father solid, the mother spotted.
    QVERIFY2(texts.contains(QStringLiteral("Zeichnung: einfarbig")), qPrintable(texts.join(" | ")));
    QVERIFY(texts.contains(QStringLiteral("Zeichnung: gescheckt")));
    QVERIFY(texts.contains(QString::fromUtf8("Züchter: Hans Muster")));
    QVERIFY(texts.contains(QStringLiteral("Zuchtjahr: 2010")));
    // Father button set back for the shared screen.
    m_pSpotted->m_pVater[0]->setChecked(true);
}

void TestLitterForms::HalvesEndAtTheFold_data()
{
    QTest::addColumn<int>("screen");
    QTest::newRow("litter report") << int(EScreen::Zuchtmeldung);
    QTest::newRow("spotted-breed registration") << int(EScreen::Schecken);
}

// The sheet is folded or cut in the middle: no cell, frame or text may cross it, and
// each half has its own table.
void TestLitterForms::HalvesEndAtTheFold()
{
    QFETCH(int, screen);

    Show(EScreen(screen), kHotot);
    if (EScreen(screen) == EScreen::Zuchtmeldung)
        m_pReport->m_pModus[0]->click();
    Click(kLitter12);
    CTestReportUi ui;
    if (EScreen(screen) == EScreen::Zuchtmeldung)
        m_pReport->m_pDrucken->click();
    else
        m_pSpotted->m_pDrucken->click();
    QCOMPARE(m_messages.shown, QStringList());
    QCOMPARE(ui.nPreviews, 1);

    const CReportPage& page = ui.preview.Pages().at(0);
    // The fold is half the page width in mm; an item counts as crossing only when it reaches more
    // than 1e-6 past it on both sides, so edges lying on the fold are allowed.
    const double fold = page.SizeMm().width() / 2;
    QStringList crossing;
    int nLeftCells = 0;
    int nRightCells = 0;
    for (const CReportPage::Item& item : page.Items()) {
        QRectF rect;
        QString what;
        if (const auto* pBox = std::get_if<CReportPage::Box>(&item)) {
            rect = pBox->rect;
            what = QStringLiteral("box");
            // Table cells are the framed boxes below the heads of the halves.
            if (rect.top() > 70 && rect.width() < 80) {
                if (rect.right() <= fold)
                    ++nLeftCells;
                else if (rect.left() >= fold)
                    ++nRightCells;
            }
        } else if (const auto* pText = std::get_if<CReportPage::Text>(&item)) {
            // The horizontal extent of a text is taken from Left() and width rather than from its
            // rect's own left and width.
            rect = QRectF(pText->Left(), pText->rect.top(), pText->width, pText->rect.height());
            what = pText->text;
        } else {
            // Item kinds other than boxes and texts are not checked.
            continue;
        }
        if (rect.left() < fold - 1e-6 && rect.right() > fold + 1e-6)
            crossing << QStringLiteral("%1 %2-%3").arg(what).arg(rect.left()).arg(rect.right());
    }
    QVERIFY2(crossing.isEmpty(), qPrintable(crossing.join(QLatin1Char('\n'))));
    QVERIFY(nLeftCells > 0);
    QCOMPARE(nRightCells, nLeftCells);
}

void TestLitterForms::Pdf_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("words");  // in this order in the text
    QTest::addColumn<QString>("once");       // printed on one half only

    const int report = int(EScreen::Zuchtmeldung);
    const int spotted = int(EScreen::Schecken);
    // Each line of the report carries young r and r + 10.
    QTest::newRow("report, litter of 12") << report << kLitter12
        << QStringList{"Zuchtmeldung", "HO", "H1", "4001", "4011", "4002", "4012", "4003", "4010"} << "4003";
    // The litter of 4 has mother H3 303, and all four young fit on the left half, so 5001 appears
    // once.
    QTest::newRow("report, litter of 4") << report << kLitter4
        << QStringList{"Zuchtmeldung", "H3", "303", "5001", "5002", "5003", "5004"} << "5001";
    // The registration lists the litter of 12 in order on one half; 4012 printed once shows the
    // young are not repeated on the other half.
    QTest::newRow("registration, litter of 12") << spotted << kLitter12
        << QStringList{"Schecken", "Hotot", "4001", "4002", "4011", "4012"} << "4012";
    QTest::newRow("registration, litter of 4") << spotted << kLitter4
        << QStringList{"Schecken", "Hotot", "5001", "5004"} << "5004";
}

void TestLitterForms::Pdf()
{
    // Without pdftotext nothing can be read from the PDF, so the test is skipped rather than
    // failed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils are not installed");
    QFETCH(int, screen);
    QFETCH(int, row);
    QFETCH(QStringList, words);
    QFETCH(QString, once);

    Show(EScreen(screen), kHotot);
    if (EScreen(screen) == EScreen::Zuchtmeldung)
        m_pReport->m_pModus[0]->click();
    Click(row);
    QTemporaryDir dir;
    CTestReportUi ui;
    // The print goes to a PDF file in the temporary directory instead of a preview.
    ui.output = EReportOutput::Pdf;
    ui.strFile = dir.filePath(QStringLiteral("form.pdf"));
    if (EScreen(screen) == EScreen::Zuchtmeldung)
        m_pReport->m_pDrucken->click();
    else
        m_pSpotted->m_pDrucken->click();
    QCOMPARE(m_messages.shown, QStringList());
    QVERIFY(QFile::exists(ui.strFile));

    // "-" writes the text to standard output, which RunTool returns.
    const QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), ui.strFile, QStringLiteral("-")});
    int nPos = 0;
    for (const QString& word : words) {
        const int nFound = text.indexOf(word, nPos);
        QVERIFY2(nFound >= 0, qPrintable(word + " missing or out of order in:\n" + text));
        // The search resumes after the found word, so the words must appear in the listed order.
        nPos = nFound + int(word.size());
    }
    QVERIFY2(text.count(once) == 1, qPrintable(text));
    // pdftotext ends each page with a form feed, so one form feed means one page.
    QCOMPARE(text.count(QStringLiteral("\f")), 1); // one page
}

QTEST_MAIN(TestLitterForms)
#include "TestLitterForms.moc"

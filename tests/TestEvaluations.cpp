/*
 * Tests the evaluation feature of the breeding program at three levels: the point rules
 * (normalizing typed points, reading them as hundredths, computing total and grade), the
 * evaluation store over the database, and the screens that use both. These are the evaluation page
 * inside the animal sheet and the evaluation list that collects animals from the overview and
 * prints their evaluations by date. Each test gets a fresh database, overview and sheet from init,
 * and cleanup tears them down. The page is driven through its widgets, which are looked up by
 * their object ids. Dialog answers are queued in, and shown texts read back from, the test message
 * object.
 */
#include "ReportTestUi.h"
#include "TestSupport.h"

#include "kit/VidovuzevDoc.h"
#include "controls/XTabCtrl.h"
#include "db/DbError.h"
#include "records/Bewertungsliste.h"
#include "register/Bewertung.h"
#include "register/Eigenschaften.h"
#include "register/VidovuzevUebersicht.h"
#include "store/EvaluationRules.h"
#include "store/EvaluationStore.h"
#include "store/TattooRules.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

// Breed names; init registers both, and Open always selects an animal under kAlaska.
const QString kAlaska = QStringLiteral("Alaska");
const QString kWidder = QStringLiteral("Widder");

// Ids of the point fields, positions 1 to 7, and of the total.
const char* const kPointIds[] = {"1243", "1007", "1005", "1006", "1001", "1002", "1003"};

// Runs each typed text through NormalizePoints, as the page does when a point field is left, so
// rule tests see the same strings the page would pass on.
QStringList Normalized(const QStringList& typed)
{
    QStringList result;
    for (const QString& text : typed)
        result << NormalizePoints(text);
    return result;
}

// An evaluation with all columns set, so a column written to the wrong place shows.
CEvaluationRecord Evaluation(qint64 id, const QString& datum, const QString& art)
{
    // Each field gets a distinct value that depends on the position or the kind. For example,
    // position 1 holds "10,5" and "Pos 1", and position 7 holds "16,5" and "Pos 7", so two swapped
    // columns never compare equal.
    CEvaluationRecord r;
    r.id = id;
    r.datum = datum;
    r.art = art;
    r.bemerkung = QStringLiteral("Richter ") + art;
    r.preis = QStringLiteral("E");
    for (int i = 0; i < CEvaluationRecord::kPositions; ++i) {
        r.pkt[i] = QStringLiteral("%1,5").arg(10 + i);
        r.text[i] = QStringLiteral("Pos %1").arg(i + 1);
    }
    // The total is written with a point while the points use commas; PrintByDate expects it
    // printed as "95,5".
    r.gesamtpkt = QStringLiteral("95.5");
    r.prädikat = QStringLiteral("sg");
    return r;
}

// Flattens a record in a fixed order (id, date, kind, remark, prize, seven points, seven texts,
// total, grade) so QCOMPARE reports which column differs; nr is left out, so records with
// different numbers can still compare equal.
QStringList Fields(const CEvaluationRecord& r)
{
    QStringList fields{QString::number(r.id), r.datum, r.art, r.bemerkung, r.preis};
    for (const QString& pkt : r.pkt)
        fields << pkt;
    for (const QString& text : r.text)
        fields << text;
    return fields << r.gesamtpkt << r.prädikat;
}

// Leaving a field, as a click or Tab elsewhere does.
void Leave(QWidget* pField)
{
    // The event is sent straight to the field rather than moving real focus, so the page's leave
    // handling runs even when no window is shown or active.
    QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(pField, &event);
}

} // namespace

// Qt Test fixture; private slots run as test functions, and init/cleanup run around each of them.
class TestEvaluations : public QObject
{
    Q_OBJECT

private slots:
    // Builds a fresh database and screens before every test function and every data row.
    void init();
    void cleanup();

    // Rules
    void NormalizeAndRead_data();
    // Data-driven: runs once for each row added in NormalizeAndRead_data.
    void NormalizeAndRead();
    void ComputeGrade_data();
    void ComputeGrade();

    // Store
    void NumbersAndChanges();
    void EvaluationsOfAnimalsByDate();

    // Page
    void TypedPointsGiveTotalAndGrade();
    void TwoEvaluationsAddChangeDelete();
    void RefusedSavesKeepInput();
    void LoadingAnotherAsksFirst_data();
    void LoadingAnotherAsksFirst();
    void PointsMustBeNumbers();
    void TotalMustHoldPoints_data();
    void TotalMustHoldPoints();
    void ExactTotalShownAndStoredWhole();
    void FailedSaveKeepsInput();
    void DeleteWithoutDate();

    // Evaluation list
    void CollectAndRemove();
    void PrintByDate();
    void PrintPdf();
    void NothingToPrint();

private:
    // Adds an animal with the next free id and returns that id; bHaesin marks a doe.
    int AddAnimal(bool bHaesin, const QString& rechts, const QString& links, const QString& rasse = kAlaska);
    qint64 Store(const CEvaluationRecord& r);
    // Picks the animal in the sheet and shows the evaluations tab.
    void Open(int id);
    // Finds a line edit on the evaluation page by its object id; the result is null if the id is
    // absent.
    QLineEdit* Edit(const char* id) const { return m_pPage->findChild<QLineEdit*>(QString::fromLatin1(id)); }
    void Type(const char* id, const QString& text);
    // The page's list of stored evaluations, one row per evaluation, ordered by date in the tests
    // below.
    QTreeWidget* List() const { return m_pPage->findChild<QTreeWidget*>(QStringLiteral("1000")); }
    QStringList ListRow(int row) const;
    // Fills the form field by field, as a breeder types it.
    void TypeEvaluation(const QString& datum, const QString& art, const QStringList& points);
    // The overview showing the animals of a breed; the evaluation list takes its rows.
    void ShowOverview(const QString& rasse);
    // Returns the overview row whose left tattoo equals links, or -1.
    int OverviewRow(const QString& links) const;

    // Owns the test database; its Doc() is shared by the overview, the sheet and every store used
    // in a test.
    std::unique_ptr<CTestDb> m_pDb;
    // Records shown messages in shown and hands out queued answers; tests reset or compare both.
    std::unique_ptr<CTestMessages> m_pMessages;
    std::unique_ptr<CVidovuzevUebersicht> m_pOverview;
    std::unique_ptr<CEigenschaften> m_pSheet;
    // Points into the sheet, which owns the page; it is only valid while m_pSheet lives and is
    // never deleted here.
    CBewertung* m_pPage = nullptr;
    // Animal ids start at 10 in every test, so m_nNextId - 1 is always the id of the last animal
    // added.
    int m_nNextId = 10;
};

void TestEvaluations::init()
{
    // The project file is copied first; QVERIFY returns from init on failure, so the test does not
    // run on a half-built database.
    m_pDb = std::make_unique<CTestDb>();
    QVERIFY(m_pDb->CopyProject(QStringLiteral("bewertungsliste.lst")));
    m_pMessages = std::make_unique<CTestMessages>();
    m_pDb->AddBreed(QStringLiteral("Alaska"), QStringLiteral("Al"));
    m_pDb->AddBreed(QStringLiteral("Widder"), QStringLiteral("Wi"));
    // Overview and sheet work on the same document, so rows written by the store are seen by both
    // after a refresh.
    m_pOverview = std::make_unique<CVidovuzevUebersicht>(&m_pDb->Doc());
    m_pSheet = std::make_unique<CEigenschaften>(&m_pDb->Doc());
    // The sheet is linked to the overview before its first refresh, which also creates the page
    // that m_pPage then takes.
    m_pSheet->SetOverview(m_pOverview.get());
    m_pSheet->RefreshView();
    m_pPage = m_pSheet->m_pBewertung;
    // Reset here as well, because the fixture object lives across all test functions.
    m_nNextId = 10;
}

void TestEvaluations::cleanup()
{
    // Destroyed in reverse order of use: the sheet holds a pointer to the overview, and both use
    // the database's document, so each goes before what it points to.
    m_pSheet.reset();
    m_pOverview.reset();
    m_pDb.reset();
    m_pMessages.reset();
}

int TestEvaluations::AddAnimal(bool bHaesin, const QString& rechts, const QString& links, const QString& rasse)
{
    // The id is taken and advanced before the insert, so a later call never reuses it.
    const int id = m_nNextId++;
    // Row for the animal table. Status is "E", both parent ids are -1, and sortlinks is filled
    // from the same LeftTattooSortKey rule, applied to the left tattoo with an empty second
    // argument.
    m_pDb->AddAnimal({{QStringLiteral("id"), id}, {QStringLiteral("status"), QStringLiteral("E")},
                      {QStringLiteral("geschlecht"), bHaesin ? 1 : 0}, {QStringLiteral("rechts"), rechts},
                      {QStringLiteral("links"), links}, {QStringLiteral("sortlinks"), LeftTattooSortKey(links, QString())},
                      {QStringLiteral("rasse"), rasse}, {QStringLiteral("farbe"), QStringLiteral("blau")},
                      {QStringLiteral("vaterid"), -1}, {QStringLiteral("mutterid"), -1}});
    return id;
}

qint64 TestEvaluations::Store(const CEvaluationRecord& r)
{
    // A store built for the single insert; the return value is the evaluation number the store
    // assigned.
    return CEvaluationStore(m_pDb->Doc().m_db).Insert(r);
}

void TestEvaluations::Open(int id)
{
    // The sheet selects an animal by id and both tattoos, so they are read back from the animal
    // table first.
    const QString rechts = m_pDb->Text(QStringLiteral("SELECT rechts FROM Vidovuzev WHERE id=?"), {id});
    const QString links = m_pDb->Text(QStringLiteral("SELECT links FROM Vidovuzev WHERE id=?"), {id});
    m_pSheet->SelectAnimal(id, rechts, links, kAlaska, EListMode::Elterntiere);
    // Tab index 2 is the evaluations tab; processEvents lets the tab change be handled before
    // anything is checked, and the compare makes sure the switch took effect.
    m_pSheet->m_pTab->setCurrentIndex(2);
    QCoreApplication::processEvents();
    QCOMPARE(m_pSheet->m_pTab->currentIndex(), 2);
}

void TestEvaluations::Type(const char* id, const QString& text)
{
    QLineEdit* pEdit = Edit(id);
    // Fails with the id in the message when no such field exists, instead of crashing on a null
    // pointer.
    QVERIFY2(pEdit, id);
    pEdit->setText(text);
    // Leaving the field is what triggers normalization, checking and the new total, so setText
    // alone would not be enough.
    Leave(pEdit);
}

QStringList TestEvaluations::ListRow(int row) const
{
    QStringList texts;
    // A row past the end gives a null item and so an empty list; otherwise the first four columns
    // come back: date, kind, total and grade abbreviation.
    const QTreeWidgetItem* pItem = List()->topLevelItem(row);
    for (int c = 0; pItem && c < 4; ++c)
        texts << pItem->text(c);
    return texts;
}

void TestEvaluations::TypeEvaluation(const QString& datum, const QString& art, const QStringList& points)
{
    // The date is typed and left like the points; the kind is only set as the combo's edit text,
    // with no leave event.
    Type("1207", datum);
    m_pPage->findChild<QComboBox*>(QStringLiteral("1009"))->setEditText(art);
    // Points are typed in position order and each one is left at once, so the total is recomputed
    // after every field. A shorter list, as in DeleteWithoutDate, leaves the later positions
    // untouched.
    for (int i = 0; i < points.size(); ++i)
        Type(kPointIds[i], points[i]);
}

void TestEvaluations::ShowOverview(const QString& rasse)
{
    // Refreshed first so animals added in the test appear, then switched to the breeding animals
    // of the given breed.
    m_pOverview->RefreshView();
    m_pOverview->ShowList(EListMode::Elterntiere, rasse);
    QCOMPARE(m_pOverview->Breed(), rasse);
}

int TestEvaluations::OverviewRow(const QString& links) const
{
    const QVector<UEBERSICHTZEILE>& rows = m_pOverview->Rows();
    for (int i = 0; i < rows.size(); ++i) {
        // Column 2 holds the left tattoo; the separator between bucks and does has an empty one,
        // which is how CollectAndRemove finds it.
        if (rows[i].cols[2] == links)
            return i;
    }
    return -1;
}

// ---- Rules ----

void TestEvaluations::NormalizeAndRead_data()
{
    // Each row gives a typed text, what NormalizePoints makes of it, that result read in
    // hundredths, and whether IsPointsNumber accepts it.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("normalized");
    QTest::addColumn<int>("hundredths");
    QTest::addColumn<bool>("number");

    QTest::newRow("comma") << "9,5" << "9,5" << 950 << true;
    QTest::newRow("point") << "9.5" << "9,5" << 950 << true;
    QTest::newRow("empty") << "" << "" << 0 << false;
    QTest::newRow("no number") << "abc" << "abc" << 0 << false;
    // One or two digits gain ",0" while three digits stay as typed, as the next rows show.
    QTest::newRow("one digit") << "9" << "9,0" << 900 << true;
    QTest::newRow("two digits") << "19" << "19,0" << 1900 << true;
    QTest::newRow("three digits stay") << "100" << "100" << 10000 << true;
    QTest::newRow("hundredths exact") << "4.95" << "4,95" << 495 << true;
    QTest::newRow("hundredths small") << "9,02" << "9,02" << 902 << true;
    // 9.255 points is 925.5 hundredths; the row expects the tie to read as 926.
    QTest::newRow("third decimal, a tie") << "9,255" << "9,255" << 926 << true;
    // Text after the number still reads as 800 hundredths but is not accepted as a points number.
    QTest::newRow("trailing text") << "8 x" << "8 x" << 800 << false;
    QTest::newRow("comma alone") << "," << ",,0" << 0 << false;
}

void TestEvaluations::NormalizeAndRead()
{
    QFETCH(QString, typed);
    QFETCH(QString, normalized);
    QFETCH(int, hundredths);
    QFETCH(bool, number);
    // The second and third checks read the normalized text, not the typed one, as the page does
    // after leaving a field.
    QCOMPARE(NormalizePoints(typed), normalized);
    QCOMPARE(PointsInHundredths(normalized), hundredths);
    QCOMPARE(IsPointsNumber(normalized), number);
}

void TestEvaluations::ComputeGrade_data()
{
    // Seven positions as typed, plus an optional typed total. The expected results are whether the
    // result counts as changed, the total text, the grade's full text and its abbreviation.
    QTest::addColumn<QStringList>("points"); // as typed; each field is left before the grade
    QTest::addColumn<QString>("typedTotal");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("abbreviation");

    const QString none;
    // 9.5 + 20 + 20 + 15 + 10 + 10 + 5 = 89.5, below the lowest grade band, so both texts are
    // "nb".
    QTest::newRow("89.5") << QStringList{"9,5", "20", "20", "15", "10", "10", "5"} << none << true << "89.5"
                          << "nb" << "nb";
    QTest::newRow("90") << QStringList{"10", "20", "20", "15", "10", "10", "5"} << none << true << "90.0"
                        << "befriedigend" << "b";
    QTest::newRow("92") << QStringList{"10", "20", "20", "15", "12", "10", "5"} << none << true << "92.0" << "gut"
                        << "g";
    // Points with commas and points with decimal points mix freely: 10 + 19.5 + 18 + 14.5 + 14 +
    // 13 + 5 = 94.0.
    QTest::newRow("94, typed mixed") << QStringList{"10", "19.5", "18", "14,5", "14", "13", "5"} << none << true
                                     << "94.0" << "sehr gut" << "sg";
    QTest::newRow("96") << QStringList{"10", "20", "20", "15", "13", "13", "5"} << none << true << "96.0"
                        << "sehr gut" << "sg";
    // Added as doubles these tenths make 96.00000000000001, past the "sehr gut" range.
    QTest::newRow("96 of tenths") << QStringList{"9,6", "19,6", "19,6", "14,4", "14,4", "14,2", "4,2"} << none
                                  << true << "96.0" << "sehr gut" << "sg";
    // The rows around it expect "sehr gut" for 96.0 and "hervorragend" from 96.5, and no grade for
    // 96.2 in between.
    QTest::newRow("96.2, no grade") << QStringList{"10", "20", "20", "15", "13", "13,2", "5"} << none << true
                                    << "96.2" << "" << "";
    QTest::newRow("96.5") << QStringList{"10", "20", "20", "15", "13", "13,5", "5"} << none << true << "96.5"
                          << "hervorragend" << "hv";
    QTest::newRow("97") << QStringList{"10", "20", "20", "15", "14", "13", "5"} << none << true << "97.0"
                        << QString::fromUtf8("vorzüglich") << "v";
    // A total of 100 is shown without decimals, while 90.0, 94.0 and 97.0 keep one.
    QTest::newRow("100") << QStringList{"10", "20", "20", "15", "15", "15", "5"} << none << true << "100"
                         << QString::fromUtf8("vorzüglich") << "v";
    // Positions adding to 100.5 still show "100" as total, with no grade.
    QTest::newRow("100.5, no grade") << QStringList{"10", "20", "20", "15", "15", "15", "5,5"} << none << true
                                     << "100" << "" << "";
    // Points count as typed: a rounded 4,95 would make 90.0 and "befriedigend".
    QTest::newRow("89.95") << QStringList{"10", "20", "20", "15", "15", "4,95", "5"} << none << true << "89.95"
                           << "nb" << "nb";
    // 9.02 + 20 + 20 + 15 + 14 + 13 + 5 = 96.02, just above 96, so it falls into the gap without a
    // grade.
    QTest::newRow("96.02, no grade") << QStringList{"9,02", "20", "20", "15", "14", "13", "5"} << none << true
                                     << "96.02" << "" << "";
    QTest::newRow("95.25") << QStringList{"9,25", "20", "20", "15", "13", "13", "5"} << none << true << "95.25"
                           << "sehr gut" << "sg";
    // With all seven positions filled, the sum of 90.0 wins over a typed 95, and the grade follows
    // the sum.
    QTest::newRow("typed total over points") << QStringList{"10", "20", "20", "15", "10", "10", "5"} << "95" << true
                                             << "90.0" << "befriedigend" << "b";

    // The third position is empty, so no sum can be formed and the typed total is graded on its
    // own scale.
    const QStringList open{"10", "20", "", "15", "10", "10", "5"};
    // A typed 8 is normalized to "8,0" and graded "sehr gut"; 6/5 keeps its slash form and is
    // graded "gut".
    QTest::newRow("typed 8") << open << "8" << true << "8,0" << "sehr gut" << "sg";
    QTest::newRow("typed 6/5") << open << "6/5" << true << "6/5" << "gut" << "g";
    QTest::newRow("typed 4") << open << "4" << true << "4,0" << "befriedigend" << "b";
    // A typed 95 with a position open gives no grade and is the one row here that expects bChanged
    // false.
    QTest::newRow("typed 95") << open << "95" << false << "95,0" << "" << "";
    // 7/5 keeps its form and counts as changed, but gets no grade.
    QTest::newRow("typed 7/5") << open << "7/5" << true << "7/5" << "" << "";
}

void TestEvaluations::ComputeGrade()
{
    QFETCH(QStringList, points);
    QFETCH(QString, typedTotal);
    QFETCH(bool, changed);
    QFETCH(QString, total);
    QFETCH(QString, text);
    QFETCH(QString, abbreviation);
    // Both the points and the typed total are normalized first, as the page does, and the global
    // ComputeGrade is called rather than the slot of the same name.
    const CGradeResult grade = ::ComputeGrade(Normalized(points), NormalizePoints(typedTotal));
    QCOMPARE(grade.bChanged, changed);
    QCOMPARE(grade.total, total);
    QCOMPARE(grade.text, text);
    QCOMPARE(grade.abbreviation, abbreviation);
}

// ---- Store ----

void TestEvaluations::NumbersAndChanges()
{
    const int a = AddAnimal(false, QStringLiteral("K12"), QStringLiteral("101"));
    const int b = AddAnimal(true, QStringLiteral("K12"), QStringLiteral("102"));
    CEvaluationStore store(m_pDb->Doc().m_db);

    // The first evaluation in an empty table gets number 1.
    QCOMPARE(store.Insert(Evaluation(a, QStringLiteral("01.05.2010"), QStringLiteral("Kreisschau"))), qint64(1));
    // Numbers run over the whole table, not per animal.
    m_pDb->Exec(QStringLiteral("UPDATE Bewertungen SET nr=7"));
    // With every number set to 7, the next insert gets 8, one past the table's highest, whichever
    // animal it belongs to.
    const qint64 nr = store.Insert(Evaluation(b, QStringLiteral("15.03.2010"), QStringLiteral("Ortsschau")));
    QCOMPARE(nr, qint64(8));

    // FindNr matches animal and date together; the same date on another animal finds nothing.
    QCOMPARE(store.FindNr(b, QStringLiteral("15.03.2010")), std::optional<qint64>(8));
    QCOMPARE(store.FindNr(a, QStringLiteral("15.03.2010")), std::optional<qint64>());
    CEvaluationRecord changed = Evaluation(b, QStringLiteral("16.03.2010"), QStringLiteral("Landesschau"));
    // Update finds the row by nr, so the same number with a new date, kind and seventh point
    // changes that one row in place.
    changed.nr = nr;
    changed.pkt[6] = QStringLiteral("4,5");
    store.Update(changed);
    // Get returns something that is dereferenced, so a missing number here would fail the test,
    // not skip the compare.
    QCOMPARE(Fields(*store.Get(nr)), Fields(changed));
    QCOMPARE(store.ForAnimal(b).size(), 1);

    // A change of an evaluation that is gone is no silent success.
    changed.nr = 99;
    QVERIFY_THROWS_EXCEPTION(CDbError, store.Update(changed));

    // Deleting by animal and date reports one row removed and leaves the other animal's evaluation
    // alone.
    QCOMPARE(store.DeleteOfDate(b, QStringLiteral("16.03.2010")), 1);
    QCOMPARE(store.ForAnimal(b).size(), 0);
    QCOMPARE(store.ForAnimal(a).size(), 1);
}

void TestEvaluations::EvaluationsOfAnimalsByDate()
{
    const int a = AddAnimal(false, QStringLiteral("K12"), QStringLiteral("101"));
    const int b = AddAnimal(true, QStringLiteral("K12"), QStringLiteral("102"));
    const int c = AddAnimal(false, QStringLiteral("K12"), QStringLiteral("103"));
    Store(Evaluation(a, QStringLiteral("01.05.2010"), QStringLiteral("a2")));
    Store(Evaluation(b, QStringLiteral("20.03.2010"), QStringLiteral("b1")));
    Store(Evaluation(a, QStringLiteral("15.03.2010"), QStringLiteral("a1")));
    Store(Evaluation(c, QStringLiteral("02.01.2011"), QStringLiteral("c1")));
    // Stored out of order on purpose, mixing animals and years, so the order seen below can only
    // come from sorting by date.
    Store(Evaluation(b, QStringLiteral("03.01.2009"), QStringLiteral("b0")));

    // By date, whichever animal came first; an animal twice counts once, an unknown id
    // gives nothing.
    const QVector<CEvaluationOfAnimal> rows = CEvaluationStore(m_pDb->Doc().m_db).ForAnimals({b, a, -1, b});
    // The evaluation kind names each stored row, so the kinds in the result show the order.
    QStringList kinds;
    for (const CEvaluationOfAnimal& row : rows)
        kinds << row.evaluation.art;
    // b's oldest comes first; b and a interleave by date, b counts once though named twice, and c,
    // never asked for, is absent.
    QCOMPARE(kinds, (QStringList{"b0", "a1", "b1", "a2"}));
    // Each result row also carries the animal's sex, left tattoo and breed, read with it.
    QCOMPARE(rows[0].bHaesin, true);
    QCOMPARE(rows[0].links, QStringLiteral("102"));
    QCOMPARE(rows[1].bHaesin, false);
    QCOMPARE(rows[1].rasse, kAlaska);
    // An empty id list gives an empty result.
    QCOMPARE(CEvaluationStore(m_pDb->Doc().m_db).ForAnimals({}).size(), 0);
}

// ---- Page ----

void TestEvaluations::TypedPointsGiveTotalAndGrade()
{
    const int id = AddAnimal(false, QStringLiteral("K12"), QStringLiteral("101"));
    Open(id);
    // The date is typed short and the points in mixed forms; the page normalizes each on leaving.
    TypeEvaluation(QStringLiteral("1.5.10"), QStringLiteral("Kreisschau"),
                   {"10", "19.5", "18", "14,5", "14", "13", "5"});
    // The short date is shown expanded to two-digit day and month and a four-digit year.
    QCOMPARE(Edit("1207")->text(), QStringLiteral("01.05.2010"));
    QStringList shown;
    for (const char* pointId : kPointIds)
        shown << Edit(pointId)->text();
    // Points are shown with a comma and at least one decimal; the total uses a point.
    QCOMPARE(shown, (QStringList{"10,0", "19,5", "18,0", "14,5", "14,0", "13,0", "5,0"}));
    QCOMPARE(Edit("1004")->text(), QStringLiteral("94.0"));
    QLabel* pGrade = m_pPage->findChild<QLabel*>(QStringLiteral("1008"));
    QCOMPARE(pGrade->text(), QStringLiteral("sehr gut"));
    // The page keeps the grade's abbreviation in m_strPraedikat, while the label shows the full
    // text.
    QCOMPARE(m_pPage->m_strPraedikat, QStringLiteral("sg"));

    // With all points filled a typed total gives way to the computed one.
    Type("1004", QStringLiteral("80"));
    // All seven points are filled, so the typed 80 is replaced by the sum 94.0 as soon as the
    // field is left.
    QCOMPARE(Edit("1004")->text(), QStringLiteral("94.0"));
    // A point moving the total into the gap above 96 leaves no grade, shown or stored.
    Type("1002", QStringLiteral("15,2"));
    QCOMPARE(Edit("1004")->text(), QStringLiteral("96.2"));
    QCOMPARE(pGrade->text(), QString());
    QCOMPARE(m_pPage->m_strPraedikat, QString());
    // Emptying a point leaves total and grade as they are.
    Type("1002", QStringLiteral("13"));
    // Position 6 goes back to 13 first (total 94.0), then position 7 is emptied; with a position
    // open the total and grade stay at their last values.
    Type("1003", QString());
    QCOMPARE(Edit("1004")->text(), QStringLiteral("94.0"));
    QCOMPARE(pGrade->text(), QStringLiteral("sehr gut"));
}

void TestEvaluations::TwoEvaluationsAddChangeDelete()
{
    const int id = AddAnimal(false, QStringLiteral("K12"), QStringLiteral("101"));
    const int other = AddAnimal(true, QStringLiteral("K12"), QStringLiteral("102"));
    // The other animal's evaluation is stored first and gets number 1, so this animal's numbers
    // start at 2.
    Store(Evaluation(other, QStringLiteral("01.01.2010"), QStringLiteral("Ortsschau")));
    Open(id);
    auto* pAdd = m_pPage->findChild<QPushButton*>(QStringLiteral("1233"));
    auto* pDelete = m_pPage->findChild<QPushButton*>(QStringLiteral("1189"));

    // 10 + 20 + 20 + 15 + 13 + 13 + 5 = 96.0 and "sg"; the remark field is then set directly, with
    // no leave event.
    TypeEvaluation(QStringLiteral("01.05.2010"), QStringLiteral("Landesschau"), {"10", "20", "20", "15", "13", "13", "5"});
    Edit("1031")->setText(QStringLiteral("Richter Meier"));
    pAdd->click();
    // 9 + 19 + 18 + 14 + 14 + 13 + 4 = 91.0, which the list shows as "b".
    TypeEvaluation(QStringLiteral("15.03.2010"), QStringLiteral("Kreisschau"), {"9", "19", "18", "14", "14", "13", "4"});
    pAdd->click();
    QCOMPARE(m_pMessages->shown, QStringList());
    // The list is ordered by date, so the March evaluation, added second, is row 0.
    QCOMPARE(List()->topLevelItemCount(), 2);
    QCOMPARE(ListRow(0), (QStringList{"15.03.2010", "Kreisschau", "91.0", "b"}));
    QCOMPARE(ListRow(1), (QStringList{"01.05.2010", "Landesschau", "96.0", "sg"}));
    // A successful add clears the form, which is why the next evaluation can be typed straight
    // away.
    QCOMPARE(Edit("1207")->text(), QString());
    // Numbers so far are 1 for the other animal, 2 for May and 3 for March.
    QCOMPARE(m_pDb->Int(QStringLiteral("SELECT max(nr) FROM Bewertungen")), 3);
    // Kept to show after the later steps that the March row was never touched.
    const CEvaluationRecord march = *CEvaluationStore(m_pDb->Doc().m_db).Get(3);

    // The May evaluation loaded and saved under a new date is the template of a second one;
    // the first stays.
    List()->setCurrentItem(List()->topLevelItem(1));
    // OnClickList is called directly because setting the current item alone does not load the
    // form.
    m_pPage->OnClickList();
    QCOMPARE(Edit("1031")->text(), QStringLiteral("Richter Meier"));
    QCOMPARE(Edit("1004")->text(), QStringLiteral("96.0"));
    Type("1207", QStringLiteral("02.05.2010"));
    // Position 7 becomes 5.5, raising the total to 96.5, graded "hv".
    Type("1003", QStringLiteral("5,5"));
    pAdd->click();
    QCOMPARE(List()->topLevelItemCount(), 3);
    QCOMPARE(ListRow(1), (QStringList{"01.05.2010", "Landesschau", "96.0", "sg"}));
    QCOMPARE(ListRow(2), (QStringList{"02.05.2010", "Landesschau", "96.5", "hv"}));
    // The May row keeps number 2; saving the form under a new date inserted a fourth evaluation
    // instead of moving the loaded one.
    QCOMPARE(m_pDb->Int(QStringLiteral("SELECT nr FROM Bewertungen WHERE id=? AND datum='2010-05-01'"), {id}), 2);
    QCOMPARE(m_pDb->Int(QStringLiteral("SELECT nr FROM Bewertungen WHERE id=? AND datum='2010-05-02'"), {id}), 4);

    // Saved under its own date, the loaded evaluation changes and keeps its number.
    List()->setCurrentItem(List()->topLevelItem(2));
    m_pPage->OnClickList();
    // Position 7 back to 5 gives 96.0 and "sg"; the date is unchanged, so the add updates
    // evaluation 4 in place.
    Type("1003", QStringLiteral("5"));
    pAdd->click();
    QCOMPARE(List()->topLevelItemCount(), 3);
    QCOMPARE(ListRow(2), (QStringList{"02.05.2010", "Landesschau", "96.0", "sg"}));
    QCOMPARE(m_pDb->Int(QStringLiteral("SELECT nr FROM Bewertungen WHERE id=? AND datum='2010-05-02'"), {id}), 4);

    // Delete it, first answered No.
    List()->setCurrentItem(List()->topLevelItem(2));
    m_pPage->OnClickList();
    // 0 is the answer No, as the legend in LoadingAnotherAsksFirst_data gives it.
    m_pMessages->answers = {0};
    pDelete->click();
    QCOMPARE(m_pMessages->shown,
             QStringList{QString::fromUtf8("Möchten Sie die Bewertung vom \"02.05.2010\" wirklich löschen?")});
    QCOMPARE(List()->topLevelItemCount(), 3);
    // After a delete refused with No the list keeps three rows and the form is still cleared.
    QCOMPARE(Edit("1207")->text(), QString());
    List()->setCurrentItem(List()->topLevelItem(2));
    m_pPage->OnClickList();
    // With no answer queued this time, the second delete goes through.
    pDelete->click();
    QCOMPARE(List()->topLevelItemCount(), 2);

    // Another animal, then back: the March evaluation is as it was stored.
    Open(other);
    // The other animal's total "95.5" is shown exactly as stored by Evaluation, point included.
    QCOMPARE(ListRow(0), (QStringList{"01.01.2010", "Ortsschau", "95.5", "sg"}));
    Open(id);
    QCOMPARE(List()->topLevelItemCount(), 2);
    QCOMPARE(ListRow(0), (QStringList{"15.03.2010", "Kreisschau", "91.0", "b"}));
    QCOMPARE(Fields(*CEvaluationStore(m_pDb->Doc().m_db).Get(3)), Fields(march));
    // The point typed as "9" was stored normalized as "9,0".
    QCOMPARE(march.pkt[0], QStringLiteral("9,0"));
    // Three rows remain: the other animal's, March and May.
    QCOMPARE(m_pDb->Int(QStringLiteral("SELECT count(*) FROM Bewertungen")), 3);
}

void TestEvaluations::RefusedSavesKeepInput()
{
    const int id = AddAnimal(false, QStringLiteral("K12"), QStringLiteral("101"));
    Store(Evaluation(id, QStringLiteral("01.05.2010"), QStringLiteral("Ortsschau")));
    Store(Evaluation(id, QStringLiteral("15.03.2010"), QStringLiteral("Kreisschau")));
    Open(id);

    // No kind of show: the message, nothing written.
    TypeEvaluation(QStringLiteral("01.06.2010"), QString(), {"10", "20", "20", "15", "13", "13", "5"});
    QVERIFY(!m_pPage->OnAdd());
    QCOMPARE(m_pMessages->shown,
             QStringList{QStringLiteral("Bitte geben Sie Datum, Ausstellungsart und Gesamtpunktzahl ein!")});
    QCOMPARE(m_pDb->Int(QStringLiteral("SELECT count(*) FROM Bewertungen")), 2);
    // The refused add leaves the typed form in place, total included.
    QCOMPARE(Edit("1004")->text(), QStringLiteral("96.0"));

    // Saved onto the date of another evaluation, the form changes that one; the loaded
    // evaluation stays as it is. The refused input is given up for it.
    m_pMessages->shown.clear();
    // Loading another row with refused input still in the form asks first; 0 answers No, which
    // drops that input.
    m_pMessages->answers = {0};
    List()->setCurrentItem(List()->topLevelItem(0));
    m_pPage->OnClickList();
    // The loaded March evaluation gets May's date, so the add updates the May row with March's
    // content.
    Type("1207", QStringLiteral("01.05.2010"));
    QVERIFY(m_pPage->OnAdd());
    // The only message is the question asked while loading; the add itself shows nothing.
    QCOMPARE(m_pMessages->shown, QStringList{QString::fromUtf8("Die Änderungen wurden nicht gespeichert. Jetzt speichern?")});
    QCOMPARE(m_pDb->Int(QStringLiteral("SELECT count(*) FROM Bewertungen")), 2);
    // The March row remains and the May row now holds March's kind, so the count stays at two.
    QCOMPARE(m_pDb->Text(QStringLiteral("SELECT art FROM Bewertungen WHERE datum='2010-03-15'")),
             QStringLiteral("Kreisschau"));
    QCOMPARE(m_pDb->Text(QStringLiteral("SELECT art FROM Bewertungen WHERE datum='2010-05-01'")),
             QStringLiteral("Kreisschau"));

    // Loaded without seven points, the stored grade shows and is stored back unchanged.
    m_pDb->Exec(QStringLiteral("UPDATE Bewertungen SET pkt3='', gesamtpkt='95,0', "
                               "prädikat='hv' WHERE datum='2010-05-01'"));
    // Reloaded so the list and the loaded data come from the changed row.
    m_pPage->LoadEvaluations();
    List()->setCurrentItem(List()->topLevelItem(1));
    m_pPage->OnClickList();
    // With only six points no sum is formed, so the stored grade is shown as it is, not
    // recomputed.
    QCOMPARE(m_pPage->findChild<QLabel*>(QStringLiteral("1008"))->text(), QStringLiteral("hv"));
    QVERIFY(m_pPage->OnAdd());
    QCOMPARE(m_pDb->Text(QString::fromUtf8("SELECT prädikat FROM Bewertungen WHERE datum='2010-05-01'")),
             QStringLiteral("hv"));
}

void TestEvaluations::LoadingAnotherAsksFirst_data()
{
    QTest::addColumn<bool>("bTyped");
    // The answer queued for the question asked when another row is loaded over a typed change.
    QTest::addColumn<int>("answer");           // 1 Ja, 0 Nein, -1 Abbrechen
    QTest::addColumn<QString>("storedRemark"); // of the evaluation typed in
    QTest::addColumn<QString>("shownRemark");  // in the form afterwards
    QTest::addColumn<int>("currentRow");
    const QString kept = QStringLiteral("Richter Ortsschau");
    const QString other = QStringLiteral("Richter Kreisschau");
    const QString typed = QStringLiteral("Richter Meier");
    // Nothing typed means no question is asked; the queued answer is left unused.
    QTest::newRow("nothing typed") << false << 1 << kept << other << 0;
    QTest::newRow("Ja stores, then loads") << true << 1 << typed << other << 0;
    QTest::newRow("Nein drops, then loads") << true << 0 << kept << other << 0;
    // Abbrechen keeps the typed remark in the form, leaves May loaded and puts the list's current
    // and selected row back on row 1.
    QTest::newRow("Abbrechen keeps input and row") << true << -1 << kept << typed << 1;
}

void TestEvaluations::LoadingAnotherAsksFirst()
{
    QFETCH(bool, bTyped);
    QFETCH(int, answer);
    QFETCH(QString, storedRemark);
    QFETCH(QString, shownRemark);
    QFETCH(int, currentRow);
    const int id = AddAnimal(false, QStringLiteral("K12"), QStringLiteral("101"));
    Store(Evaluation(id, QStringLiteral("01.05.2010"), QStringLiteral("Ortsschau")));
    Store(Evaluation(id, QStringLiteral("15.03.2010"), QStringLiteral("Kreisschau")));
    Open(id);
    List()->setCurrentItem(List()->topLevelItem(1));
    // May is row 1 because the list is ordered by date and March comes first.
    m_pPage->OnClickList();
    QCOMPARE(Edit("1207")->text(), QStringLiteral("01.05.2010"));
    if (bTyped)
        Edit("1031")->setText(QStringLiteral("Richter Meier"));

    m_pMessages->answers = {answer};
    List()->setCurrentItem(List()->topLevelItem(0));
    m_pPage->OnClickList();
    QCOMPARE(m_pMessages->shown.size(), bTyped ? 1 : 0);
    QCOMPARE(m_pDb->Text(QStringLiteral("SELECT bemerkung FROM Bewertungen WHERE datum='2010-05-01'")), storedRemark);
    QCOMPARE(Edit("1031")->text(), shownRemark);
    // The date field shows which evaluation is loaded: March after loading row 0, May when the
    // load was cancelled.
    QCOMPARE(Edit("1207")->text(), QString::fromLatin1(currentRow == 0 ? "15.03.2010" : "01.05.2010"));
    QCOMPARE(List()->indexOfTopLevelItem(List()->currentItem()), currentRow);
    // The selection is checked as well as the current item, since after a cancel both must point
    // to the row still loaded.
    QCOMPARE(List()->selectedItems(), QList<QTreeWidgetItem*>{List()->topLevelItem(currentRow)});
}

void TestEvaluations::PointsMustBeNumbers()
{
    const int id = AddAnimal(false, QStringLiteral("K12"), QStringLiteral("101"));
    Open(id);
    TypeEvaluation(QStringLiteral("01.05.2010"), QStringLiteral("Kreisschau"), {"10", "20", "20", "15", "13", "13", "5"});
    // 10 + 20 + 20 + 15 + 13 + 13 + 5 = 96.0.
    QCOMPARE(Edit("1004")->text(), QStringLiteral("96.0"));

    // Letters are refused on leaving and stay for correcting; total and grade stay.
    Type("1243", QStringLiteral("abc"));
    QCOMPARE(m_pMessages->shown.size(), 1);
    QVERIFY2(m_pMessages->shown[0].contains(QStringLiteral("keine Punktzahl")), qPrintable(m_pMessages->shown[0]));
    QCOMPARE(Edit("1243")->text(), QStringLiteral("abc"));
    // The refused text is not replaced, so the total keeps the 96.0 from before.
    QCOMPARE(Edit("1004")->text(), QStringLiteral("96.0"));

    // Nor can it be saved.
    QVERIFY(!m_pPage->OnAdd());
    QCOMPARE(m_pMessages->shown.size(), 2);
    QCOMPARE(m_pDb->Int(QStringLiteral("SELECT count(*) FROM Bewertungen")), 0);
    QCOMPARE(Edit("1243")->text(), QStringLiteral("abc"));

    Type("1243", QStringLiteral("9.5"));
    QCOMPARE(m_pMessages->shown.size(), 2);
    // 96 - 10 + 9.5 = 95.5, with no new message now that the point is a number.
    QCOMPARE(Edit("1004")->text(), QStringLiteral("95.5"));
    QVERIFY(m_pPage->OnAdd());
}

void TestEvaluations::TotalMustHoldPoints_data()
{
    QTest::addColumn<QString>("typed");
    // An empty expected value marks a row whose typed total is refused.
    QTest::addColumn<QString>("stored"); // empty: refused on leaving and on saving
    QTest::newRow("letters") << "abc" << "";
    QTest::newRow("number with letters") << "95 P" << "";
    // "6/" lacks the second grade and is refused, while "6/5" is kept as typed.
    QTest::newRow("half a grade") << "6/" << "";
    QTest::newRow("grade with a slash") << "6/5" << "6/5";
    // Accepted totals are stored normalized, with a comma and one decimal.
    QTest::newRow("whole number") << "95" << "95,0";
    QTest::newRow("decimal point") << "95.5" << "95,5";
}

// With a position left open the typed total is kept, so it must hold points as the positions do.
void TestEvaluations::TotalMustHoldPoints()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    const int id = AddAnimal(false, QStringLiteral("K12"), QStringLiteral("101"));
    Open(id);
    // The third position is empty, so the typed total is kept and not replaced by a sum.
    TypeEvaluation(QStringLiteral("01.05.2010"), QStringLiteral("Kreisschau"), {"10", "20", "", "15", "10", "10", "5"});
    Type("1004", typed);
    if (stored.isEmpty()) {
        // The same message appears on leaving and again on the refused add, with the typed text
        // quoted.
        const QString message = QString::fromUtf8("„%1“ ist keine Gesamtpunktzahl. Bitte geben Sie die Gesamtpunkte als "
                                                  "Zahl ein, z. B. 95,5 oder 6/5.")
                                    .arg(typed);
        QCOMPARE(m_pMessages->shown, QStringList{message});
        QCOMPARE(Edit("1004")->text(), typed);
        QVERIFY(!m_pPage->OnAdd());
        QCOMPARE(m_pMessages->shown, (QStringList{message, message}));
        QCOMPARE(m_pDb->Int(QStringLiteral("SELECT count(*) FROM Bewertungen")), 0);
        // The refused text stays in the field for correcting after both checks.
        QCOMPARE(Edit("1004")->text(), typed);
    } else {
        QCOMPARE(m_pMessages->shown, QStringList());
        QVERIFY(m_pPage->OnAdd());
        QCOMPARE(m_pDb->Text(QStringLiteral("SELECT gesamtpkt FROM Bewertungen")), stored);
    }
}

void TestEvaluations::ExactTotalShownAndStoredWhole()
{
    const int id = AddAnimal(false, QStringLiteral("K12"), QStringLiteral("101"));
    Open(id);
    TypeEvaluation(QStringLiteral("01.05.2010"), QStringLiteral("Kreisschau"), {"10", "20", "20", "15", "15", "4,95", "5"});
    // 10 + 20 + 20 + 15 + 15 + 4.95 + 5 = 89.95, shown with both decimals and not rounded up to
    // 90.0, which would give "befriedigend".
    QCOMPARE(Edit("1004")->text(), QStringLiteral("89.95"));
    QCOMPARE(m_pPage->findChild<QLabel*>(QStringLiteral("1008"))->text(), QStringLiteral("nb"));
    QVERIFY(m_pPage->OnAdd());
    // The total is stored with its point and full precision, and the grade as abbreviation.
    QCOMPARE(m_pDb->Text(QStringLiteral("SELECT gesamtpkt FROM Bewertungen")), QStringLiteral("89.95"));
    QCOMPARE(m_pDb->Text(QString::fromUtf8("SELECT prädikat FROM Bewertungen")), QStringLiteral("nb"));
}

void TestEvaluations::FailedSaveKeepsInput()
{
    const int id = AddAnimal(false, QStringLiteral("K12"), QStringLiteral("101"));
    Store(Evaluation(id, QStringLiteral("01.05.2010"), QStringLiteral("Ortsschau")));
    // The trigger aborts every insert into the evaluation table, so the page's add fails inside
    // the database.
    m_pDb->Exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Bewertungen "
                               "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
    Open(id);
    TypeEvaluation(QStringLiteral("15.03.2010"), QStringLiteral("Kreisschau"), {"10", "20", "20", "15", "13", "13", "5"});
    // OnAdd reports the failure instead of clearing the form.
    QVERIFY(!m_pPage->OnAdd());
    QCOMPARE(m_pMessages->shown.size(), 1);
    QVERIFY2(m_pMessages->shown[0].startsWith(QStringLiteral("Die Bewertung wurde nicht gespeichert")),
             qPrintable(m_pMessages->shown[0]));
    // Date and total are kept for a retry after the failed save.
    QCOMPARE(Edit("1207")->text(), QStringLiteral("15.03.2010"));
    QCOMPARE(Edit("1004")->text(), QStringLiteral("96.0"));
    QCOMPARE(List()->topLevelItemCount(), 1);
    QCOMPARE(m_pDb->Int(QStringLiteral("SELECT count(*) FROM Bewertungen")), 1);
    // The failed insert leaves no row behind, not even one with number 0.
    QCOMPARE(m_pDb->Int(QStringLiteral("SELECT count(*) FROM Bewertungen WHERE nr=0")), 0);
}

void TestEvaluations::DeleteWithoutDate()
{
    const int id = AddAnimal(false, QStringLiteral("K12"), QStringLiteral("101"));
    Store(Evaluation(id, QStringLiteral("01.05.2010"), QStringLiteral("Ortsschau")));
    Open(id);
    // Kind and first point are typed, but no date.
    TypeEvaluation(QString(), QStringLiteral("Kreisschau"), {"10"});
    // Without a date there is nothing to find to delete, so no question is asked; the form is
    // still cleared, as the empty first point shows.
    m_pPage->OnDelete();
    QCOMPARE(m_pMessages->shown, QStringList());
    QCOMPARE(Edit("1243")->text(), QString());
    QCOMPARE(List()->topLevelItemCount(), 1);
}

// ---- Evaluation list ----

void TestEvaluations::CollectAndRemove()
{
    AddAnimal(false, QStringLiteral("K12"), QStringLiteral("101"));
    AddAnimal(true, QStringLiteral("K12"), QStringLiteral("102"));
    // The Widder animal can only be collected after the overview switches breed.
    AddAnimal(false, QStringLiteral("W7"), QStringLiteral("201"), kWidder);
    CBewertungsliste screen(&m_pDb->Doc());
    screen.SetOverview(m_pOverview.get());
    ShowOverview(kAlaska);
    const int separator = OverviewRow(QString());
    // The separator row splits bucks from does; the check makes sure the test below really hands
    // it over.
    QVERIFY2(separator >= 0, "bucks and does should be apart");

    HandRow(*m_pOverview, screen, OverviewRow(QStringLiteral("101")));
    // Handing over the separator adds no row, and a second hand-off of 101 adds it again, so four
    // rows come from five hand-offs.
    HandRow(*m_pOverview, screen, separator);
    HandRow(*m_pOverview, screen, OverviewRow(QStringLiteral("102")));
    HandRow(*m_pOverview, screen, OverviewRow(QStringLiteral("101")));
    ShowOverview(kWidder);
    HandRow(*m_pOverview, screen, OverviewRow(QStringLiteral("201")));
    screen.RefreshView();

    const auto rows = [&screen] {
        // Reads four columns: sex as "1,0" for a buck or "0,1" for a doe, right tattoo, left
        // tattoo and breed.
        QList<QStringList> result;
        for (int i = 0; i < screen.m_pTiere->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* pItem = screen.m_pTiere->topLevelItem(i);
            result << QStringList{pItem->text(0), pItem->text(1), pItem->text(2), pItem->text(3)};
        }
        return result;
    };
    QCOMPARE(rows(), (QList<QStringList>{{"1,0", "K12", "101", kAlaska},
                                         {"0,1", "K12", "102", kAlaska},
                                         {"1,0", "K12", "101", kAlaska},
                                         {"1,0", "W7", "201", kWidder}}));

    // The list's focus makes a row current; that alone chooses no animal to remove.
    screen.show();
    // The window must be active for setFocus to take effect and make a row current.
    QVERIFY(QTest::qWaitForWindowActive(&screen));
    screen.m_pTiere->setFocus(Qt::TabFocusReason);
    QVERIFY(screen.m_pTiere->currentItem());
    // The button with id 1059 removes the chosen row; with only the focus-made current row nothing
    // is removed.
    screen.findChild<QPushButton*>(QStringLiteral("1059"))->click();
    QCOMPARE(rows().size(), 4);

    // Choosing row 1, the doe, explicitly lets the remove go through.
    screen.m_pTiere->setCurrentItem(screen.m_pTiere->topLevelItem(1));
    screen.findChild<QPushButton*>(QStringLiteral("1059"))->click();
    QCOMPARE(rows().size(), 3);
    // The second 101 moves up into row 1 once the doe is gone.
    QCOMPARE(rows()[1], (QStringList{"1,0", "K12", "101", kAlaska}));
}

void TestEvaluations::PrintByDate()
{
    const int a = AddAnimal(false, QStringLiteral("K12"), QStringLiteral("101"));
    const int b = AddAnimal(true, QStringLiteral("K12"), QStringLiteral("102"));
    const int c = AddAnimal(false, QStringLiteral("K12"), QStringLiteral("103"));
    // This animal is not collected, so its evaluation, stored below through m_nNextId - 1, must
    // not be printed.
    AddAnimal(true, QStringLiteral("K12"), QStringLiteral("104")); // not collected
    CEvaluationRecord first = Evaluation(a, QStringLiteral("01.05.2010"), QStringLiteral("Landesschau"));
    Store(first);
    Store(Evaluation(b, QStringLiteral("15.03.2010"), QStringLiteral("Kreisschau")));
    Store(Evaluation(a, QStringLiteral("20.03.2010"), QStringLiteral("Ortsschau")));
    Store(Evaluation(m_nNextId - 1, QStringLiteral("10.03.2010"), QStringLiteral("Clubschau")));
    Store(Evaluation(c, QStringLiteral("02.01.2011"), QStringLiteral("Bundesschau")));
    Store(Evaluation(b, QStringLiteral("03.01.2009"), QStringLiteral("Jungtierschau")));

    CBewertungsliste screen(&m_pDb->Doc());
    screen.SetOverview(m_pOverview.get());
    ShowOverview(kAlaska);
    // 101 is handed over twice, but its two evaluations still print once each: 2 for 101, 2 for
    // 102 and 1 for 103 make the 5 rows expected.
    for (const char* links : {"101", "102", "101", "103"})
        HandRow(*m_pOverview, screen, OverviewRow(QString::fromLatin1(links)));

    // The report UI object records previews and dialogs instead of showing them.
    CTestReportUi ui;
    screen.OnPrint();
    QCOMPARE(m_pMessages->shown, QStringList());
    QCOMPARE(ui.nPreviews, 1);
    const QList<QStringList> printed = ui.preview.TableRows();
    QCOMPARE(printed.size(), 5);
    QStringList order;
    for (const QStringList& row : printed)
        order << row[2] + QLatin1Char(' ') + row[3];
    // Ordered by date across animals, 102's oldest first.
    QCOMPARE(order, (QStringList{"K12  102 03.01.2009", "K12  102 15.03.2010", "K12  101 20.03.2010",
                                 "K12  101 01.05.2010", "K12  103 02.01.2011"}));
    // Every field in its column.
    QStringList expected{kAlaska, "1,0", "K12  101", "01.05.2010", "Landesschau"};
    for (const QString& pkt : first.pkt)
        expected << pkt;
    expected << "95,5" << "sg" << "E" << "Richter Landesschau"; // the total with a comma, as the points
    // Row 3 is 101's May evaluation, the one kept in first.
    QCOMPARE(printed[3], expected);
    // The first printed row belongs to the doe 102.
    QCOMPARE(printed[0][1], QStringLiteral("0,1"));
}

void TestEvaluations::PrintPdf()
{
    // The PDF text is read back with pdftotext, so the test is skipped where that tool cannot be
    // found.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils are not installed");
    const int a = AddAnimal(false, QStringLiteral("K12"), QStringLiteral("101"));
    const int b = AddAnimal(true, QStringLiteral("K12"), QStringLiteral("102"));
    const int c = AddAnimal(false, QStringLiteral("K12"), QStringLiteral("103"));
    Store(Evaluation(c, QStringLiteral("05.05.2010"), QStringLiteral("Bundesschau")));
    Store(Evaluation(a, QStringLiteral("01.05.2010"), QStringLiteral("Landesschau")));
    Store(Evaluation(b, QStringLiteral("15.03.2010"), QStringLiteral("Kreisschau")));
    Store(Evaluation(a, QStringLiteral("20.03.2010"), QStringLiteral("Ortsschau")));
    Store(Evaluation(b, QStringLiteral("03.01.2009"), QStringLiteral("Jungtierschau")));

    CBewertungsliste screen(&m_pDb->Doc());
    screen.SetOverview(m_pOverview.get());
    ShowOverview(kAlaska);
    // Collected in an order that differs from date order, so a printout following the collection
    // order would fail the check below.
    for (const char* links : {"103", "101", "102"})
        HandRow(*m_pOverview, screen, OverviewRow(QString::fromLatin1(links)));

    QTemporaryDir dir;
    CTestReportUi ui;
    // The report is written to a file in the temporary directory instead of being previewed.
    ui.output = EReportOutput::Pdf;
    ui.strFile = dir.filePath(QStringLiteral("bewertungen.pdf"));
    screen.OnPrint();
    QVERIFY(QFile::exists(ui.strFile));
    QProcess process;
    // -layout keeps the page layout, and "-" sends the text to standard output, where it is read
    // below.
    process.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                  {QStringLiteral("-layout"), ui.strFile, QStringLiteral("-")});
    // Waits up to 30 seconds for the converter to finish.
    QVERIFY(process.waitForFinished(30000));
    const QString text = QString::fromUtf8(process.readAllStandardOutput());

    QVERIFY2(text.contains(QStringLiteral("Bewertungsliste")), qPrintable(text));
    // By date, the animals interleaving, whatever order they were collected in.
    int nPos = 0;
    for (const char* word : {"102", "03.01.2009", "Jungtierschau", "102", "15.03.2010", "Kreisschau", "101",
                             "20.03.2010", "Ortsschau", "101", "01.05.2010", "Landesschau", "103", "05.05.2010",
                             "Bundesschau"}) {
        // Each search starts after the previous match, so repeated words such as "102" must appear
        // again later; a word out of order is not found.
        const int nFound = text.indexOf(QString::fromLatin1(word), nPos);
        QVERIFY2(nFound >= 0, qPrintable(QString::fromLatin1(word) + " missing or out of order in:\n" + text));
        // Advances past the matched word so the next search cannot match inside it.
        nPos = nFound + int(qstrlen(word));
    }
}

void TestEvaluations::NothingToPrint()
{
    const int a = AddAnimal(false, QStringLiteral("K12"), QStringLiteral("101"));
    AddAnimal(true, QStringLiteral("K12"), QStringLiteral("102"));
    Store(Evaluation(a, QStringLiteral("01.05.2010"), QStringLiteral("Landesschau")));
    CBewertungsliste screen(&m_pDb->Doc());
    screen.SetOverview(m_pOverview.get());
    ShowOverview(kAlaska);

    CTestReportUi ui;
    // Printing an empty list is the first of three cases that must end without a dialog or a
    // message.
    screen.OnPrint(); // an empty list
    HandRow(*m_pOverview, screen, OverviewRow(QStringLiteral("102")));
    screen.OnPrint(); // an animal without evaluations
    // An animal gone from the database contributes nothing.
    HandRow(*m_pOverview, screen, OverviewRow(QStringLiteral("101")));
    // The animal stays in the collected list but is removed from the animal table before printing.
    m_pDb->Exec(QStringLiteral("DELETE FROM Vidovuzev WHERE id=?"), {a});
    screen.OnPrint();
    // None of the three prints opened a dialog or showed a message.
    QCOMPARE(ui.nDialogs, 0);
    QCOMPARE(m_pMessages->shown, QStringList());
}

// Creates the application the widgets need and runs every private slot as a test; the moc include
// is needed because Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestEvaluations)
#include "TestEvaluations.moc"

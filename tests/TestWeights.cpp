/*
 * Tests the weight list and the vaccination list at three levels: the pure helpers that turn typed
 * characters, weight texts and an edited grid into stored changes; the stores that read and write
 * the database; and the screens, opened over a shared overview of parent animals. Each X_data
 * method fills a table that QtTest runs X against once per row, read back with QFETCH. Screen
 * tests queue message box answers in CTestMessages before the call that asks. CTestReportUi
 * catches what a print sends to a preview or a spreadsheet, so printed rows and texts can be
 * checked.
 */
#include "ReportTestUi.h"
#include "TestSupport.h"

#include "controls/GewichtGrid.h"
#include "kit/VidovuzevDoc.h"
#include "records/Gewichtsliste.h"
#include "records/Impfliste.h"
#include "records/Impfnamen.h"
#include "register/VidovuzevUebersicht.h"

#include "db/Database.h"
#include "db/DbError.h"
#include "db/Transaction.h"
#include "store/AnimalStore.h"
#include "store/VaccinationStore.h"
#include "store/WeightRules.h"
#include "store/WeightStore.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

using StoreCall = std::function<void(CDatabase&)>;
// These declarations let QTest::addColumn and QFETCH keep a std::function, a whole sheet and a
// list of changes as cells of a data table.
Q_DECLARE_METATYPE(StoreCall)
Q_DECLARE_METATYPE(CWeightSheet)
Q_DECLARE_METATYPE(QVector<CWeightChange>)

class TestWeights : public QObject
{
    Q_OBJECT

private slots:
    // Each slot ending in _data fills the rows that the slot of the same name without the suffix
    // is run against; the other slots run once.
    void TypeChar_data();
    void TypeChar();
    void Weight_data();
    void Weight();
    void Changes_data();
    void Changes();
    void ColumnDates();

    void WeightStore();
    void NotHidden();
    void VaccinationStore();
    void Failures_data();
    void Failures();

    void ManyDatesKeepEveryWeight();
    void ColumnsShiftUnderTheCursor();
    void RefusedSave_data();
    void RefusedSave();
    void UnsavedInputAsks_data();
    void UnsavedInputAsks();

    void VaccinationClicks();
    void VaccinationNames();
    void VaccinationSaveAndSpreadsheet();

    void SeparatorRows();
    void PrintNamesTheListedBreed();
};

namespace
{
// On a text that does not match dd.MM.yyyy, QDate::fromString gives an invalid date.
QDate D(const char* text)
{
    return QDate::fromString(QString::fromLatin1(text), QStringLiteral("dd.MM.yyyy"));
}
} // namespace

namespace
{
// The overview of parent animals of "Rex" with the bucks 1 to n ("1,0 - K1  <id>")
// and the does after them ("0,1 - K2  <id>"), and the answers of the message boxes.
struct CListFixture
{
    // CListFixture(2, 2) gives bucks 1 and 2 with name K1 and does 3 and 4 with name K2, breed
    // "Rex" and a true last argument; the shown number of each animal is its id.
    explicit CListFixture(int n, int does = 0)
    {
        for (int id = 1; id <= n; ++id)
            db.AddAnimal(id, "E", "K1", QString::number(id));
        for (int id = n + 1; id <= n + does; ++id)
            db.AddAnimal(id, "E", "K2", QString::number(id), "Rex", true);
        // Both list projects are copied, so a single fixture can open both CGewichtsliste and
        // CImpfliste, as SeparatorRows does.
        db.CopyProject("gewichtsliste.lst");
        db.CopyProject("impfliste.lst");
    }
    template <class T>
    std::unique_ptr<T> Open()
    {
        // The overview is made once and shared by every screen this fixture opens, so ShowList on
        // it changes what each screen lists at its next RefreshView.
        if (!overview) {
            overview = std::make_unique<CVidovuzevUebersicht>(&db.Doc());
            overview->RefreshView();
            overview->ShowList(EListMode::Elterntiere, "Rex");
        }
        // The caller owns the screen, which only gets a raw pointer to the overview; the screen
        // must be destroyed before the fixture, as it is when declared after it.
        auto screen = std::make_unique<T>(&db.Doc());
        screen->SetOverview(overview.get());
        screen->resize(900, 600);
        screen->show();
        // The screen is resized and shown before it is filled, so grid cells have viewport
        // positions that mouse clicks can aim at.
        screen->RefreshView();
        return screen;
    }

    CTestDb db;
    // Records each message text shown in `shown`, hands out the ints queued in `answers` in order,
    // and runs `onExec` in place of a dialog's exec.
    CTestMessages messages;
    std::unique_ptr<CVidovuzevUebersicht> overview;
};

// The grid row of animal id.
int RowOf(const QVector<qint64>& ids, qint64 id)
{
    // Row 0 holds the headings, so the row is the index plus one: in {1, 2, -1, 3}, id 3 is at
    // index 3 and in grid row 4. An id that is not listed gives -1 + 1 = 0, the heading row.
    return ids.indexOf(id) + 1;
}

// Delete empties the cell first, so the keys replace its text: a cell showing "4,5" shows "1,2,3"
// after typing those keys, as RefusedSave checks.
void TypeAt(CMsflexgrid1& grid, int row, int col, const QString& keys)
{
    grid.SetRow(row);
    grid.SetCol(col);
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Delete);
    QTest::keyClicks(&grid, keys);
}
} // namespace

// Digits are appended; a point or comma becomes a comma in a weight cell and a point in the date
// row; other characters are dropped; backspace removes the last character and leaves an empty
// buffer empty.
void TestWeights::TypeChar_data()
{
    QTest::addColumn<QString>("buffer");
    QTest::addColumn<QString>("ch");
    QTest::addColumn<bool>("dateRow");
    QTest::addColumn<QString>("result");

    QTest::newRow("digit") << "4" << "5" << false << "45";
    QTest::newRow("point in a weight is a comma") << "4" << "." << false << "4,";
    QTest::newRow("comma in a weight") << "4" << "," << false << "4,";
    QTest::newRow("comma in the date row is a point") << "1" << "," << true << "1.";
    QTest::newRow("point in the date row") << "1" << "." << true << "1.";
    QTest::newRow("letter ignored") << "4" << "a" << false << "4";
    QTest::newRow("blank ignored") << "4" << " " << false << "4";
    QTest::newRow("backspace") << "4,5" << "\b" << false << "4,";
    QTest::newRow("backspace on nothing") << "" << "\b" << false << "";
}

void TestWeights::TypeChar()
{
    QFETCH(QString, buffer);
    QFETCH(QString, ch);
    QFETCH(bool, dateRow);
    QFETCH(QString, result);
    // Each row's ch holds exactly one character; "\b" stands for the backspace key.
    QCOMPARE(TypeWeightChar(buffer, ch.at(0), dateRow), result);
}

// A point or comma is read as the decimal separator, so "1.250" is 1.25 and not a thousands group;
// a second separator, a unit or a lone separator makes the text no weight.
void TestWeights::Weight_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("kg");

    QTest::newRow("comma") << "1,25" << true << 1.25;
    QTest::newRow("point") << "1.25" << true << 1.25;
    QTest::newRow("three decimals are no thousands") << "1.250" << true << 1.25;
    QTest::newRow("whole") << "4" << true << 4.0;
    QTest::newRow("trailing comma") << "4," << true << 4.0;
    QTest::newRow("leading comma") << ",5" << true << 0.5;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("two separators") << "1,2,3" << false << 0.0;
    QTest::newRow("unit") << "4 kg" << false << 0.0;
    QTest::newRow("separator alone") << "," << false << 0.0;
}

void TestWeights::Weight()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(double, kg);
    // An empty optional means "no weight"; kg is compared only when the row expects a value.
    const std::optional<double> weight = ParseWeight(text);
    QCOMPARE(weight.has_value(), valid);
    if (valid)
        QCOMPARE(*weight, kg);
}

// WeightChanges compares each cell's text before and now, and reads each column's heading against
// the date it was loaded with.
void TestWeights::Changes_data()
{
    QTest::addColumn<CWeightSheet>("sheet");
    QTest::addColumn<QVector<CWeightChange>>("changes");
    QTest::addColumn<QString>("error");

    // Two animals, 7 and 8; two columns.
    auto sheet = [](QVector<QDate> loaded, QStringList headers, QVector<QStringList> before,
                    QVector<QStringList> now) {
        // The arguments are, in order: the animal ids, the loaded date of each column (an invalid
        // date is a free column), the heading texts now, and the cell texts before and now, given
        // as one list per animal with one text per column.
        return CWeightSheet{{7, 8}, loaded, headers, before, now};
    };
    const QDate a = D("01.03.2010");
    const QDate b = D("15.03.2010");

    QTest::newRow("nothing changed")
        << sheet({a, {}}, {"01.03.2010", ""}, {{"4,5", ""}, {"", ""}}, {{"4,5", ""}, {"", ""}})
        << QVector<CWeightChange>{} << QString();
    // Only cells whose text differs give a change; an emptied cell gives a null text, which the
    // store takes as a delete (see WeightStore).
    QTest::newRow("changed and emptied cells only")
        << sheet({a, {}}, {"01.03.2010", ""}, {{"4,5", ""}, {"3", ""}}, {{"4,6", ""}, {"", ""}})
        << QVector<CWeightChange>{{7, a, "4,6"}, {8, a, QString()}} << QString();
    // A heading "15.3.10" is read as 15.03.2010, so the weight typed under it is stored for that
    // date.
    QTest::newRow("new date typed as 15,3,10")
        << sheet({a, {}}, {"01.03.2010", "15.3.10"}, {{"4,5", ""}, {"", ""}}, {{"4,5", "4,7"}, {"", ""}})
        << QVector<CWeightChange>{{7, b, "4,7"}} << QString();
    // Clearing a loaded column's heading gives no change, so the weights stored for that date
    // stay.
    QTest::newRow("emptied date row keeps the stored weights")
        << sheet({a, {}}, {"", ""}, {{"4,5", ""}, {"3", ""}}, {{"4,5", ""}, {"3", ""}})
        << QVector<CWeightChange>{} << QString();
    // A loaded column whose heading now holds another date moves each of its weights: first a
    // delete at the old date, then a write at the new one; Changes checks this order.
    QTest::newRow("changed date moves the column")
        << sheet({a, {}}, {"15.03.2010", ""}, {{"4,5", ""}, {"", ""}}, {{"4,5", ""}, {"", ""}})
        << QVector<CWeightChange>{{7, a, QString()}, {7, b, "4,5"}} << QString();
    QTest::newRow("new date without weights is not stored")
        << sheet({a, {}}, {"01.03.2010", "15.03.2010"}, {{"4,5", ""}, {"", ""}}, {{"4,5", ""}, {"", ""}})
        << QVector<CWeightChange>{} << QString();
    // A single bad cell refuses the whole sheet: the error is set and no change is returned.
    QTest::newRow("not a number")
        << sheet({a, {}}, {"01.03.2010", ""}, {{"4,5", ""}, {"", ""}}, {{"abc", ""}, {"", ""}})
        << QVector<CWeightChange>{} << QString::fromUtf8("„abc“ ist kein Gewicht. Bitte eine Zahl eintragen, zum Beispiel 4,25.");
    // Columns are counted from 1 in messages, so the free second column is "Spalte 2".
    QTest::newRow("weights without a date")
        << sheet({a, {}}, {"01.03.2010", ""}, {{"4,5", ""}, {"", ""}}, {{"4,5", "3"}, {"", ""}})
        << QVector<CWeightChange>{} << QString::fromUtf8("In Spalte 2 stehen Gewichte ohne Datum. Bitte das Datum eintragen.");
    QTest::newRow("no date")
        << sheet({a, {}}, {"01.03.2010", "32.13"}, {{"4,5", ""}, {"", ""}}, {{"4,5", "3"}, {"", ""}})
        << QVector<CWeightChange>{} << QString::fromUtf8("„32.13“ in Spalte 2 ist kein gültiges Datum.");
    QTest::newRow("day past the month's end")
        << sheet({a, {}}, {"01.03.2010", "31.02.2026"}, {{"4,5", ""}, {"", ""}}, {{"4,5", "3"}, {"", ""}})
        << QVector<CWeightChange>{} << QString::fromUtf8("„31.02.2026“ in Spalte 2 ist kein gültiges Datum.");
    // "1.3.10" is the same date as the loaded 01.03.2010 of column 1, so two columns would share
    // one date.
    QTest::newRow("one date twice")
        << sheet({a, {}}, {"01.03.2010", "1.3.10"}, {{"4,5", ""}, {"", ""}}, {{"4,5", "3"}, {"", ""}})
        << QVector<CWeightChange>{} << QString::fromUtf8("Das Datum 01.03.2010 steht in mehr als einer Spalte.");
}

void TestWeights::Changes()
{
    QFETCH(CWeightSheet, sheet);
    QFETCH(QVector<CWeightChange>, changes);
    QFETCH(QString, error);
    // The changes are compared one by one in order, so the order of a delete and a write for one
    // animal counts.
    const CWeightChanges result = WeightChanges(sheet);
    QCOMPARE(result.error, error);
    QCOMPARE(result.changes.size(), changes.size());
    for (int i = 0; i < changes.size(); ++i) {
        QCOMPARE(result.changes[i].id, changes[i].id);
        QCOMPARE(result.changes[i].datum, changes[i].datum);
        QCOMPARE(result.changes[i].gewicht, changes[i].gewicht);
    }
}

void TestWeights::ColumnDates()
{
    QVector<QDate> dates;
    // 2020-01-02 to 2020-02-20, each twice and from the latest down: 100 entries for 50 distinct
    // dates.
    for (int i = 50; i >= 1; --i)
        dates << QDate(2020, 1, 1).addDays(i) << QDate(2020, 1, 1).addDays(i);   // twice, backwards
    // With room for 48 columns the result has distinct dates in rising order from the earliest:
    // 2020-01-01 plus 1 day up to plus 48 days, 18.02.2010's day in 2020 (February 18), so the two
    // latest dates are left out.
    const QVector<QDate> columns = WeightColumnDates(dates, 48);
    QCOMPARE(columns.size(), 48);
    QCOMPARE(columns.first(), QDate(2020, 1, 2));
    QCOMPARE(columns.last(), QDate(2020, 2, 18));
}

void TestWeights::WeightStore()
{
    CTestDb db;
    db.Exec("INSERT INTO Gewichtsliste (id, datum, gewicht) VALUES (7, '2010-03-01', '4.5'), (7, '2010-03-15', '4,7'), "
            "(8, '2010-03-01', '3'), (9, '2010-03-01', '5')");
    CWeightStore store(db.Db());
    // Only asked ids with stored rows are returned: 10 has no rows and 9 is not asked, so the map
    // holds 7 and 8.
    const auto weights = store.Weights({7, 8, 10});
    QCOMPARE(weights.size(), 2);
    // The store hands back the text as it was stored, with a point; ShownWeight turns it into the
    // comma form the grid shows.
    QCOMPARE(weights[7].value(D("01.03.2010")), QString("4.5"));
    QCOMPARE(ShownWeight(weights[7].value(D("01.03.2010"))), QString("4,5"));
    QCOMPARE(weights[7].value(D("15.03.2010")), QString("4,7"));

    // Only the changed days are touched; another animal and another day stay.
    store.Apply({{7, D("01.03.2010"), QString()}, {8, D("01.03.2010"), "3,25"}, {8, D("20.03.2010"), "3,5"}});
    QCOMPARE(db.Count("Gewichtsliste", "id=7"), 1);
    QCOMPARE(db.Text("SELECT gewicht FROM Gewichtsliste WHERE id=7"), QString("4,7"));
    QCOMPARE(db.Text("SELECT gewicht FROM Gewichtsliste WHERE id=8 AND datum='2010-03-01'"), QString("3,25"));
    QCOMPARE(db.Count("Gewichtsliste", "id=8"), 2);
    QCOMPARE(db.Count("Gewichtsliste", "id=9"), 1);
}

void TestWeights::NotHidden()
{
    CTestDb db;
    db.AddAnimal(1, "E", "A", "1");
    db.AddAnimal(2, "E", "A", "2");
    db.AddAnimal(3, "E", "A", "3");
    db.Exec("UPDATE Vidovuzev SET ausblenden=1 WHERE id=2");
    db.Exec("UPDATE Vidovuzev SET ausblenden=NULL WHERE id=3");
    // The input order is kept, ausblenden=1 and the unknown id 99 are dropped, and a NULL
    // ausblenden counts as shown, giving {3, 1}.
    QCOMPARE(CAnimalStore(db.Db()).NotHidden({3, 2, 99, 1}), (QVector<qint64>{3, 1}));
}

void TestWeights::VaccinationStore()
{
    CTestDb db;
    CVaccinationStore store(db.Db());
    const CVaccinationDates dates{D("01.03.2010"), {}, D("02.04.2011"), {}, {}};
    // Each animal has at most one Impfliste row of five dates; a second SetDates for 7 replaces
    // its dates, so three calls for two ids leave two rows.
    store.SetDates(7, dates);
    store.SetDates(7, {D("01.03.2010"), D("05.05.2011"), {}, {}, {}});
    store.SetDates(8, {});   // five NULL dates
    QCOMPARE(db.Count("Impfliste"), 2);
    // Only ids with a row come back, and a NULL date is read as an invalid QDate.
    const auto stored = store.Dates({7, 8, 9});
    QCOMPARE(stored.size(), 2);
    QCOMPARE(stored[7][1], D("05.05.2011"));
    QVERIFY(!stored[7][2].isValid());
    QVERIFY(!stored[8][0].isValid());
    QCOMPARE(db.Int("SELECT count(*) FROM Impfliste WHERE id=8 AND datum1 IS NULL AND datum5 IS NULL"), 1);

    // The names row of the test database holds five names, the third being "Myxomatose".
    QCOMPARE(store.Names().size(), 5);
    QCOMPARE(store.Names().at(2), QString("Myxomatose"));
    // A missing names row is made again by saving.
    db.Exec("DELETE FROM Impfnamen");
    QCOMPARE(store.Names(), QStringList(5, QString()));
    store.SetNames({"RHD", "Myxo", "", "", "Schnupfen"});
    QCOMPARE(store.Names(), (QStringList{"RHD", "Myxo", "", "", "Schnupfen"}));
    QCOMPARE(db.Count("Impfnamen"), 1);
}

void TestWeights::Failures_data()
{
    // Each row's call must throw CDbError; the untouched query's text must then be the same as
    // before the call, and an empty query means only the throw is checked.
    QTest::addColumn<StoreCall>("call");
    QTest::addColumn<QString>("untouched");   // a query whose answer the failed call must not change

    const QString weights = "SELECT group_concat(id || datum || gewicht) FROM Gewichtsliste";
    // Apply for 7 on 01.03.2010 deletes the stored 4,5 before inserting 4,9; the insert is
    // refused, the throw skips Commit, and the unchanged weights text shows that the delete was
    // undone too.
    QTest::newRow("refused weight insert rolls back its delete") << StoreCall([](CDatabase& db) {
        db.Execute("CREATE TRIGGER refuse BEFORE INSERT ON Gewichtsliste BEGIN SELECT RAISE(ABORT, 'abgelehnt'); END");
        CTransaction transaction(db);
        CWeightStore(db).Apply({{7, QDate(2010, 3, 1), "4,9"}});
        transaction.Commit();
    }) << weights;
    // After Close a read throws as well; the untouched query stays empty because the database can
    // no longer be queried.
    QTest::newRow("closed: weights") << StoreCall([](CDatabase& db) {
        db.Close();
        CWeightStore(db).Weights({7});
    }) << QString();
    // Animal 8 has no row, so SetDates inserts one; the trigger refuses it and the count stays at
    // 1.
    QTest::newRow("refused vaccination insert") << StoreCall([](CDatabase& db) {
        db.Execute("CREATE TRIGGER refuse BEFORE INSERT ON Impfliste BEGIN SELECT RAISE(ABORT, 'abgelehnt'); END");
        CVaccinationStore(db).SetDates(8, {});
    }) << "SELECT count(*) FROM Impfliste";
    QTest::newRow("refused names update") << StoreCall([](CDatabase& db) {
        db.Execute("CREATE TRIGGER refuse BEFORE UPDATE ON Impfnamen BEGIN SELECT RAISE(ABORT, 'abgelehnt'); END");
        CVaccinationStore(db).SetNames({"a", "b", "c", "d", "e"});
    }) << "SELECT group_concat(name1 || name2) FROM Impfnamen";
    QTest::newRow("closed: vaccination dates") << StoreCall([](CDatabase& db) {
        db.Close();
        CVaccinationStore(db).Dates({7});
    }) << QString();
}

void TestWeights::Failures()
{
    QFETCH(StoreCall, call);
    QFETCH(QString, untouched);
    CTestDb db;
    db.Exec("INSERT INTO Gewichtsliste (id, datum, gewicht) VALUES (7, '2010-03-01', '4,5')");
    db.Exec("INSERT INTO Impfliste (id, datum1) VALUES (7, '2010-03-01')");
    // The query is read before the call, because calls that close the database would make a later
    // first read fail.
    const QString before = untouched.isEmpty() ? QString() : db.Text(untouched);
    QVERIFY_THROWS_EXCEPTION(CDbError, call(db.Db()));
    if (!untouched.isEmpty())
        QCOMPARE(db.Text(untouched), before);
}

void TestWeights::ManyDatesKeepEveryWeight()
{
    // Fills a grid with more dates than it has columns and checks that shown, saved, reopened and
    // printed data agree.
    CListFixture f(42);
    // 50 weekly dates for every animal; the weight tells animal and date ("5,2"), some stored with a point.
    f.db.Exec("WITH RECURSIVE d(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM d WHERE n < 49) "
              "INSERT INTO Gewichtsliste (id, datum, gewicht) "
              "SELECT v.id, date('2010-01-04', '+' || (n * 7) || ' days'), v.id || iif(n % 2, ',', '.') || n "
              "FROM Vidovuzev v, d");
    const QString before = f.db.Text("SELECT group_concat(id || datum || gewicht) FROM "
                                     "(SELECT * FROM Gewichtsliste ORDER BY id, datum)");
    auto screen = f.Open<CGewichtsliste>();
    CGewichtGrid& grid = *screen->m_grid;
    // 43 rows are the heading row and the 42 animals; 50 columns are the labels, 48 dates and one
    // free column for a new date.
    QCOMPARE(grid.Rows(), 43);
    QCOMPARE(grid.Cols(), 50);
    QCOMPARE(grid.GetTextMatrix(0, 0), QString("        Datum --->"));
    QCOMPARE(grid.GetTextMatrix(0, 1), QString("04.01.2010"));
    // Column 48 holds week 47, so weeks 48 and 49 have no column.
    QCOMPARE(grid.GetTextMatrix(0, 48), QString("29.11.2010"));   // the 48th date
    QCOMPARE(grid.GetTextMatrix(0, 49), QString());
    const int r5 = RowOf(screen->m_aIds, 5);
    QCOMPARE(grid.GetTextMatrix(r5, 0), QString("1,0 - K1  5"));
    // Week 2, stored "5.2", is shown with a comma in column 3; week 1, stored "5,1", is in column
    // 2.
    QCOMPARE(grid.GetTextMatrix(r5, 3), QString("5,2"));
    QCOMPARE(grid.GetTextMatrix(r5, 2), QString("5,1"));

    // Saving untouched changes nothing, also not the two dates beyond the columns.
    QVERIFY(screen->OnSave());
    QCOMPARE(f.db.Text("SELECT group_concat(id || datum || gewicht) FROM (SELECT * FROM Gewichtsliste ORDER BY id, datum)"),
             before);

    // Column 3 is week 2, 2010-01-18; the typed point is shown as a comma and stored as "7,5".
    TypeAt(grid, r5, 3, "7.5");
    QCOMPARE(grid.GetTextMatrix(r5, 3), QString("7,5"));
    QVERIFY(screen->HasUnsavedInput());
    QVERIFY(screen->OnSave());
    QVERIFY(!screen->HasUnsavedInput());
    // The edit replaced one row, so the count is still 42 times 50.
    QCOMPARE(f.db.Count("Gewichtsliste"), 42 * 50);
    QCOMPARE(f.db.Text("SELECT gewicht FROM Gewichtsliste WHERE id=5 AND datum='2010-01-18'"), QString("7,5"));
    // 42 animals times the 2 weeks after 29.11.2010 gives 84.
    QCOMPARE(f.db.Count("Gewichtsliste", "datum > '2010-11-29'"), 84);   // the dates without a column

    // The reopened screen reads from the database again, so it shows what the save wrote.
    auto reopened = f.Open<CGewichtsliste>();
    QCOMPARE(reopened->m_grid->GetTextMatrix(r5, 3), QString("7,5"));
    // Animal 42 in week 47, an odd week stored with a comma.
    QCOMPARE(reopened->m_grid->GetTextMatrix(RowOf(reopened->m_aIds, 42), 48), QString("42,47"));

    // The empty form: two whole pages of 42 rows, the labels first.
    CTestReportUi ui;
    reopened->PrintList(true);
    QCOMPARE(ui.nPreviews, 1);
    QVERIFY(!ui.offered.contains(EReportOutput::Xlsx));
    QCOMPARE(ui.preview.TableRows().size(), 84);
    QCOMPARE(ui.preview.Pages().size(), size_t(2));
    QCOMPARE(ui.preview.TableRows()[41][0], reopened->m_aLabels[41]);
    QCOMPARE(ui.preview.TableRows()[42][0].trimmed(), QString());
    QVERIFY(!ui.preview.Texts().contains("04.01.2010"));

    // The filled print has one row per animal, so table row r5 - 1 is grid row r5; only the first
    // 25 dates are printed.
    reopened->PrintList(false);
    QCOMPARE(ui.preview.TableRows().size(), 42);
    QCOMPARE(ui.preview.TableRows()[r5 - 1][3], QString("7,5"));
    const QStringList texts = ui.preview.Texts();
    QVERIFY(texts.contains("04.01.2010"));
    QVERIFY(texts.contains("21.06.2010"));     // the 25th date is printed
    QVERIFY(!texts.contains("28.06.2010"));    // the 26th is not
}

void TestWeights::ColumnsShiftUnderTheCursor()
{
    // Three animals with the third hidden, so grid rows are heading, 1 and 2; columns 1 and 2 are
    // 01.03 and 15.03 and column 3 is free, since the hidden animal's 20.03 gets no column.
    CListFixture f(3);
    f.db.Exec("UPDATE Vidovuzev SET ausblenden=1 WHERE id=3");
    f.db.Exec("INSERT INTO Gewichtsliste (id, datum, gewicht) VALUES (1, '2010-03-01', '4,5'), "
              "(2, '2010-03-15', '3'), (3, '2010-03-20', '6')");
    auto screen = f.Open<CGewichtsliste>();
    CGewichtGrid& grid = *screen->m_grid;
    QCOMPARE(grid.Rows(), 3);   // the hidden animal has no row, its date no column
    QCOMPARE(grid.GetTextMatrix(0, 3), QString());
    const int r1 = RowOf(screen->m_aIds, 1);

    // An earlier date typed into the free column, with points typed as commas.
    TypeAt(grid, 0, 3, "1,2,10");
    QCOMPARE(grid.GetTextMatrix(0, 3), QString("1.2.10"));
    // Down moves the current cell from the heading to row 1.
    QTest::keyClick(&grid, Qt::Key_Down);
    QCOMPARE(grid.Row(), 1);
    TypeAt(grid, r1, 3, "4");
    // Saving sorts the columns by date, so 01.02.2010 becomes column 1 and 01.03 moves to column
    // 2; the cursor keeps its column number, 3, which now holds 15.03.2010.
    QVERIFY(screen->OnSave());
    QCOMPARE(grid.GetTextMatrix(0, 1), QString("01.02.2010"));
    QCOMPARE(grid.GetTextMatrix(r1, 1), QString("4"));
    QCOMPARE(grid.GetTextMatrix(r1, 2), QString("4,5"));

    // The cursor stayed on column 3, now 15.03.2010; typing goes there alone.
    QCOMPARE(grid.Row(), r1);
    QCOMPARE(grid.Col(), 3);
    // Animal 1 has no weight on 15.03, so the typed "2" is the whole cell and column 1 keeps its
    // "4".
    QTest::keyClicks(&grid, "2");
    QCOMPARE(grid.GetTextMatrix(r1, 3), QString("2"));
    QCOMPARE(grid.GetTextMatrix(r1, 1), QString("4"));

    QVERIFY(screen->OnSave());
    QCOMPARE(f.db.Text("SELECT group_concat(datum || '=' || gewicht) FROM (SELECT * FROM Gewichtsliste WHERE id=1 ORDER BY datum)"),
             QString("2010-02-01=4,2010-03-01=4,5,2010-03-15=2"));
    // The hidden animal's weight stays as it was, though it was never listed.
    QCOMPARE(f.db.Text("SELECT gewicht FROM Gewichtsliste WHERE id=3"), QString("6"));
}

void TestWeights::RefusedSave_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("message");

    QTest::newRow("not a number") << "1,2,3" << QString()
                                  << QString::fromUtf8("„1,2,3“ ist kein Gewicht. Bitte eine Zahl eintragen, zum Beispiel 4,25.");
    QTest::newRow("insert refused")
        << "4,75" << "CREATE TRIGGER refuse BEFORE INSERT ON Gewichtsliste BEGIN SELECT RAISE(ABORT, 'abgelehnt'); END"
        << "Die Gewichte wurden nicht gespeichert: abgelehnt";
}

void TestWeights::RefusedSave()
{
    QFETCH(QString, typed);
    QFETCH(QString, trigger);
    QFETCH(QString, message);

    CListFixture f(1);
    f.db.Exec("INSERT INTO Gewichtsliste (id, datum, gewicht) VALUES (1, '2010-03-01', '4,5')");
    auto screen = f.Open<CGewichtsliste>();
    // The trigger is made after the screen has loaded, so only the save meets it.
    if (!trigger.isEmpty())
        f.db.Exec(trigger);
    TypeAt(*screen->m_grid, 1, 1, typed);
    QVERIFY(!screen->OnSave());
    QCOMPARE(f.messages.shown.value(0).left(message.size()), message);
    // After a refused save the database still holds 4,5, the grid keeps the typed text and the
    // input still counts as unsaved.
    QCOMPARE(f.db.Text("SELECT gewicht FROM Gewichtsliste WHERE id=1"), QString("4,5"));
    QCOMPARE(screen->m_grid->GetTextMatrix(1, 1), typed);
    QVERIFY(screen->HasUnsavedInput());
}

void TestWeights::UnsavedInputAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");

    // The answer 1 saves, 0 discards and -1 cancels the question.
    QTest::newRow("save") << 1 << "5" << "5";
    QTest::newRow("discard") << 0 << "4,5" << "4,5";
    QTest::newRow("cancel keeps the input") << -1 << "4,5" << "5";
}

void TestWeights::UnsavedInputAsks()
{
    QFETCH(int, answer);
    QFETCH(QString, stored);
    QFETCH(QString, shown);

    CListFixture f(1);
    f.db.Exec("INSERT INTO Gewichtsliste (id, datum, gewicht) VALUES (1, '2010-03-01', '4,5')");
    auto screen = f.Open<CGewichtsliste>();
    // The typed "5" replaces the shown 4,5 and is not saved yet.
    TypeAt(*screen->m_grid, 1, 1, "5");
    f.messages.answers << answer;
    // The overview was refilled (another breed, mode or year) or the screen is left.
    screen->RefreshView();
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.db.Text("SELECT gewicht FROM Gewichtsliste WHERE id=1"), stored);
    QCOMPARE(screen->m_grid->GetTextMatrix(1, 1), shown);
    QCOMPARE(screen->HasUnsavedInput(), answer < 0);
}

void TestWeights::VaccinationClicks()
{
    CListFixture f(2);
    auto screen = f.Open<CImpfliste>();
    CMsflexgrid1& grid = *screen->m_grid;
    // Two animals give three rows; the current cell starts in row 1, column 1.
    QCOMPARE(grid.Rows(), 3);
    QCOMPARE(grid.GetTextMatrix(0, 3), QString("Myxomatose"));
    QCOMPARE(grid.Row(), 1);
    QCOMPARE(grid.Col(), 1);
    grid.setFocus();

    // Without a date a space does nothing on an empty cell.
    QTest::keyClick(&grid, Qt::Key_Space);
    QCOMPARE(grid.GetTextMatrix(1, 1), QString());
    QVERIFY(!screen->HasUnsavedInput());

    screen->m_pDatum->setText("1.3.10");
    // Leaving the date field writes "1.3.10" back as "01.03.2010".
    screen->OnKillFocusDate();
    QCOMPARE(screen->m_pDatum->text(), QString("01.03.2010"));
    QTest::keyClick(&grid, Qt::Key_Space);
    QCOMPARE(grid.GetTextMatrix(1, 1), QString("01.03.2010"));
    QVERIFY(screen->HasUnsavedInput());

    // A click empties a filled cell, even with a date field that holds no date.
    screen->m_pDatum->setText("31.2.2010");
    // A day past the month's end stays in the field as typed and shows exactly one message.
    screen->OnKillFocusDate();
    QCOMPARE(screen->m_pDatum->text(), QString("31.2.2010"));
    QCOMPARE(f.messages.shown, QStringList{NoDateMessage("31.2.2010")});
    // The cell's centre is taken from the grid's viewport geometry, so the click lands on row 1,
    // column 1.
    const QRect cell(grid.columnViewportPosition(1), grid.rowViewportPosition(1), grid.columnWidth(1), grid.rowHeight(1));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(grid.GetTextMatrix(1, 1), QString());
    // ... and the refused text never fills one.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(grid.GetTextMatrix(1, 1), QString());

    // The headings never toggle, also when the current cell was left on them.
    grid.SetRow(0);
    grid.SetCol(3);
    QTest::keyClick(&grid, Qt::Key_Space);
    QCOMPARE(grid.GetTextMatrix(0, 3), QString("Myxomatose"));

    // No animals: the grid has only its headings.
    CListFixture empty(0);
    auto none = empty.Open<CImpfliste>();
    // No animals leave one row, the headings, and space does not overwrite the first heading
    // "RHD-1".
    QCOMPARE(none->m_grid->Rows(), 1);
    none->m_pDatum->setText("01.03.2010");
    none->m_grid->setFocus();
    QTest::keyClick(none->m_grid, Qt::Key_Space);
    QCOMPARE(none->m_grid->GetTextMatrix(0, 1), QString("RHD-1"));
}

void TestWeights::VaccinationNames()
{
    CListFixture f(1);
    auto screen = f.Open<CImpfliste>();
    CMsflexgrid1& grid = *screen->m_grid;

    // Escape: the old names stay.
    f.messages.onExec = [](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("1036")->setText("Anders");
        return int(QDialog::Rejected);
    };
    screen->OnImpfnamen();
    QCOMPARE(grid.GetTextMatrix(0, 3), QString("Myxomatose"));

    // Saved names are the headings at once, also when the names row was missing.
    f.db.Exec("DELETE FROM Impfnamen");
    QString firstName = "not read";
    f.messages.onExec = [&firstName](QDialog& dialog) {
        firstName = dialog.findChild<QLineEdit*>("1035")->text();
        dialog.findChild<QLineEdit*>("1036")->setText("Neu 3");
        dialog.findChild<QLineEdit*>("1038")->setText("Neu 5");
        dialog.findChild<QPushButton*>("1024")->click();
        return dialog.result();
    };
    screen->OnImpfnamen();
    QCOMPARE(firstName, QString());
    QCOMPARE(grid.GetTextMatrix(0, 3), QString("Neu 3"));
    QCOMPARE(grid.GetTextMatrix(0, 5), QString("Neu 5"));
    QCOMPARE(f.db.Text("SELECT name5 FROM Impfnamen WHERE id=1"), QString("Neu 5"));

    // Space after the dialog toggles the cell that was current, never a heading.
    screen->m_pDatum->setText("01.03.2010");
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Space);
    QCOMPARE(grid.GetTextMatrix(0, 1), QString());
    QCOMPARE(grid.GetTextMatrix(0, 3), QString("Neu 3"));
    QCOMPARE(grid.GetTextMatrix(1, 1), QString("01.03.2010"));
}

void TestWeights::VaccinationSaveAndSpreadsheet()
{
    // Animal 3 is hidden but has a row, which the save must not touch.
    CListFixture f(3);
    f.db.Exec("UPDATE Vidovuzev SET ausblenden=1 WHERE id=3");
    f.db.Exec("INSERT INTO Impfliste (id, datum2) VALUES (2, '2009-05-05'), (3, '2009-06-06')");
    auto screen = f.Open<CImpfliste>();
    CMsflexgrid1& grid = *screen->m_grid;
    QCOMPARE(grid.Rows(), 3);
    const int r1 = RowOf(screen->m_aIds, 1);
    const int r2 = RowOf(screen->m_aIds, 2);
    QCOMPARE(grid.GetTextMatrix(r2, 2), QString("05.05.2009"));

    // Space fills animal 1's fourth date and empties animal 2's stored second date.
    screen->m_pDatum->setText("01.03.2010");
    grid.setFocus();
    grid.SetRow(r1);
    grid.SetCol(4);
    QTest::keyClick(&grid, Qt::Key_Space);
    grid.SetRow(r2);
    grid.SetCol(2);
    QTest::keyClick(&grid, Qt::Key_Space);   // emptied
    QVERIFY(screen->OnSave());
    QCOMPARE(f.db.Text("SELECT datum4 FROM Impfliste WHERE id=1"), QString("01.03.2010"));
    // Animal 2 keeps its row with all five dates NULL, and the date is stored in the form the
    // field shows.
    QCOMPARE(f.db.Int("SELECT count(*) FROM Impfliste WHERE id=2 AND datum1 IS NULL AND datum2 IS NULL "
                      "AND datum3 IS NULL AND datum4 IS NULL AND datum5 IS NULL"), 1);
    QCOMPARE(f.db.Text("SELECT datum2 FROM Impfliste WHERE id=3"), QString("06.06.2009"));   // hidden: untouched

    auto reopened = f.Open<CImpfliste>();
    QCOMPARE(reopened->m_grid->GetTextMatrix(r1, 4), QString("01.03.2010"));
    QCOMPARE(reopened->m_grid->GetTextMatrix(r2, 2), QString());

    // The spreadsheet carries what the page shows: the breed, and the names as column titles.
    f.db.Exec("UPDATE Impfnamen SET name1='RHD-1', name2='RHD-2', name3='Myxomatose', name4='', "
              "name5='Kaninchenschnupfen' WHERE id=1");
    reopened->RefreshView();
    QTemporaryDir out;
    CTestReportUi ui;
    ui.output = EReportOutput::Xlsx;
    ui.strFile = out.filePath("impfliste.xlsx");
    reopened->OnPrint();
    QVERIFY(ui.offered.contains(EReportOutput::Xlsx));
    // Title, breed, a blank line, the headings, then one row per animal; trailing empty cells do
    // not appear in the rows read back, so animal 2's row is only its label.
    const QList<QStringList> expected{
        {"Impfliste"},
        {"Rasse: Rex"},
        {},
        {"Kennzeichen", "RHD-1", "RHD-2", "Myxomatose", "", "Kaninchenschnupfen"},
        {"1,0 - K1  1", "", "", "", "01.03.2010"},
        {"1,0 - K1  2"},
    };
    QCOMPARE(XlsxRows(ui.strFile), expected);

    // The preview heads its table with the same names as the spreadsheet, and the text "1.
    // Impfung" does not appear.
    ui.output = EReportOutput::Preview;
    reopened->OnPrint();
    QCOMPARE(ui.preview.TableHeader(), expected[3]);
    const QStringList texts = ui.preview.Texts();
    QVERIFY(texts.contains("Kaninchenschnupfen"));
    QVERIFY(!texts.contains("1. Impfung"));
}

void TestWeights::SeparatorRows()
{
    // Bucks 1 and 2, does 3 and 4 (4 hidden): the overview's empty row between them
    // is an empty grid row, never saved, and an empty printed row.
    CListFixture f(2, 2);
    f.db.Exec("UPDATE Vidovuzev SET ausblenden=1 WHERE id=4");
    f.db.Exec("INSERT INTO Gewichtsliste (id, datum, gewicht) VALUES (3, '2010-03-01', '4,5')");
    // -1 marks the empty row the overview puts between bucks and does; the hidden doe 4 is not
    // listed.
    const QVector<qint64> ids{1, 2, -1, 3};
    const int sep = 3;
    CTestReportUi ui;

    auto weights = f.Open<CGewichtsliste>();
    CGewichtGrid& grid = *weights->m_grid;
    QCOMPARE(weights->m_aIds, ids);
    QCOMPARE(grid.Rows(), 5);
    QCOMPARE(grid.GetTextMatrix(sep, 0), QString());
    QCOMPARE(grid.GetTextMatrix(4, 0), QString("0,1 - K2  3"));
    QCOMPARE(grid.GetTextMatrix(4, 1), QString("4,5"));
    // Nothing is typed where it could not be saved.
    TypeAt(grid, sep, 1, "3,5");
    TypeAt(grid, sep, 2, "4");
    QCOMPARE(grid.GetTextMatrix(sep, 1), QString());
    QCOMPARE(grid.GetTextMatrix(sep, 2), QString());
    QVERIFY(!weights->HasUnsavedInput());
    // A new date 15.03.2010 in column 2 with weights for animal 1 and doe 3, stored as 1=5 and
    // 3=4,7 next to 3's 4,5 on 01.03.
    TypeAt(grid, 0, 2, "15.3.10");
    TypeAt(grid, 4, 2, "4,7");
    TypeAt(grid, 1, 2, "5");
    QVERIFY(weights->OnSave());
    QCOMPARE(f.db.Text("SELECT group_concat(id || '=' || gewicht) FROM "
                       "(SELECT * FROM Gewichtsliste ORDER BY id, datum)"),
             QString("1=5,3=4,5,3=4,7"));
    QCOMPARE(grid.Rows(), 5);
    QCOMPARE(grid.GetTextMatrix(sep, 2), QString());
    // Both the filled print and the empty form keep the separator as a blank table row at index
    // sep - 1.
    weights->PrintList(false);
    QCOMPARE(ui.preview.TableRows().size(), 4);
    QCOMPARE(ui.preview.TableRows()[sep - 1].join(QString()).trimmed(), QString());
    QCOMPARE(ui.preview.TableRows()[sep][0], QString("0,1 - K2  3"));
    weights->PrintList(true);
    QCOMPARE(ui.preview.TableRows()[sep - 1].join(QString()).trimmed(), QString());
    QCOMPARE(ui.preview.TableRows()[sep][0], QString("0,1 - K2  3"));

    auto vaccinations = f.Open<CImpfliste>();
    CMsflexgrid1& vgrid = *vaccinations->m_grid;
    QCOMPARE(vaccinations->m_aIds, ids);
    QCOMPARE(vgrid.Rows(), 5);
    vaccinations->m_pDatum->setText("01.03.2010");
    vgrid.setFocus();
    // Space on the separator row does nothing, while row 4 takes the date.
    for (int row : {sep, 4}) {
        vgrid.SetRow(row);
        vgrid.SetCol(1);
        QTest::keyClick(&vgrid, Qt::Key_Space);
    }
    QCOMPARE(vgrid.GetTextMatrix(sep, 1), QString());
    QCOMPARE(vgrid.GetTextMatrix(4, 1), QString("01.03.2010"));
    QVERIFY(vaccinations->OnSave());
    // The save writes a row for each listed animal, 1, 2 and 3, though only 3 was edited, and none
    // for the separator.
    QCOMPARE(f.db.Text("SELECT group_concat(id) FROM (SELECT id FROM Impfliste ORDER BY id)"), QString("1,2,3"));
    vaccinations->OnPrint();
    QCOMPARE(ui.preview.TableRows().size(), 4);
    QCOMPARE(ui.preview.TableRows()[sep - 1].join(QString()).trimmed(), QString());
    QCOMPARE(ui.preview.TableRows()[sep].mid(0, 2), (QStringList{"0,1 - K2  3", "01.03.2010"}));
}

void TestWeights::PrintNamesTheListedBreed()
{
    // Input is typed for "Rex", the overview turns to "Hotot", the question is
    // cancelled: the Rex animals stay on screen and their prints say "Rex".
    CListFixture f(1);
    // A Hotot animal, id 9 with name H9, listed only once the overview turns to Hotot.
    f.db.AddAnimal(9, "E", "H9", "9", "Hotot");
    CTestReportUi ui;
    // One line containing "Rasse:" is returned as it is; several are joined with '|', so a wrong
    // count shows in the comparison.
    auto printedBreed = [&ui] {
        const QStringList texts = ui.preview.Texts().filter("Rasse:");
        return texts.size() == 1 ? texts.first() : texts.join('|');
    };

    auto weights = f.Open<CGewichtsliste>();
    auto vaccinations = f.Open<CImpfliste>();
    TypeAt(*weights->m_grid, 1, 1, "4");
    vaccinations->m_pDatum->setText("01.03.2010");
    vaccinations->m_grid->setFocus();
    QTest::keyClick(vaccinations->m_grid, Qt::Key_Space);
    f.overview->ShowList(EListMode::Elterntiere, "Hotot");
    // One answer is queued for each RefreshView; both cancel, so the screens keep the Rex animals
    // and print "Rasse: Rex".
    f.messages.answers << -1 << -1;
    weights->RefreshView();
    vaccinations->RefreshView();
    QCOMPARE(f.messages.shown.size(), 2);

    weights->PrintList(false);
    QCOMPARE(ui.preview.TableRows().value(0).value(0), QString("1,0 - K1  1"));
    QCOMPARE(printedBreed(), QString("Rasse: Rex"));
    vaccinations->OnPrint();
    QCOMPARE(ui.preview.TableRows().value(0).value(0), QString("1,0 - K1  1"));
    QCOMPARE(printedBreed(), QString("Rasse: Rex"));

    // Discarded: the Hotot animals are listed and named.
    f.messages.answers << 0 << 0;
    weights->RefreshView();
    vaccinations->RefreshView();
    weights->PrintList(false);
    QCOMPARE(ui.preview.TableRows().value(0).value(0), QString("1,0 - H9  9"));
    QCOMPARE(printedBreed(), QString("Rasse: Hotot"));
    vaccinations->OnPrint();
    QCOMPARE(printedBreed(), QString("Rasse: Hotot"));
}

QTEST_MAIN(TestWeights)
#include "TestWeights.moc"

// Hand-over receipt and vaccination certificate: the two-column layout, the store that
// lists the animals and the breeder, the two screens and their prints.
#include "TestSupport.h"
#include "app/VidovuzevDoc.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "store/ReceiptStore.h"
#include "store/TattooRules.h"
#include "store/TwoColumns.h"

#include <QtTest>

#include <functional>

using StoreCall = std::function<void(CDatabase&)>;
Q_DECLARE_METATYPE(StoreCall)

namespace {

QStringList Entries(const QVector<CFormAnimal>& animals)
{
    QStringList entries;
    for (const CFormAnimal& animal : animals)
        entries << animal.Entry();
    return entries;
}

} // namespace

class TestReceipts : public QObject
{
    Q_OBJECT

private slots:
    void Layout_data();
    void Layout();
    void ListedAnimals();
    void Breeder_data();
    void Breeder();
    void Failures_data();
    void Failures();

private:
    void Add(CTestDb& db, qint64 id, const char* status, bool bHaesin, const char* rechts, const char* links,
             const char* geburt, const char* rasse = "Rex", qint64 mutterid = -1);
    // Parents and young of "Rex" for the breeding year 2012, and animals that must not show.
    void AddHerd(CTestDb& db);
};

void TestReceipts::Add(CTestDb& db, qint64 id, const char* status, bool bHaesin, const char* rechts,
                       const char* links, const char* geburt, const char* rasse, qint64 mutterid)
{
    const QString strGeburt = QString::fromLatin1(geburt);
    db.AddAnimal({{QStringLiteral("id"), id}, {QStringLiteral("status"), QString::fromUtf8(status)},
                  {QStringLiteral("geschlecht"), bHaesin}, {QStringLiteral("rechts"), QString::fromLatin1(rechts)},
                  {QStringLiteral("links"), QString::fromLatin1(links)},
                  {QStringLiteral("sortlinks"), LeftTattooSortKey(QString::fromLatin1(links), strGeburt)},
                  {QStringLiteral("rasse"), QString::fromLatin1(rasse)},
                  {QStringLiteral("geburt"), CVidovuzevDoc::DateParam(strGeburt)},
                  {QStringLiteral("vaterid"), -1}, {QStringLiteral("mutterid"), mutterid}});
}

void TestReceipts::AddHerd(CTestDb& db)
{
    Add(db, 2, "E", true, "A1", "105", "01.01.2005");
    Add(db, 3, "E", false, "B1", "99", "01.01.2005");
    Add(db, 4, "E", false, "A1", "1005", "01.01.2005");
    Add(db, 5, "Ü", true, "K1", "3211", "10.03.2012");   // young of 2012 taken into the parents
    Add(db, 6, "J", false, "K1", "3212", "10.03.2012", "Rex", 2);
    Add(db, 7, "J", true, "K1", "3212", "10.03.2012", "Rex", 1);  // same ears: the mother decides
    Add(db, 8, "M", false, "K1", "1121", "20.11.2011");  // November counts to the next year
    Add(db, 9, "J", false, "K1", "3111", "10.03.2011");  // another year
    Add(db, 10, "A", false, "Z9", "1", "01.01.2000");    // an ancestor
    Add(db, 11, "E", false, "W1", "1", "01.01.2005", "Widder");
}

void TestReceipts::Layout_data()
{
    QTest::addColumn<int>("nAnimals");
    QTest::addColumn<int>("nRows");
    QTest::addColumn<int>("nLeft");   // filled places in the left column
    QTest::addColumn<int>("nRight");  // and in the right one
    QTest::addColumn<int>("nPages");  // 40 rows a page

    QTest::newRow("0: an empty form") << 0 << 40 << 0 << 0 << 1;
    QTest::newRow("1") << 1 << 40 << 1 << 0 << 1;
    QTest::newRow("40: the left column full") << 40 << 40 << 40 << 0 << 1;
    QTest::newRow("41: one on the right") << 41 << 40 << 40 << 1 << 1;
    QTest::newRow("80: one page full") << 80 << 40 << 40 << 40 << 1;
    QTest::newRow("81: a second block") << 81 << 80 << 41 << 40 << 2;
}

void TestReceipts::Layout()
{
    QFETCH(int, nAnimals);
    QFETCH(int, nRows);
    QFETCH(int, nLeft);
    QFETCH(int, nRight);
    QFETCH(int, nPages);

    const QVector<CTwoColumnRow> rows = TwoColumnRows(nAnimals);
    QCOMPARE(rows.size(), nRows);
    QCOMPARE(int(std::count_if(rows.begin(), rows.end(), [&](const CTwoColumnRow& r) { return r.nLeft < nAnimals; })),
             nLeft);
    QCOMPARE(int(std::count_if(rows.begin(), rows.end(), [&](const CTwoColumnRow& r) { return r.nRight < nAnimals; })),
             nRight);
    QCOMPARE(rows.size() / kRowsPerColumn, nPages);

    // Every place of every page is numbered once: 1 to 40 left, 41 to 80 right, and so on.
    QSet<int> numbers;
    for (int r = 0; r < rows.size(); ++r) {
        const int nBlock = r / kRowsPerColumn;
        QCOMPARE(rows[r].nLeft, nBlock * 80 + r % kRowsPerColumn);
        QCOMPARE(rows[r].nRight, rows[r].nLeft + 40);
        numbers << rows[r].nLeft << rows[r].nRight;
    }
    QCOMPARE(numbers.size(), 2 * nRows);
}

void TestReceipts::ListedAnimals()
{
    CTestDb db;
    AddHerd(db);
    const CReceiptStore store(db.Db());
    QCOMPARE(Entries(store.Parents(QStringLiteral("Rex"))),
             (QStringList{"1,0  A1  1005", "1,0  B1  99", "0,1  A1  105", "0,1  K1  3211"}));
    QCOMPARE(Entries(store.Young(QStringLiteral("Rex"), 2012)),
             (QStringList{"1,0  K1  1121", "0,1  K1  3211", "0,1  K1  3212", "1,0  K1  3212"}));
    QCOMPARE(Entries(store.Young(QStringLiteral("rex"), 2011)), QStringList{"1,0  K1  3111"});
    QCOMPARE(Entries(store.Parents(QStringLiteral("Widder' OR '1'='1"))), QStringList());
}

void TestReceipts::Breeder_data()
{
    QTest::addColumn<bool>("bSettings");
    QTest::addColumn<bool>("bAddress");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("name and address") << true << true << QStringList{"Meier", "Weg 1", "12345 Adorf"};
    QTest::newRow("name not in the address book") << true << false << QStringList{"Meier", "", ""};
    QTest::newRow("no settings row") << false << true << QStringList{"", "", ""};
}

void TestReceipts::Breeder()
{
    QFETCH(bool, bSettings);
    QFETCH(bool, bAddress);
    QFETCH(QStringList, expected);

    CTestDb db;
    db.Exec(QString::fromUtf8("UPDATE Einstellungen SET züchter='Meier' WHERE id=1"));
    if (!bSettings)
        db.Exec(QStringLiteral("DELETE FROM Einstellungen"));
    if (bAddress)
        db.AddBreeder(QStringLiteral("Meier"), QStringLiteral("Weg 1"), QStringLiteral("12345 Adorf"));
    const CFormBreeder breeder = CReceiptStore(db.Db()).Breeder();
    QCOMPARE((QStringList{breeder.name, breeder.straße, breeder.ort}), expected);
}

void TestReceipts::Failures_data()
{
    QTest::addColumn<StoreCall>("call");
    using Call = StoreCall;
    QTest::newRow("parents") << Call([](CDatabase& db) { CReceiptStore(db).Parents(QStringLiteral("Rex")); });
    QTest::newRow("young") << Call([](CDatabase& db) { CReceiptStore(db).Young(QStringLiteral("Rex"), 2012); });
    QTest::newRow("breeder") << Call([](CDatabase& db) { CReceiptStore(db).Breeder(); });
}

void TestReceipts::Failures()
{
    QFETCH(StoreCall, call);
    CTestDb db;
    db.Db().Close();
    QVERIFY_THROWS_EXCEPTION(CDbError, call(db.Db()));
}

QTEST_MAIN(TestReceipts)
#include "TestReceipts.moc"

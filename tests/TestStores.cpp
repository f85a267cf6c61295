// The stores under the screens: each table's main paths and failures, without widgets.
#include "TestSupport.h"
#include "kit/VidovuzevDoc.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/Transaction.h"
#include "store/AnimalStatus.h"
#include "store/AnimalSaver.h"
#include "store/AnimalStore.h"
#include "store/BreedStore.h"
#include "store/BreederStore.h"
#include "store/SettingsStore.h"

#include <QtTest>

#include <functional>
#include <limits>

using StoreCall = std::function<void(CDatabase&)>;
// Registers these types so that QTest data columns and QFETCH can carry them.
Q_DECLARE_METATYPE(EStatus)
Q_DECLARE_METATYPE(EListMode)
Q_DECLARE_METATYPE(StoreCall)

class TestStores : public QObject
{
    Q_OBJECT

private slots:
    void StatusRules_data();
    void StatusRules();
    void AnimalRoundTrip_data();
    void AnimalRoundTrip();
    void AnimalLookups();
    void RepeatedTattoo_data();
    void RepeatedTattoo();
    void DeleteForgetsParent();
    void IdsNeverReused();
    void IdAtTopOfRange_data();
    void IdAtTopOfRange();
    void ListsAndCounts_data();
    void ListsAndCounts();
    void PrintDetailsNeverShowMissingParents();
    void Offspring_data();
    void Offspring();
    void OffspringRow();
    void AnimalNotes_data();
    void AnimalNotes();
    void Breeds();
    void Breeders_data();
    void Breeders();
    void Settings();
    void RenamesReachEveryTable();
    void Failures_data();
    void Failures();
};

void TestStores::StatusRules_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("afterRemove"); // empty: the row is deleted
    QTest::addColumn<QString>("afterMove");
    QTest::addColumn<QString>("lists");       // P parents, Y young, A ancestors

    // Removing E leaves A, Ü leaves M and M leaves J, while J and A are deleted. Moving to the
    // parents keeps E and Ü, turns M and J into Ü, and turns A into E.
    QTest::newRow("parent") << "E" << "A" << "E" << "P";
    QTest::newRow("young and parent") << QString::fromUtf8("Ü") << "M" << QString::fromUtf8("Ü") << "PY";
    QTest::newRow("young and ancestor") << "M" << "J" << QString::fromUtf8("Ü") << "YA";
    QTest::newRow("young") << "J" << "" << QString::fromUtf8("Ü") << "Y";
    QTest::newRow("ancestor") << "A" << "" << "E" << "A";
}

void TestStores::StatusRules()
{
    QFETCH(QString, letter);
    QFETCH(QString, afterRemove);
    QFETCH(QString, afterMove);
    QFETCH(QString, lists);

    const std::optional<EStatus> status = StatusFromLetter(letter);
    QVERIFY(status);
    // Letter and status must convert both ways without loss.
    QCOMPARE(StatusLetter(*status), letter);
    const std::optional<EStatus> removed = StatusAfterRemove(*status);
    QCOMPARE(removed ? StatusLetter(*removed) : QString(), afterRemove);
    QCOMPARE(StatusLetter(StatusAfterMoveToParents(*status)), afterMove);
    QCOMPARE(IsListed(*status, EListMode::Elterntiere), lists.contains(QLatin1Char('P')));
    QCOMPARE(IsListed(*status, EListMode::Jungtiere), lists.contains(QLatin1Char('Y')));
    QCOMPARE(IsListed(*status, EListMode::Ahnen), lists.contains(QLatin1Char('A')));
    // An unknown letter gives no status at all.
    QVERIFY(!StatusFromLetter(QStringLiteral("X")));
}

void TestStores::AnimalRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << QStringLiteral("schwarz");
    // The text carries quotes, a semicolon and an SQL comment. It must come back unchanged from
    // every text column, so it is stored as data and not run as SQL.
    QTest::newRow("quotes and semicolons") << QStringLiteral("O'Neil\"; DROP TABLE Vidovuzev; --");
    QTest::newRow("umlauts and lines") << QString::fromUtf8("weiß\nzweite Zeile");
}

void TestStores::AnimalRoundTrip()
{
    QFETCH(QString, text);
    CTestDb db;
    CAnimalStore animals(db.Db());

    CAnimalRecord in;
    in.status = EStatus::JungUndEltern;
    in.bHaesin = true;
    in.rechts = QStringLiteral("K12");
    in.links = QStringLiteral("3012");
    in.sortlinks = 301012;
    in.rasse = QStringLiteral("Rex");
    in.farbe = text;
    in.züchter = text;
    in.geburt = QStringLiteral("07.03.2010");
    in.kurzbemerk = text;
    // Only the father is set; the mother then reads back as -1.
    in.vaterid = 7;
    in.stammfarbe = 0x123456;
    const qint64 id = animals.Insert(in);

    const std::optional<CAnimalRecord> out = animals.Get(id);
    QVERIFY(out);
    QCOMPARE(out->id, id);
    QCOMPARE(out->status, EStatus::JungUndEltern);
    QVERIFY(out->bHaesin);
    QCOMPARE(out->farbe, text);
    QCOMPARE(out->kurzbemerk, text);
    QCOMPARE(out->geburt, QStringLiteral("07.03.2010"));
    QCOMPARE(out->vaterid, 7);
    QCOMPARE(out->mutterid, -1);
    QCOMPARE(out->stammfarbe, 0x123456);
    // The record carries the birth date as dd.MM.yyyy text, but the column holds a date:
    // 07.03.2010 becomes 7 March 2010.
    QCOMPARE(db.Scalar(QStringLiteral("SELECT geburt FROM Vidovuzev WHERE id=?"), {id}).toDate(), QDate(2010, 3, 7));

    CAnimalRecord changed = *out;
    changed.farbe = QStringLiteral("blau");
    // An empty birth text is stored as NULL.
    changed.geburt.clear();
    animals.Update(changed);
    QCOMPARE(animals.Get(id)->farbe, QStringLiteral("blau"));
    QVERIFY(db.Scalar(QStringLiteral("SELECT geburt FROM Vidovuzev WHERE id=?"), {id}).isNull());
    // Update changes the row in place and adds no row.
    QCOMPARE(db.Count(QStringLiteral("Vidovuzev")), 1);
}

void TestStores::AnimalLookups()
{
    CTestDb db;
    db.AddAnimal(5, QStringLiteral("E"), QStringLiteral("K12"), QStringLiteral("101"));
    db.AddAnimal(3, QStringLiteral("J"), QStringLiteral("K12"), QStringLiteral("101"));
    db.AddAnimal(9, QStringLiteral("A"), QStringLiteral("K12"), QStringLiteral("101"), QStringLiteral("Alaska"));
    const CAnimalStore animals(db.Db());

    // The oldest row counts; ears and breed compare without regard to case.
    QCOMPARE(animals.FindId(QStringLiteral("k12"), QStringLiteral("101"), QStringLiteral("REX")), 3);
    // FindOther leaves out the given id 3, so it finds 5. Animal 9 is an Alaska and never matches
    // Rex.
    QCOMPARE(animals.FindOther(QStringLiteral("K12"), QStringLiteral("101"), QStringLiteral("Rex"), 3), 5);
    // An unknown left ear gives no id.
    QVERIFY(!animals.FindId(QStringLiteral("K12"), QStringLiteral("999"), QStringLiteral("Rex")));
    QVERIFY(!animals.Get(42));
    QVERIFY(!animals.Status(42));
    QCOMPARE(animals.Status(9), EStatus::Ahne);
    QCOMPARE(animals.MaxId(), 9);
    // GetAnimals skips ids that are not stored, so 42 adds nothing.
    QCOMPARE(animals.GetAnimals({3, 9, 42}).size(), 2);
}

void TestStores::RepeatedTattoo_data()
{
    QTest::addColumn<bool>("bNew");          // insert, else update of animal 2
    QTest::addColumn<int>("repeated");       // -1 none, else EOlder
    QTest::addColumn<QString>("saved");      // right ear stored for the saved animal
    QTest::addColumn<QString>("other");      // right ear of animal 1 afterwards

    const int stored = int(EOlder::Stored);
    const int saved = int(EOlder::Saved);
    QTest::newRow("new, no twin") << true << -1 << "K12" << "K12";
    QTest::newRow("new, the stored one is older") << true << stored << "K12" << "K12A";
    QTest::newRow("new, the new one is older") << true << saved << "K12A" << "K12";
    QTest::newRow("update, the stored one is older") << false << stored << "K12" << "K12A";
    QTest::newRow("update, the saved one is older") << false << saved << "K12A" << "K12";
}

// The older of two equal tattoos gets the "A", whichever of the two is being saved.
void TestStores::RepeatedTattoo()
{
    QFETCH(bool, bNew);
    QFETCH(int, repeated);
    QFETCH(QString, saved);
    QFETCH(QString, other);

    CTestDb db;
    db.AddAnimal(1, QStringLiteral("E"), QStringLiteral("K12"), QStringLiteral("101"));
    CAnimalRecord record;
    if (!bNew) {
        db.AddAnimal(2, QStringLiteral("E"), QStringLiteral("K12"), QStringLiteral("102"));
        // For the update case animal 2 gets left ear 101, which makes it a twin of animal 1.
        record = *CAnimalStore(db.Db()).Get(2);
        record.links = QStringLiteral("101");
    } else {
        record.rechts = QStringLiteral("K12");
        record.links = QStringLiteral("101");
        record.rasse = QStringLiteral("Rex");
    }
    std::optional<CRepeatedTattoo> twin;
    // Only when a twin is passed can either ear be changed; -1 passes none.
    if (repeated >= 0)
        twin = CRepeatedTattoo{1, EOlder(repeated)};

    // The save may change two rows, so it runs inside a transaction that is committed afterwards.
    CTransaction transaction(db.Db());
    CAnimalSaver(db.Db()).Save(record, twin);
    transaction.Commit();

    // Save writes the final right ear back into the passed record as well as into the row.
    QCOMPARE(record.rechts, saved);
    QCOMPARE(db.Text(QStringLiteral("SELECT rechts FROM Vidovuzev WHERE id=?"), {record.id}), saved);
    QCOMPARE(db.Text(QStringLiteral("SELECT rechts FROM Vidovuzev WHERE id=1")), other);
    QCOMPARE(db.Count(QStringLiteral("Vidovuzev")), 2);
}

void TestStores::DeleteForgetsParent()
{
    CTestDb db;
    db.AddAnimal(1, QStringLiteral("E"), QStringLiteral("A"), QStringLiteral("1"));
    db.AddAnimal(2, QStringLiteral("E"), QStringLiteral("A"), QStringLiteral("2"), QStringLiteral("Rex"), true);
    db.AddAnimal(3, QStringLiteral("J"), QStringLiteral("A"), QStringLiteral("3"), QStringLiteral("Rex"), false,
                 QStringLiteral("01.05.2012"), 1, 2);
    CAnimalStore animals(db.Db());
    // Deleting father 1 sets child 3's vaterid to -1, while mother 2 stays.
    animals.Delete(1);
    QVERIFY(!animals.Get(1));
    QCOMPARE(animals.Get(3)->vaterid, -1);
    QCOMPARE(animals.Get(3)->mutterid, 2);
}

void TestStores::IdsNeverReused()
{
    CTestDb db;
    db.AddAnimal(4, QStringLiteral("E"), QStringLiteral("A"), QStringLiteral("1"));
    CAnimalRecord record;
    record.rechts = QStringLiteral("A");
    record.links = QStringLiteral("2");
    record.rasse = QStringLiteral("Rex");
    const qint64 deleted = CAnimalStore(db.Db()).Insert(record);
    // A new id continues after the highest one: 4 gives 5.
    QCOMPARE(deleted, 5);
    // The newest animal's records stay behind when it is deleted.
    db.Exec(QStringLiteral("INSERT INTO Bewertungen (nr, id, datum) VALUES (1, ?, '2012-05-01')"), {deleted});
    db.Exec(QStringLiteral("INSERT INTO Gewichtsliste (id, datum, gewicht) VALUES (?, '2012-05-01', '3,2')"), {deleted});
    db.Exec(QStringLiteral("INSERT INTO Impfliste (id, datum1) VALUES (?, '2012-05-01')"), {deleted});
    db.Exec(QStringLiteral("INSERT INTO Angora (id, name) VALUES (?, 'Flocke')"), {deleted});
    CAnimalStore(db.Db()).Delete(deleted);

    // A second connection, as a second program on the same file, continues the count.
    CDatabase other;
    // Opens the same file with the document's connection string.
    other.Open(db.Db().Path(), db.Doc().m_strConnect);
    record.links = QStringLiteral("3");
    const qint64 next = CAnimalStore(other).Insert(record);
    // The deleted 5 is not given again even by another connection, so the count survives outside
    // the store object. No leftover row is found under the new id.
    QCOMPARE(next, 6);
    for (const QString& table : {QStringLiteral("Bewertungen"), QStringLiteral("Gewichtsliste"),
                                 QStringLiteral("Impfliste"), QStringLiteral("Angora")})
        QCOMPARE(db.Count(table, QStringLiteral("id=%1").arg(next)), 0);
    // The first connection continues at 7, after the id the second one gave.
    QCOMPARE(CAnimalStore(db.Db()).Insert(record), 7);
}

void TestStores::IdAtTopOfRange_data()
{
    QTest::addColumn<qint64>("highest");
    QTest::addColumn<qint64>("next"); // -1: refused
    // After 2147483647 the next id must pass the 32-bit range as 2147483648. At the qint64 maximum
    // no next id exists, so Insert must throw CDbError naming the highest animal number.
    QTest::newRow("32-bit limit") << qint64(2147483647) << qint64(2147483648);
    QTest::newRow("64-bit limit") << std::numeric_limits<qint64>::max() << qint64(-1);
}

void TestStores::IdAtTopOfRange()
{
    QFETCH(qint64, highest);
    QFETCH(qint64, next);
    CTestDb db;
    db.AddAnimal(highest, QStringLiteral("E"), QStringLiteral("A"), QStringLiteral("1"));
    CAnimalRecord record;
    record.rechts = QStringLiteral("A");
    record.links = QStringLiteral("2");
    record.rasse = QStringLiteral("Rex");
    CAnimalStore animals(db.Db());
    if (next < 0) {
        try {
            animals.Insert(record);
            QFAIL("an id beyond the highest was given");
        } catch (const CDbError& e) {
            QVERIFY(e.Text().contains(QString::fromUtf8("höchste Tiernummer")));
        }
        // The refused insert leaves the single row as it was.
        QCOMPARE(db.Count(QStringLiteral("Vidovuzev")), 1);
        return;
    }
    QCOMPARE(animals.Insert(record), next);
    QCOMPARE(animals.Get(next)->links, QStringLiteral("2"));
    record.links = QStringLiteral("3");
    QCOMPARE(animals.Insert(record), next + 1);
    // The document's lookups must handle ids beyond 32 bits as well.
    QCOMPARE(db.Doc().GetAnimal(next + 1).links, QStringLiteral("3"));
    QCOMPARE(db.Doc().FindAnimalId(QStringLiteral("A"), QStringLiteral("3"), QStringLiteral("Rex")), next + 1);
}

void TestStores::ListsAndCounts_data()
{
    QTest::addColumn<EListMode>("mode");
    QTest::addColumn<int>("year");
    QTest::addColumn<QStringList>("links"); // listed left ears in order
    QTest::addColumn<int>("does");

    // The parents are the Rex rows with E or Ü. Bucks 2 and 9 come before doe 1, while Alaska
    // animal 8 and ancestor 4 are left out; one doe is counted.
    QTest::newRow("parents: bucks first") << EListMode::Elterntiere << 0 << QStringList{"2", "9", "1"} << 1;
    // Young of year Y run from November of Y-1 to October of Y. 15.11.2011 and 10.10.2012 belong
    // to 2012, and 15.11.2012 belongs to 2013.
    QTest::newRow("young of 2012: Nov 2011 to Oct 2012")
        << EListMode::Jungtiere << 2012 << QStringList{"11", "12"} << 1;
    QTest::newRow("young of 2013: November 2012 belongs here") << EListMode::Jungtiere << 2013 << QStringList{"13"} << 0;
    QTest::newRow("ancestors") << EListMode::Ahnen << 0 << QStringList{"4"} << 0;
}

void TestStores::ListsAndCounts()
{
    QFETCH(EListMode, mode);
    QFETCH(int, year);
    QFETCH(QStringList, links);
    QFETCH(int, does);

    CTestDb db;
    db.AddAnimal(1, QStringLiteral("E"), QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("Rex"), true);
    db.AddAnimal(2, QStringLiteral("E"), QStringLiteral("A"), QStringLiteral("2"));
    db.AddAnimal(3, QString::fromUtf8("Ü"), QStringLiteral("B"), QStringLiteral("9"), QStringLiteral("Rex"), false,
                 QStringLiteral("01.01.2012"));
    db.AddAnimal(4, QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("4"));
    db.AddAnimal(5, QStringLiteral("J"), QStringLiteral("C"), QStringLiteral("11"), QStringLiteral("Rex"), true,
                 QStringLiteral("15.11.2011"));
    db.AddAnimal(6, QStringLiteral("J"), QStringLiteral("C"), QStringLiteral("13"), QStringLiteral("Rex"), false,
                 QStringLiteral("15.11.2012"));
    db.AddAnimal(7, QStringLiteral("J"), QStringLiteral("C"), QStringLiteral("12"), QStringLiteral("Rex"), false,
                 QStringLiteral("10.10.2012"));
    db.AddAnimal(8, QStringLiteral("E"), QStringLiteral("A"), QStringLiteral("5"), QStringLiteral("Alaska"));
    // Sets the sort key from the left ear, so "11" is listed before "12" by number.
    db.Exec(QStringLiteral("UPDATE Vidovuzev SET sortlinks=CAST(links AS INTEGER)"));
    const CAnimalStore animals(db.Db());

    QStringList listed;
    for (const CAnimalListEntry& e : animals.List(mode, QStringLiteral("Rex"), year))
        listed << e.links;
    if (mode == EListMode::Jungtiere)
        listed.removeAll(QStringLiteral("9")); // the young parent animal was born in 2012 too
    QCOMPARE(listed, links);
    // The last argument true counts only does. In 2012 animal 5 is a doe and animal 7 is not,
    // which gives 1.
    QCOMPARE(animals.Count(mode, QStringLiteral("Rex"), year, true), does);
}

void TestStores::PrintDetailsNeverShowMissingParents()
{
    CTestDb db;
    db.AddAnimal(1, QStringLiteral("E"), QStringLiteral("V"), QStringLiteral("1"));
    db.AddAnimal(2, QStringLiteral("J"), QStringLiteral("K"), QStringLiteral("2"), QStringLiteral("Rex"), false,
                 QStringLiteral("01.05.2012"), 1, 99);
    db.Exec(QStringLiteral("UPDATE Vidovuzev SET notiz=?, verkaufzüchter=? WHERE id=2"),
            {QStringLiteral("eins\r\nzwei"), QStringLiteral("Eva")});
    db.AddBreeder(QStringLiteral("Eva"), QString(), QStringLiteral("Bonn"));
    const CAnimalStore animals(db.Db());

    const CAnimalPrintDetails d = animals.PrintDetails({2}).value(2);
    // The father is shown as right and left ear joined by two spaces. Mother 99 is not stored, so
    // her text stays empty.
    QCOMPARE(d.vater, QStringLiteral("V  1"));
    QCOMPARE(d.mutter, QString());
    // CRLF line ends come back as LF.
    QCOMPARE(d.notiz, QStringLiteral("eins\nzwei"));
    QCOMPARE(d.geburt, QStringLiteral("01.05.2012"));
    // Buyers maps the id to a pair whose first value is the buyer's name.
    QCOMPARE(animals.Buyers({2}).value(2).first, QStringLiteral("Eva"));
}

void TestStores::Offspring_data()
{
    QTest::addColumn<qint64>("vater"); // -1: not asked
    QTest::addColumn<qint64>("mutter");
    QTest::addColumn<QStringList>("expected"); // right ears in the list's order

    // The list is ordered by birth, then right ear, then sort key. C (30.04.2012) comes before the
    // three born 01.05.2012 (A 9, A 10, B 1), followed by D (2013) and F (2014). Neither another
    // breed nor a missing mother keeps an animal out.
    QTest::newRow("of a buck") << qint64(1) << qint64(-1) << QStringList{"C", "A", "A", "B", "D", "F"};
    QTest::newRow("of a doe") << qint64(-1) << qint64(3) << QStringList{"C", "A", "A", "B", "E"};
    QTest::newRow("of a pair") << qint64(1) << qint64(3) << QStringList{"C", "A", "A", "B"};
    // Buck 2 has no young, and 1 and 4 have none together. With no parent asked nothing is
    // returned, so animals without recorded parents never count as anyone's young.
    QTest::newRow("of an animal without offspring") << qint64(2) << qint64(-1) << QStringList();
    QTest::newRow("of a pair that has none") << qint64(1) << qint64(4) << QStringList();
    QTest::newRow("no parent asked") << qint64(-1) << qint64(-1) << QStringList();
}

// Bucks 1 and 2, does 3 and 4; young of 1 x 3, three of them born on one day, one of 1 without a
// recorded mother, one of 3 by an unrecorded father, an ancestor of another breed
// by 1, and animals without parents that must never count as anybody's young.
void TestStores::Offspring()
{
    QFETCH(qint64, vater);
    QFETCH(qint64, mutter);
    QFETCH(QStringList, expected);

    CTestDb db;
    db.AddAnimal(1, QStringLiteral("E"), QStringLiteral("V"), QStringLiteral("1"));
    db.AddAnimal(2, QStringLiteral("E"), QStringLiteral("V"), QStringLiteral("2"));
    db.AddAnimal(3, QStringLiteral("E"), QStringLiteral("M"), QStringLiteral("3"), QStringLiteral("Rex"), true);
    db.AddAnimal(4, QStringLiteral("E"), QStringLiteral("M"), QStringLiteral("4"), QStringLiteral("Rex"), true);
    const QString day = QStringLiteral("01.05.2012");
    db.AddAnimal(10, QStringLiteral("J"), QStringLiteral("B"), QStringLiteral("1"), QStringLiteral("Rex"), false, day, 1, 3);
    db.AddAnimal(11, QStringLiteral("J"), QStringLiteral("A"), QStringLiteral("10"), QStringLiteral("Rex"), false, day, 1, 3);
    db.AddAnimal(12, QStringLiteral("J"), QStringLiteral("A"), QStringLiteral("9"), QStringLiteral("Rex"), true, day, 1, 3);
    db.AddAnimal(13, QString::fromUtf8("Ü"), QStringLiteral("C"), QStringLiteral("1"), QStringLiteral("Rex"), false,
                 QStringLiteral("30.04.2012"), 1, 3);
    db.AddAnimal(14, QStringLiteral("J"), QStringLiteral("D"), QStringLiteral("1"), QStringLiteral("Rex"), false,
                 QStringLiteral("01.06.2013"), 1, -1);
    db.AddAnimal(15, QStringLiteral("J"), QStringLiteral("E"), QStringLiteral("1"), QStringLiteral("Rex"), true,
                 QStringLiteral("01.06.2013"), -1, 3);
    db.AddAnimal(16, QStringLiteral("A"), QStringLiteral("F"), QStringLiteral("1"), QStringLiteral("Widder"), false,
                 QStringLiteral("01.06.2014"), 1, 99);
    // Animal 17 is given as a column map, with no birth date and no parents.
    db.AddAnimal({{QStringLiteral("id"), 17}, {QStringLiteral("status"), QStringLiteral("E")},
                  {QStringLiteral("rechts"), QStringLiteral("G")}, {QStringLiteral("links"), QStringLiteral("1")},
                  {QStringLiteral("rasse"), QStringLiteral("Rex")}});
    // The left ear sorts by its key: "9" before "10".
    db.Exec(QStringLiteral("UPDATE Vidovuzev SET sortlinks=CAST(links AS INTEGER)"));

    // -1 in the data means this parent is not asked for.
    auto parent = [](qint64 id) { return id == -1 ? std::nullopt : std::optional<qint64>(id); };
    QStringList found;
    for (const COffspringEntry& e : CAnimalStore(db.Db()).Offspring(parent(vater), parent(mutter)))
        found << e.rechts;
    QCOMPARE(found, expected);
    if (vater == 1 && mutter == 3) {
        QStringList lefts;
        for (const COffspringEntry& e : CAnimalStore(db.Db()).Offspring(1, 3))
            lefts << e.links;
        // On the same day and right ear A, 9 comes before 10 because of the numeric key.
        QCOMPARE(lefts, (QStringList{"1", "9", "10", "1"}));
    }
}

// One row with every column the list prints; a parent not recorded has empty ears.
void TestStores::OffspringRow()
{
    CTestDb db;
    db.AddAnimal(1, QStringLiteral("E"), QStringLiteral("V"), QStringLiteral("1"));
    db.AddAnimal(2, QStringLiteral("J"), QStringLiteral("K"), QStringLiteral("2"), QStringLiteral("Rex"), true,
                 QStringLiteral("01.05.2012"), 1, 99);
    db.Exec(QStringLiteral("UPDATE Vidovuzev SET farbe='blau' WHERE id=2"));

    // Asks by the father alone.
    const QVector<COffspringEntry> rows = CAnimalStore(db.Db()).Offspring(1, std::nullopt);
    QCOMPARE(rows.size(), 1);
    const COffspringEntry& e = rows[0];
    QVERIFY(e.bHaesin);
    QCOMPARE(e.rechts + e.links, QStringLiteral("K2"));
    QCOMPARE(e.geburt, QStringLiteral("01.05.2012"));
    QCOMPARE(e.farbe, QStringLiteral("blau"));
    QCOMPARE(e.vaterRechts + e.vaterLinks, QStringLiteral("V1"));
    // Mother 99 is not stored, so her ears are empty.
    QCOMPARE(e.mutterRechts + e.mutterLinks, QString());
}

void TestStores::Breeds()
{
    CTestDb db;
    db.AddBreed(QStringLiteral("Rex"), QString());
    CBreedStore breeds(db.Db());
    // A personal breed without an abbreviation takes the standard one.
    QCOMPARE(breeds.Abbreviation(QStringLiteral("Rexe")), QStringLiteral("Rex"));
    QVERIFY(!breeds.Abbreviation(QStringLiteral("Unbekannt")));
    breeds.AddOrUpdatePersonal(QStringLiteral("Alaska"), QStringLiteral("Al"));
    // AddOrUpdatePersonal matches names without regard to case. "alaska" therefore updates the
    // Alaska row's abbreviation instead of adding a row, and two rows remain, Rex and Alaska.
    breeds.AddOrUpdatePersonal(QStringLiteral("alaska"), QStringLiteral("AL"));
    QCOMPARE(db.Count(QString::fromUtf8("Rassen_Persönlich")), 2);
    QCOMPARE(breeds.Abbreviation(QStringLiteral("Alaska")), QStringLiteral("AL"));
    // NameTaken(name, own): REX belongs to another breed and counts as taken, while ALASKA matches
    // only the breed being edited.
    QVERIFY(breeds.NameTaken(QStringLiteral("REX"), QStringLiteral("Alaska")));
    QVERIFY(!breeds.NameTaken(QStringLiteral("ALASKA"), QStringLiteral("Alaska")));
    breeds.RemovePersonal(QStringLiteral("Rex"));
    // After Rex is removed, only Alaska remains.
    QCOMPARE(breeds.PersonalBreeds(), QStringList{QStringLiteral("Alaska")});
}

void TestStores::Breeders_data()
{
    QTest::addColumn<QString>("straße");
    QTest::addColumn<QString>("ort");
    QTest::addColumn<QString>("line");
    // AddressLine joins street and town with ", " and drops whichever part is empty.
    QTest::newRow("both") << "Weg 1" << "12345 Ulm" << "Weg 1, 12345 Ulm";
    QTest::newRow("no street") << "" << "12345 Ulm" << "12345 Ulm";
    QTest::newRow("no town") << "Weg 1" << "" << "Weg 1";
    QTest::newRow("none") << "" << "" << "";
}

void TestStores::Breeders()
{
    QFETCH(QString, straße);
    QFETCH(QString, ort);
    QFETCH(QString, line);
    CTestDb db;
    CBreederStore breeders(db.Db());
    breeders.Insert({QStringLiteral("Hans"), straße, ort});
    QCOMPARE(breeders.AddressLine(QStringLiteral("Hans")), line);
    // An unknown breeder gives an empty line.
    QCOMPARE(breeders.AddressLine(QStringLiteral("Niemand")), QString());
    // A known name (in any case) and an empty name add nothing.
    breeders.AddIfNew(QStringLiteral("HANS"));
    breeders.AddIfNew(QString());
    breeders.AddIfNew(QStringLiteral("Eva"));
    // Only Eva was added, so there are two breeders.
    QCOMPARE(breeders.Count(), 2);
    // AddIfNew for HANS did not overwrite the town already stored for Hans.
    QCOMPARE(breeders.Get(QStringLiteral("Hans"))->ort, ort);
}

void TestStores::Settings()
{
    CTestDb db;
    CSettingsStore settings(db.Db());
    CSettingsRecord s = settings.Get();
    s.rechts = QStringLiteral("K12");
    // A quote and a semicolon must come back unchanged.
    s.züchter = QStringLiteral("O'Neil; Hans");
    s.bAngora = true;
    s.nAngoraFarbe = 1;
    settings.Save(s);
    const CSettingsRecord back = settings.Get();
    QCOMPARE(back.rechts, QStringLiteral("K12"));
    QCOMPARE(back.züchter, QStringLiteral("O'Neil; Hans"));
    QVERIFY(back.bAngora);
    QCOMPARE(back.nAngoraFarbe, 1);
}

void TestStores::RenamesReachEveryTable()
{
    CTestDb db;
    db.AddBreed(QStringLiteral("Rex"), QStringLiteral("R"));
    db.AddBreeder(QStringLiteral("Hans"));
    db.AddAnimal(1, QStringLiteral("E"), QStringLiteral("A"), QStringLiteral("1"));
    db.Exec(QString::fromUtf8("UPDATE Vidovuzev SET züchter='Hans', verkaufzüchter='Hans'"));
    db.Exec(QStringLiteral("INSERT INTO Deckliste (ramid, hasid, datum, rasse) VALUES (1, 1, '2012-01-01', 'Rex')"));
    db.Exec(QString::fromUtf8("UPDATE Einstellungen SET rasse='Rex', züchter='Hans' WHERE id=1"));

    // Both renames run in one transaction and become visible together on Commit.
    CTransaction transaction(db.Db());
    CBreedStore(db.Db()).Rename(QStringLiteral("Rex"), QStringLiteral("Castor-Rex"), QStringLiteral("CR"));
    CBreederStore(db.Db()).Rename(QStringLiteral("Hans"), QStringLiteral("Hans Neu"));
    transaction.Commit();

    // The breed rename reaches the animal, the Deckliste row and the settings. The breeder rename
    // reaches both breeder columns of the animal, the settings and the address row.
    QCOMPARE(db.Count(QStringLiteral("Vidovuzev"), QString::fromUtf8("rasse='Castor-Rex' AND züchter='Hans Neu' "
                                                                     "AND verkaufzüchter='Hans Neu'")),
             1);
    QCOMPARE(db.Count(QStringLiteral("Deckliste"), QStringLiteral("rasse='Castor-Rex'")), 1);
    QCOMPARE(db.Count(QStringLiteral("Einstellungen"), QString::fromUtf8("rasse='Castor-Rex' AND züchter='Hans Neu'")),
             1);
    QCOMPARE(db.Count(QStringLiteral("Adressen"), QStringLiteral("name='Hans Neu'")), 1);
}

void TestStores::AnimalNotes_data()
{
    QTest::addColumn<QString>("notiz");
    QTest::addColumn<QString>("buyer");

    // Percent signs, %s and %1 must come back as written and not be taken as format placeholders.
    QTest::newRow("quotes and percent") << "\"Siegertier\" 100 % gesund, 'Wurf' %s %1" << "Müller \"Hof\"";
    QTest::newRow("several lines") << "gekauft 2024\nverkauft 2025\n" << "Schulz";
    QTest::newRow("empty") << "" << "";
}

void TestStores::AnimalNotes()
{
    QFETCH(QString, notiz);
    QFETCH(QString, buyer);
    CTestDb db;
    CAnimalStore animals(db.Db());
    db.AddAnimal(57, QStringLiteral("E"), QStringLiteral("K12"), QStringLiteral("3012"));

    // NULL columns read as empty texts; an animal that is not stored has no notes at all.
    QCOMPARE(animals.Notes(57)->notiz, QString());
    QCOMPARE(animals.Notes(57)->verkaufzüchter, QString());
    QVERIFY(!animals.Notes(58));

    // SetNotes writes the note and the buyer, and both read back unchanged.
    animals.SetNotes(57, {notiz, buyer});
    QCOMPARE(animals.Notes(57)->notiz, notiz);
    QCOMPARE(animals.Notes(57)->verkaufzüchter, buyer);
}

void TestStores::Failures_data()
{
    QTest::addColumn<StoreCall>("call");
    QTest::addColumn<bool>("closed"); // the database is closed before the call

    using Call = StoreCall;
    // The second name differs only in case, so the second Insert must throw.
    QTest::newRow("duplicate address") << Call([](CDatabase& db) {
        CBreederStore(db).Insert({QStringLiteral("Doppelt")});
        CBreederStore(db).Insert({QStringLiteral("DOPPELT")});
    }) << false;
    QTest::newRow("insert refused") << Call([](CDatabase& db) {
        db.Execute(QStringLiteral("INSERT INTO Vidovuzev (id, status, rechts, links, rasse) VALUES (2, 'E', 'A', "
                                  "'1', 'Rex')"));
        // The trigger makes every insert abort, and Insert must pass the database's refusal on as
        // CDbError.
        db.Execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Vidovuzev BEGIN "
                                  "SELECT RAISE(ABORT, 'abgelehnt'); END"));
        CAnimalStore(db).Insert({});
    }) << false;
    QTest::newRow("notes of an animal no longer stored") << Call([](CDatabase& db) {
        // Animal 58 is not stored, so SetNotes must throw rather than change nothing without a
        // word.
        CAnimalStore(db).SetNotes(58, {QStringLiteral("verkauft"), QStringLiteral("Schulz")});
    }) << false;
    // On a closed database every one of these calls must throw.
    QTest::newRow("closed: animal") << Call([](CDatabase& db) { CAnimalStore(db).Get(1); }) << true;
    QTest::newRow("closed: list") << Call([](CDatabase& db) {
        CAnimalStore(db).List(EListMode::Elterntiere, QStringLiteral("Rex"), 0);
    }) << true;
    QTest::newRow("closed: breeds") << Call([](CDatabase& db) { CBreedStore(db).PersonalBreeds(); }) << true;
    QTest::newRow("closed: breeders") << Call([](CDatabase& db) { CBreederStore(db).AddIfNew(QStringLiteral("X")); })
                                      << true;
    QTest::newRow("closed: offspring") << Call([](CDatabase& db) { CAnimalStore(db).Offspring(1, 2); }) << true;
    QTest::newRow("closed: settings") << Call([](CDatabase& db) { CSettingsStore(db).Get(); }) << true;
}

void TestStores::Failures()
{
    QFETCH(StoreCall, call);
    QFETCH(bool, closed);
    CTestDb db;
    // Closing the database first turns each call into a use of a closed connection.
    if (closed)
        db.Db().Close();
    // The call must throw CDbError, and no other type.
    QVERIFY_THROWS_EXCEPTION(CDbError, call(db.Db()));
}

QTEST_MAIN(TestStores)
#include "TestStores.moc"

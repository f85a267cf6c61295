// Hutch cards: the card rules, the store that reads the cards' animals, the screen and
// its five label formats.
#include "TestSupport.h"
#include "app/VidovuzevDoc.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "store/HutchCardStore.h"
#include "store/HutchCards.h"

#include <QtTest>

#include <functional>

using StoreCall = std::function<void(CDatabase&)>;
Q_DECLARE_METATYPE(StoreCall)

namespace {

QString Value(const CLabelVariables& label, const QString& name)
{
    for (const auto& variable : label) {
        if (variable.first == name)
            return variable.second;
    }
    return QStringLiteral("<undefined>");
}

TIERDATEN Animal(const QString& rechts, const QString& links, const QString& geburt)
{
    TIERDATEN animal;
    animal.rechts = rechts;
    animal.links = links;
    animal.geburt = geburt;
    animal.farbe = QStringLiteral("blau");
    animal.wurf = QStringLiteral("7/6");
    animal.stammfarbe = QStringLiteral("16711680");
    return animal;
}

} // namespace

class TestHutchCards : public QObject
{
    Q_OBJECT

private slots:
    void Label_data();
    void Label();
    void LabelsOfStoredAnimals();
    void ShortRemark();
    void Failures_data();
    void Failures();

private:
    // Buck 10 (K12 3012, born March 2010) with father 1 and mother 2; doe 11 without parents.
    void AddFamily(CTestDb& db);
};

void TestHutchCards::AddFamily(CTestDb& db)
{
    db.AddAnimal(1, QStringLiteral("E"), QStringLiteral("V1"), QStringLiteral("1109"), QStringLiteral("Rex"), false,
                 QStringLiteral("05.01.2009"));
    db.AddAnimal(2, QStringLiteral("E"), QStringLiteral("M2"), QStringLiteral("2084"), QStringLiteral("Rex"), true,
                 QStringLiteral("12.02.2008"));
    db.AddAnimal({{QStringLiteral("id"), 10}, {QStringLiteral("status"), QStringLiteral("J")},
                  {QStringLiteral("geschlecht"), false}, {QStringLiteral("rechts"), QStringLiteral("K12")},
                  {QStringLiteral("links"), QStringLiteral("3012")}, {QStringLiteral("rasse"), QStringLiteral("Rex")},
                  {QStringLiteral("farbe"), QStringLiteral("blau")}, {QStringLiteral("geburt"), QStringLiteral("2010-03-15")},
                  {QStringLiteral("wurf"), QStringLiteral("7/6")}, {QStringLiteral("kurzbemerk"), QStringLiteral("Zucht")},
                  {QStringLiteral("stammfarbe"), 0x00FF00}, {QStringLiteral("vaterid"), 1}, {QStringLiteral("mutterid"), 2}});
    db.AddAnimal(11, QStringLiteral("E"), QStringLiteral("K12"), QStringLiteral("4015"), QStringLiteral("Rex"), true);
}

// The variables of one card: sex, dots, parents and remark.
void TestHutchCards::Label_data()
{
    QTest::addColumn<bool>("bHaesin");
    QTest::addColumn<bool>("bDotted");
    QTest::addColumn<bool>("bStored");   // the animal is found
    QTest::addColumn<bool>("bFather");
    QTest::addColumn<QString>("remark");
    QTest::addColumn<QStringList>("expected"); // geschlecht, links, vater, vare, vali, mure, farbe, bemerkung

    QTest::newRow("buck, ears as stored")
        << false << false << true << true << "gut"
        << QStringList{"Rammler", "3012", "V1  1109", "V1", "1109", "M2", "blau", "gut"};
    QTest::newRow("doe, coloured format dots own and parents' ears")
        << true << true << true << true << ""
        << QStringList{QString::fromUtf8("Häsin"), "3.0.12", "V1  1109", "V1", "1.1.09", "M2", "blau", ""};
    QTest::newRow("no father recorded")
        << false << true << true << false << ""
        << QStringList{"Rammler", "3.0.12", "", "", "", "M2", "blau", ""};
    QTest::newRow("animal no longer stored: nothing but the card")
        << false << true << false << true << "alt"
        << QStringList{"Rammler", "3012", "", "", "", "", "", "alt"};
    QTest::newRow("typed line break, one carriage return")
        << false << false << true << true << "Zeile 1\nZeile 2"
        << QStringList{"Rammler", "3012", "V1  1109", "V1", "1109", "M2", "blau", "Zeile 1\rZeile 2"};
    QTest::newRow("carriage return and line feed, one carriage return")
        << false << false << true << true << "a\r\nb"
        << QStringList{"Rammler", "3012", "V1  1109", "V1", "1109", "M2", "blau", "a\rb"};
}

void TestHutchCards::Label()
{
    QFETCH(bool, bHaesin);
    QFETCH(bool, bDotted);
    QFETCH(bool, bStored);
    QFETCH(bool, bFather);
    QFETCH(QString, remark);
    QFETCH(QStringList, expected);

    const CHutchCard card{10, bHaesin, QStringLiteral("K12"), QStringLiteral("3012"), QStringLiteral("Rex"), remark};
    const TIERDATEN animal = Animal(QStringLiteral("K12"), QStringLiteral("3012"), QStringLiteral("15.03.2010"));
    const TIERDATEN father = Animal(QStringLiteral("V1"), QStringLiteral("1109"), QStringLiteral("05.01.2009"));
    const TIERDATEN mother = Animal(QStringLiteral("M2"), QStringLiteral("2084"), QStringLiteral("12.02.2008"));
    const CLabelVariables label = HutchCardLabel(card, bStored ? &animal : nullptr, bFather ? &father : nullptr,
                                                 &mother, bDotted);

    const QStringList names{"geschlecht", "links", "vater", "vare", "vali", "mure", "farbe", "bemerkung"};
    QStringList actual;
    for (const QString& name : names)
        actual << Value(label, name);
    QCOMPARE(actual, expected);
    QCOMPARE(Value(label, QStringLiteral("gesch")), bHaesin ? QStringLiteral("0,1") : QStringLiteral("1,0"));
    QCOMPARE(Value(label, QStringLiteral("stammfarbe")), bStored ? QStringLiteral("16711680") : QString());
    QCOMPARE(label.size(), 16);
}

// Cards in their order, one animal twice, a father that is gone and an animal that is gone
// right after a complete card: nothing of one card reaches the next.
void TestHutchCards::LabelsOfStoredAnimals()
{
    CTestDb db;
    AddFamily(db);
    db.AddAnimal(12, QStringLiteral("J"), QStringLiteral("K12"), QStringLiteral("3013"), QStringLiteral("Rex"), false,
                 QStringLiteral("15.03.2010"), 99, 2);
    const QVector<CHutchCard> cards{
        {10, false, QStringLiteral("K12"), QStringLiteral("3012"), QStringLiteral("Rex"), QStringLiteral("eins")},
        {77, true, QStringLiteral("X1"), QStringLiteral("55"), QStringLiteral("Rex"), QString()},
        {12, false, QStringLiteral("K12"), QStringLiteral("3013"), QStringLiteral("Rex"), QString()},
        {10, false, QStringLiteral("K12"), QStringLiteral("3012"), QStringLiteral("Rex"), QStringLiteral("zwei")},
    };
    const QVector<CLabelVariables> labels = CHutchCardStore(db.Db()).Labels(cards, true);
    QCOMPARE(labels.size(), 4);

    QCOMPARE(Value(labels[0], QStringLiteral("links")), QStringLiteral("3.0.12"));
    QCOMPARE(Value(labels[0], QStringLiteral("vater")), QStringLiteral("V1  1109"));
    QCOMPARE(Value(labels[0], QStringLiteral("muli")), QStringLiteral("2.0.84"));
    QCOMPARE(Value(labels[0], QStringLiteral("geburt")), QStringLiteral("15.03.2010"));
    QCOMPARE(Value(labels[0], QStringLiteral("wurf")), QStringLiteral("7/6"));
    QCOMPARE(Value(labels[0], QStringLiteral("stammfarbe")), QString::number(0x00FF00));

    for (const char* name : {"farbe", "geburt", "wurf", "stammfarbe", "vater", "mutter", "vare", "vali", "mure",
                             "muli", "bemerkung"})
        QVERIFY2(Value(labels[1], QString::fromLatin1(name)).isEmpty(), name);
    QCOMPARE(Value(labels[1], QStringLiteral("rechts")), QStringLiteral("X1"));
    QCOMPARE(Value(labels[1], QStringLiteral("links")), QStringLiteral("55"));
    QCOMPARE(Value(labels[1], QStringLiteral("geschlecht")), QString::fromUtf8("Häsin"));

    QCOMPARE(Value(labels[2], QStringLiteral("vater")), QString());
    QCOMPARE(Value(labels[2], QStringLiteral("mutter")), QStringLiteral("M2  2084"));
    QCOMPARE(Value(labels[3], QStringLiteral("bemerkung")), QStringLiteral("zwei"));

    // Without dots the ears print as stored.
    const QVector<CLabelVariables> plain = CHutchCardStore(db.Db()).Labels(cards.mid(0, 1), false);
    QCOMPARE(Value(plain[0], QStringLiteral("links")), QStringLiteral("3012"));
    QCOMPARE(Value(plain[0], QStringLiteral("muli")), QStringLiteral("2084"));
}

void TestHutchCards::ShortRemark()
{
    CTestDb db;
    AddFamily(db);
    const CHutchCardStore store(db.Db());
    QCOMPARE(store.ShortRemark(10), std::optional<QString>(QStringLiteral("Zucht")));
    QCOMPARE(store.ShortRemark(11), std::optional<QString>(QString()));
    QCOMPARE(store.ShortRemark(77), std::nullopt);
}

void TestHutchCards::Failures_data()
{
    QTest::addColumn<StoreCall>("call");
    using Call = StoreCall;
    QTest::newRow("remark") << Call([](CDatabase& db) { CHutchCardStore(db).ShortRemark(10); });
    QTest::newRow("labels") << Call([](CDatabase& db) {
        CHutchCardStore(db).Labels({{10, false, QStringLiteral("K12"), QStringLiteral("3012"), QStringLiteral("Rex"),
                                     QString()}},
                                   false);
    });
}

void TestHutchCards::Failures()
{
    QFETCH(StoreCall, call);
    CTestDb db;
    db.Db().Close();
    QVERIFY_THROWS_EXCEPTION(CDbError, call(db.Db()));
}

QTEST_MAIN(TestHutchCards)
#include "TestHutchCards.moc"

// Hutch cards: the card rules, the store that reads the cards' animals, the screen and
// its five label formats.
#include "ReportTestUi.h"
#include "TestSupport.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "kit/AnimalPick.h"
#include "kit/VidovuzevDoc.h"
#include "records/StallKarte.h"
#include "store/HutchCardStore.h"
#include "store/HutchCards.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

using StoreCall = std::function<void(CDatabase&)>;
// Lets Failures_data carry store calls as lambdas in a test-data column.
Q_DECLARE_METATYPE(StoreCall)

namespace {

// Returns the value of the first variable with the given name; a missing name gives "<undefined>",
// so an absent variable differs from an empty one.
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
    // Label expects this text passed through unchanged when the animal is found.
    animal.stammfarbe = QStringLiteral("16711680");
    return animal;
}

} // namespace

// Checks the pure card label function against given animals, the store that reads cards' animals
// from the database, and the card form with its list, remark field and printing.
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

    void CollectedCards();
    void RemovingTheFocusedCard();
    void KeptWhileHidden();
    void EmptyList();
    void Formats_data();
    void Formats();
    void PrintedCard();

private:
    // Builds a pick as the animal chooser would hand it over; the breed is always Rex.
    CAnimalPick Pick(qint64 id, bool bHaesin, const QString& rechts, const QString& links) const;
    // The remark field typed into as the user does.
    static void TypeRemark(CStallKarte& form, const QString& text);
    // Buck 10 (K12 3012, born March 2010) with father 1 and mother 2; doe 11 without parents.
    void AddFamily(CTestDb& db);
};

void TestHutchCards::AddFamily(CTestDb& db)
{
    // Father id 1 and mother id 2, which animal 10 names as its parents.
    db.AddAnimal(1, QStringLiteral("E"), QStringLiteral("V1"), QStringLiteral("1109"), QStringLiteral("Rex"), false,
                 QStringLiteral("05.01.2009"));
    db.AddAnimal(2, QStringLiteral("E"), QStringLiteral("M2"), QStringLiteral("2084"), QStringLiteral("Rex"), true,
                 QStringLiteral("12.02.2008"));
    // The birth date is stored as 2010-03-15 and printed as 15.03.2010; the short remark "Zucht"
    // is what a new card for animal 10 starts with.
    db.AddAnimal({{QStringLiteral("id"), 10}, {QStringLiteral("status"), QStringLiteral("J")},
                  {QStringLiteral("geschlecht"), false}, {QStringLiteral("rechts"), QStringLiteral("K12")},
                  {QStringLiteral("links"), QStringLiteral("3012")}, {QStringLiteral("rasse"), QStringLiteral("Rex")},
                  {QStringLiteral("farbe"), QStringLiteral("blau")}, {QStringLiteral("geburt"), QStringLiteral("2010-03-15")},
                  {QStringLiteral("wurf"), QStringLiteral("7/6")}, {QStringLiteral("kurzbemerk"), QStringLiteral("Zucht")},
                  {QStringLiteral("stammfarbe"), 0x00FF00}, {QStringLiteral("vaterid"), 1}, {QStringLiteral("mutterid"), 2}});
    // The doe has no short remark, which ShortRemark reports as an empty string.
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
    // Dotting puts points after the first and second digit: "3012" becomes "3.0.12" and the
    // father's "1109" becomes "1.1.09", while "vater" keeps the ears undotted.
    QTest::newRow("doe, coloured format dots own and parents' ears")
        << true << true << true << true << ""
        << QStringList{QString::fromUtf8("Häsin"), "3.0.12", "V1  1109", "V1", "1.1.09", "M2", "blau", ""};
    // With no father all father variables are empty, while the mother's are still filled.
    QTest::newRow("no father recorded")
        << false << true << true << false << ""
        << QStringList{"Rammler", "3.0.12", "", "", "", "M2", "blau", ""};
    // Without a stored animal only the card's own data and remark remain, and the card's ear is
    // not dotted even with bDotted set.
    QTest::newRow("animal no longer stored: nothing but the card")
        << false << true << false << true << "alt"
        << QStringList{"Rammler", "3012", "", "", "", "", "", "alt"};
    // A typed line feed is printed as a carriage return.
    QTest::newRow("typed line break, one carriage return")
        << false << false << true << true << "Zeile 1\nZeile 2"
        << QStringList{"Rammler", "3012", "V1  1109", "V1", "1109", "M2", "blau", "Zeile 1\rZeile 2"};
    // A carriage return with a line feed becomes one carriage return, not two.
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
    // Null pointers stand for an animal or father that is not found.
    const CLabelVariables label = HutchCardLabel(card, bStored ? &animal : nullptr, bFather ? &father : nullptr,
                                                 &mother, bDotted);

    const QStringList names{"geschlecht", "links", "vater", "vare", "vali", "mure", "farbe", "bemerkung"};
    QStringList actual;
    for (const QString& name : names)
        actual << Value(label, name);
    QCOMPARE(actual, expected);
    // The sex appears twice: as a word in geschlecht and as "1,0" or "0,1" in gesch.
    QCOMPARE(Value(label, QStringLiteral("gesch")), bHaesin ? QStringLiteral("0,1") : QStringLiteral("1,0"));
    QCOMPARE(Value(label, QStringLiteral("stammfarbe")), bStored ? QStringLiteral("16711680") : QString());
    // Every row yields exactly 16 variables, whether or not animal and father are given.
    QCOMPARE(label.size(), 16);
}

// Cards in their order, one animal twice, a father that is gone and an animal that is gone
// right after a complete card: nothing of one card reaches the next.
void TestHutchCards::LabelsOfStoredAnimals()
{
    CTestDb db;
    AddFamily(db);
    // Animal 12's father id 99 has no animal, while its mother is animal 2.
    db.AddAnimal(12, QStringLiteral("J"), QStringLiteral("K12"), QStringLiteral("3013"), QStringLiteral("Rex"), false,
                 QStringLiteral("15.03.2010"), 99, 2);
    const QVector<CHutchCard> cards{
        {10, false, QStringLiteral("K12"), QStringLiteral("3012"), QStringLiteral("Rex"), QStringLiteral("eins")},
        {77, true, QStringLiteral("X1"), QStringLiteral("55"), QStringLiteral("Rex"), QString()},
        {12, false, QStringLiteral("K12"), QStringLiteral("3013"), QStringLiteral("Rex"), QString()},
        {10, false, QStringLiteral("K12"), QStringLiteral("3012"), QStringLiteral("Rex"), QStringLiteral("zwei")},
    };
    // Dotted labels, one per card and in the cards' order.
    const QVector<CLabelVariables> labels = CHutchCardStore(db.Db()).Labels(cards, true);
    QCOMPARE(labels.size(), 4);

    QCOMPARE(Value(labels[0], QStringLiteral("links")), QStringLiteral("3.0.12"));
    QCOMPARE(Value(labels[0], QStringLiteral("vater")), QStringLiteral("V1  1109"));
    QCOMPARE(Value(labels[0], QStringLiteral("muli")), QStringLiteral("2.0.84"));
    QCOMPARE(Value(labels[0], QStringLiteral("geburt")), QStringLiteral("15.03.2010"));
    QCOMPARE(Value(labels[0], QStringLiteral("wurf")), QStringLiteral("7/6"));
    // The stored colour number comes back as its decimal text.
    QCOMPARE(Value(labels[0], QStringLiteral("stammfarbe")), QString::number(0x00FF00));

    // Card 77 has no animal, and none of the previous card's values may carry over into its label.
    for (const char* name : {"farbe", "geburt", "wurf", "stammfarbe", "vater", "mutter", "vare", "vali", "mure",
                             "muli", "bemerkung"})
        QVERIFY2(Value(labels[1], QString::fromLatin1(name)).isEmpty(), name);
    // The card's own ears and sex are still printed.
    QCOMPARE(Value(labels[1], QStringLiteral("rechts")), QStringLiteral("X1"));
    QCOMPARE(Value(labels[1], QStringLiteral("links")), QStringLiteral("55"));
    QCOMPARE(Value(labels[1], QStringLiteral("geschlecht")), QString::fromUtf8("Häsin"));

    QCOMPARE(Value(labels[2], QStringLiteral("vater")), QString());
    // The parent's ears are joined by two spaces.
    QCOMPARE(Value(labels[2], QStringLiteral("mutter")), QStringLiteral("M2  2084"));
    // The second card for animal 10 keeps its own remark, not the first card's "eins".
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
    // A found animal without a remark gives an empty string, not nullopt.
    QCOMPARE(store.ShortRemark(11), std::optional<QString>(QString()));
    // nullopt means no animal with this id exists.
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
    // With the database closed every query fails, so both store calls must throw CDbError instead
    // of returning empty results.
    db.Db().Close();
    QVERIFY_THROWS_EXCEPTION(CDbError, call(db.Db()));
}

CAnimalPick TestHutchCards::Pick(qint64 id, bool bHaesin, const QString& rechts, const QString& links) const
{
    CAnimalPick pick;
    pick.id = id;
    pick.sex = bHaesin ? ESex::Haesin : ESex::Rammler;
    pick.rechts = rechts;
    pick.links = links;
    pick.rasse = QStringLiteral("Rex");
    return pick;
}

void TestHutchCards::TypeRemark(CStallKarte& form, const QString& text)
{
    // Selecting everything first makes the insert replace the whole text, as typing over a
    // selection does.
    form.m_editBemerkung->selectAll();
    form.m_editBemerkung->insertPlainText(text);
}

// A card starts with the animal's short remark; the field edits only the focused card,
// and an animal that is not found starts empty instead of with the card before's remark.
void TestHutchCards::CollectedCards()
{
    CTestDb db;
    CTestMessages messages;
    AddFamily(db);
    CStallKarte form(&db.Doc());
    form.TakeAnimal(Pick(10, false, QStringLiteral("K12"), QStringLiteral("3012")));
    QCOMPARE(form.m_listTiere->topLevelItemCount(), 1);
    const QTreeWidgetItem* item = form.m_listTiere->topLevelItem(0);
    // The columns show the sex as "1,0", then the right ear, the left ear and the breed.
    QCOMPARE((QStringList{item->text(0), item->text(1), item->text(2), item->text(3)}),
             (QStringList{"1,0", "K12", "3012", "Rex"}));
    QCOMPARE(form.m_editBemerkung->toPlainText(), QStringLiteral("Zucht"));
    QCOMPARE(form.m_aBemerkungen, QStringList{"Zucht"});
    // The field shows the new card's remark, yet no list item becomes current.
    QVERIFY(!form.m_listTiere->currentItem());

    // Typed right after adding: no card has the focus, so none changes.
    TypeRemark(form, QStringLiteral("verkauft"));
    QCOMPARE(form.m_aBemerkungen, QStringList{"Zucht"});

    // An unknown animal starts with an empty remark, and the field is emptied with it.
    form.TakeAnimal(Pick(77, true, QStringLiteral("X1"), QStringLiteral("55")));
    QCOMPARE(form.m_aBemerkungen, (QStringList{"Zucht", ""}));
    QCOMPARE(form.m_editBemerkung->toPlainText(), QString());

    // Once clicked, the card shows and takes the field's text.
    form.m_listTiere->setCurrentItem(form.m_listTiere->topLevelItem(0));
    QCOMPARE(form.m_editBemerkung->toPlainText(), QStringLiteral("Zucht"));
    TypeRemark(form, QStringLiteral("Zucht\nabgegeben"));
    // The line feed is kept in the stored remark; only the label turns it into a carriage return.
    QCOMPARE(form.m_aBemerkungen, (QStringList{"Zucht\nabgegeben", ""}));
    form.m_listTiere->setCurrentItem(form.m_listTiere->topLevelItem(1));
    QCOMPARE(form.m_editBemerkung->toPlainText(), QString());

    // The same animal again is one more card.
    form.TakeAnimal(Pick(10, false, QStringLiteral("K12"), QStringLiteral("3012")));
    // The same animal taken again adds a third card instead of being rejected.
    QCOMPARE(form.m_listTiere->topLevelItemCount(), 3);
    QCOMPARE(messages.shown, QStringList());
}

void TestHutchCards::RemovingTheFocusedCard()
{
    CTestDb db;
    CTestMessages messages;
    AddFamily(db);
    CStallKarte form(&db.Doc());
    for (qint64 id : {10, 11, 1})
        form.TakeAnimal(Pick(id, id == 11, QStringLiteral("R%1").arg(id), QStringLiteral("%1").arg(id)));
    for (int i = 0; i < 3; ++i) {
        form.m_listTiere->setCurrentItem(form.m_listTiere->topLevelItem(i));
        // Each card becomes current in turn and gets "Karte 0", "Karte 1" or "Karte 2".
        TypeRemark(form, QStringLiteral("Karte %1").arg(i));
    }

    // The current card is the third one, so "Karte 2" goes with it.
    form.m_pBtnEntfernen->click(); // the card typed into last
    QCOMPARE(form.m_listTiere->topLevelItemCount(), 2);
    form.m_listTiere->setCurrentItem(form.m_listTiere->topLevelItem(0));
    form.m_pBtnEntfernen->click();
    QCOMPARE(form.m_listTiere->topLevelItemCount(), 1);
    // Of R10, R11 and R1 only R11 remains, with its own remark.
    QCOMPARE(form.m_listTiere->topLevelItem(0)->text(1), QStringLiteral("R11"));
    QCOMPARE(form.m_aBemerkungen, QStringList{"Karte 1"});

    // No card inherits the focus, so typing on changes none.
    QVERIFY(!form.m_listTiere->currentItem());
    TypeRemark(form, QStringLiteral("anders"));
    QCOMPARE(form.m_aBemerkungen, QStringList{"Karte 1"});
    // With no current card the button removes nothing.
    form.m_pBtnEntfernen->click();
    QCOMPARE(form.m_listTiere->topLevelItemCount(), 1);
}

void TestHutchCards::KeptWhileHidden()
{
    CTestDb db;
    CTestMessages messages;
    AddFamily(db);
    CStallKarte form(&db.Doc());
    form.TakeAnimal(Pick(10, false, QStringLiteral("K12"), QStringLiteral("3012")));
    // Radio button 1053 selects format 3 under the 1050 + format numbering that Formats uses.
    form.findChild<QRadioButton*>(QStringLiteral("1053"))->setChecked(true);
    // Refreshing keeps the list, the remarks, the field text and the chosen format.
    form.RefreshView();
    QCOMPARE(form.m_listTiere->topLevelItemCount(), 1);
    QCOMPARE(form.m_aBemerkungen, QStringList{"Zucht"});
    QCOMPARE(form.m_editBemerkung->toPlainText(), QStringLiteral("Zucht"));
    QVERIFY(form.findChild<QRadioButton*>(QStringLiteral("1053"))->isChecked());
}

void TestHutchCards::EmptyList()
{
    CTestDb db;
    CTestMessages messages;
    CTestReportUi ui;
    CStallKarte form(&db.Doc());
    form.m_pBtnDrucken->click();
    QCOMPARE(messages.shown, QStringList{QString::fromUtf8("Die Liste der zu druckenden Stallkarten ist leer.")});
    // The empty list is reported and no print dialog is opened.
    QCOMPARE(ui.nDialogs, 0);
}

// Ten cards in each format: the sheets, every animal, the dots and the line colour.
void TestHutchCards::Formats_data()
{
    QTest::addColumn<int>("nFormat");
    QTest::addColumn<int>("nSheets");
    QTest::addColumn<bool>("bDotted");
    QTest::addColumn<bool>("bColoured");
    // Ten cards at 4 a sheet need 3 sheets (4 + 4 + 2); at 6, 8 or 9 a sheet they need 2.
    QTest::newRow("large, 4 a sheet") << 0 << 3 << false << false;
    QTest::newRow("medium, 6 a sheet") << 1 << 2 << false << false;
    QTest::newRow("small, 9 a sheet") << 2 << 2 << false << false;
    // Only the two coloured formats dot the ears and fill the line colour.
    QTest::newRow("coloured across, 6 a sheet") << 3 << 2 << true << true;
    QTest::newRow("coloured upright, 8 a sheet") << 4 << 2 << true << true;
}

void TestHutchCards::Formats()
{
    QFETCH(int, nFormat);
    QFETCH(int, nSheets);
    QFETCH(bool, bDotted);
    QFETCH(bool, bColoured);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("poppler-utils are not installed");

    CTestDb db;
    CTestMessages messages;
    // Each format has its own layout project, looked up in HutchCardFormats().
    QVERIFY(db.CopyProject(QString::fromUtf8(HutchCardFormats()[nFormat].project)));
    const QColor line(0x12, 0x9a, 0x3c);
    CStallKarte form(&db.Doc());
    for (int i = 0; i < 10; ++i) {
        const qint64 id = 100 + i;
        db.AddAnimal({{QStringLiteral("id"), id}, {QStringLiteral("status"), QStringLiteral("J")},
                      {QStringLiteral("geschlecht"), i % 2 == 1}, {QStringLiteral("rechts"), QStringLiteral("K12")},
                      {QStringLiteral("links"), QStringLiteral("30%1").arg(i + 10)},
                      {QStringLiteral("rasse"), QStringLiteral("Rex")}, {QStringLiteral("geburt"), QStringLiteral("2010-03-15")},
                      {QStringLiteral("stammfarbe"), int(line.rgb() & 0xFFFFFF)}});
        // Animals 100 to 109, with left ears "3010" to "3019"; odd i are does, so five cards say
        // Häsin.
        form.TakeAnimal(Pick(id, i % 2 == 1, QStringLiteral("K12"), QStringLiteral("30%1").arg(i + 10)));
    }
    form.findChild<QRadioButton*>(QString::number(1050 + nFormat))->setChecked(true);

    QTemporaryDir dir;
    CTestReportUi ui;
    ui.output = EReportOutput::Pdf;
    ui.strFile = dir.filePath(QStringLiteral("karten.pdf"));
    form.m_pBtnDrucken->click();
    QCOMPARE(messages.shown, QStringList());
    const QString info = RunTool(QStringLiteral("pdfinfo"), {ui.strFile});
    // pdfinfo's "Pages:" line must give the expected sheet count.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(nSheets))), qPrintable(info));
    const QString text = RunTool(QStringLiteral("pdftotext"), {ui.strFile, QStringLiteral("-")});
    for (int i = 0; i < 10; ++i) {
        const QString links = bDotted ? QStringLiteral("3.0.%1").arg(i + 10) : QStringLiteral("30%1").arg(i + 10);
        QVERIFY2(text.contains(links), qPrintable(links + " missing in:\n" + text));
    }
    // "3.0.10" appears only when the format dots the ears.
    QCOMPARE(text.contains(QStringLiteral("3.0.10")), bDotted);
    QCOMPARE(text.count(QString::fromUtf8("Häsin")), 5);

    // The line colour, read from the laid-out pages the PDF was drawn from.
    ui.output = EReportOutput::Preview;
    form.m_pBtnDrucken->click();
    QCOMPARE(ui.nPreviews, 1);
    int nColoured = 0;
    for (const CReportPage& page : ui.preview.Pages()) {
        for (const CReportPage::Item& item : page.Items()) {
            // Counts the boxes filled with the stored line colour: one per card in a coloured
            // format, none otherwise.
            if (const auto* box = std::get_if<CReportPage::Box>(&item))
                nColoured += box->fill == line ? 1 : 0;
        }
    }
    QCOMPARE(nColoured, bColoured ? 10 : 0);
}

// One card through the engine: sex word, parents, the remark's two lines.
void TestHutchCards::PrintedCard()
{
    CTestDb db;
    CTestMessages messages;
    AddFamily(db);
    // A card needs this layout project to print.
    QVERIFY(db.CopyProject(QString::fromUtf8("stallkarte-groß.lbl")));
    CStallKarte form(&db.Doc());
    form.TakeAnimal(Pick(10, false, QStringLiteral("K12"), QStringLiteral("3012")));
    // Making the card current lets the typed remark reach it.
    form.m_listTiere->setCurrentItem(form.m_listTiere->topLevelItem(0));
    TypeRemark(form, QStringLiteral("erste Zeile\nzweite Zeile"));

    CTestReportUi ui;
    form.m_pBtnDrucken->click();
    QCOMPARE(ui.nPreviews, 1);
    const QStringList texts = ui.preview.Pages().at(0).Texts();
    // The remark's two lines are printed as separate texts.
    for (const QString& expected : {QStringLiteral("Rammler"), QStringLiteral("1,0"), QStringLiteral("K12"),
                                    QStringLiteral("3012"), QStringLiteral("Rex"), QStringLiteral("blau"),
                                    QStringLiteral("15.03.2010"), QStringLiteral("7/6"), QStringLiteral("V1  1109"),
                                    QStringLiteral("M2  2084"), QStringLiteral("erste Zeile"), QStringLiteral("zweite Zeile")})
        QVERIFY2(texts.contains(expected), qPrintable(expected + " missing in: " + texts.join(" | ")));
}

// QTEST_MAIN supplies main for this class, and the moc include is needed for the Q_OBJECT class
// declared in this file.
QTEST_MAIN(TestHutchCards)
#include "TestHutchCards.moc"

/*
 * Tests the herd book evaluation in three layers: the free functions that format scores, average a
 * doe's eight scores and sum four point sections; the store that keeps one Herdbuch row per animal
 * id; and the herd book page on the property sheet, with its unsaved-input question. init builds a
 * fresh test database with one buck and one doe before every test function, opens the sheet and
 * loads the buck's record on the herd book page. Page tests go through Type, which enters text as
 * a user would and leaves the field so the page recomputes, and they check results either in the
 * line edits or straight in the table through Stored.
 */
#include "ReportTestUi.h"
#include "TestSupport.h"

#include "store/HerdbookStore.h"
#include "store/ScoreText.h"
#include "store/TattooRules.h"
#include "kit/VidovuzevDoc.h"
#include "controls/XTabCtrl.h"
#include "db/Database.h"
#include "register/Eigenschaften.h"
#include "register/Herdbuch.h"
#include "register/VidovuzevUebersicht.h"

#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Scores = std::array<QString, 8>;
// Registers the eight-score array with the meta-type system so that QTest::addColumn<Scores> and
// QFETCH can carry it as a test-data column.
Q_DECLARE_METATYPE(Scores)

namespace {

// Both animals get this breed, and Pick passes it again when selecting an animal on the sheet.
const QString kRasse = QStringLiteral("Alaska");
// Ids of the two animals init adds; the page starts on kBuck, and Stored reads kBuck's row unless
// given another id.
const int kBuck = 10;
const int kDoe = 11;

} // namespace

// Each private slot is run by QtTest as a test function, and each one named with a _data suffix
// supplies the rows for the slot of the same name.
class TestHerdbook : public QObject
{
    Q_OBJECT

private slots:
    // Rules
    void FormatScore_data();
    void FormatScore();
    void DoeAverage_data();
    void DoeAverage();
    void SumPoints_data();
    void SumPoints();

    // QtTest runs init before every test function, so no test sees rows, messages or page state
    // left by another.
    void init();
    // Runs after every test function and destroys what init built.
    void cleanup();

    // Store and page
    void StoreReadsBackAndFollowsTheAnimal();
    void LeavingFieldsRecomputes();
    void SavedRecordLoadsAgain();
    void ClearingKeepsTheStoredRow();
    void FailedSaveSaysSo();
    void PrintedForm_data();
    void PrintedForm();
    void Pdf();

    // Property sheet
    void TabForBucksOnly();
    void LeavingWithUnsavedInputAsks_data();
    void LeavingWithUnsavedInputAsks();

private:
    // Inserts one animal with blue colour, status E and no parents; an empty breeder name is
    // stored as NULL.
    void AddAnimal(int id, bool bHaesin, const QString& rechts, const QString& links, const QString& zuechter);
    // Page fields are found by their numeric object names, such as "1110"; the result is null if
    // no line edit has that name.
    QLineEdit* Edit(const char* id) const { return m_pPage->findChild<QLineEdit*>(QString::fromLatin1(id)); }
    // Types a text and leaves the field, as the user does.
    void Type(const char* id, const QString& text);
    // Reads one column of the animal's Herdbuch row as text, straight from the database and not
    // from the page.
    QString Stored(const QString& column, int id = kBuck);
    // Selects an animal on the sheet as the user would and returns the sheet's herd book page
    // afterwards.
    CHerdbuch* Pick(int id, const QString& rechts, const QString& links);

    std::unique_ptr<CTestDb> m_pDb;
    std::unique_ptr<CTestMessages> m_pMessages;
    std::unique_ptr<CVidovuzevUebersicht> m_pOverview;
    std::unique_ptr<CEigenschaften> m_pSheet;
    // Set from m_pSheet in init, so it is only used while the sheet exists.
    CHerdbuch* m_pPage = nullptr;
};

void TestHerdbook::FormatScore_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("one digit") << "7" << "7,0";
    QTest::newRow("two digits") << "95" << "95,0";
    QTest::newRow("three digits stay") << "100" << "100";
    QTest::newRow("comma stays") << "95,5" << "95,5";
    QTest::newRow("point becomes comma") << "94.5" << "94,5";
    QTest::newRow("longer with point") << "12.75" << "12,75";
    // A point is turned into a comma only in short texts; here it stands after four digits and
    // stays as typed.
    QTest::newRow("point beyond the fourth character") << "1234.5" << "1234.5";
}

void TestHerdbook::FormatScore()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    // The scope operator reaches the free function, which the test slot of the same name would
    // otherwise hide.
    QCOMPARE(::FormatScore(text), shown);
}

void TestHerdbook::DoeAverage_data()
{
    QTest::addColumn<Scores>("scores");
    QTest::addColumn<QString>("anz");
    QTest::addColumn<QString>("durch");
    // 90 to 97 add up to 748, and 748 / 8 = 93.5, shown with one decimal and a comma.
    QTest::newRow("eight") << Scores{"90,0", "91,0", "92,0", "93,0", "94,0", "95,0", "96,0", "97,0"} << "8" << "93,5";
    // Empty slots are not counted: (95.5 + 96.0 + 94.5) / 3 = 95.33, shown as "95,3" with a count
    // of 3.
    QTest::newRow("some, with gaps") << Scores{"95,5", "", "96,0", "", "", "", "", "94,5"} << "3" << "95,3";
    // A score still written with a point is read as a number all the same: (94.5 + 95.5) / 2 =
    // 95.0; the six slots not listed are empty.
    QTest::newRow("point not yet a comma") << Scores{"94.5", "95,5"} << "2" << "95,0";
    // An average of 100 gets its decimal, "100,0", although FormatScore leaves a typed "100" as it
    // is.
    QTest::newRow("hundred") << Scores{"100", "100"} << "2" << "100,0";
    // With no scores the count is "0" but the average stays empty instead of showing a zero.
    QTest::newRow("none") << Scores{} << "0" << "";
}

void TestHerdbook::DoeAverage()
{
    QFETCH(Scores, scores);
    QFETCH(QString, anz);
    QFETCH(QString, durch);
    const CDoeAverage average = ::DoeAverage(scores);
    QCOMPARE(average.anz, anz);
    QCOMPARE(average.durch, durch);
}

void TestHerdbook::SumPoints_data()
{
    QTest::addColumn<QStringList>("points");
    QTest::addColumn<QString>("sum");
    // Empty sections count as zero, so one section alone gives its own value.
    QTest::newRow("one section") << QStringList{"7", "", "", ""} << "7";
    QTest::newRow("four sections") << QStringList{"4", "3", "2", "1"} << "10";
    // 4 × 99 = 396, so the sum may take three digits.
    QTest::newRow("three digits") << QStringList{"99", "99", "99", "99"} << "396";
    // Unlike the empty average, an empty sum is shown as "0".
    QTest::newRow("none") << QStringList{"", "", "", ""} << "0";
}

void TestHerdbook::SumPoints()
{
    QFETCH(QStringList, points);
    QFETCH(QString, sum);
    QCOMPARE(::SumPoints(points[0], points[1], points[2], points[3]), sum);
}

void TestHerdbook::init()
{
    m_pDb = std::make_unique<CTestDb>();
    // The test stops here if the herdbuch.lst project cannot be copied.
    QVERIFY(m_pDb->CopyProject(QStringLiteral("herdbuch.lst")));
    m_pMessages = std::make_unique<CTestMessages>();
    m_pDb->AddBreed(QStringLiteral("Alaska"), QStringLiteral("Al"));
    // PrintedForm expects this association name on the printed form.
    m_pDb->Exec(QStringLiteral("UPDATE Einstellungen SET landesv=? WHERE id=1"), {QStringLiteral("LV Hessen")});
    // The buck's breeder "Bauer" is the name PrintedForm gives an address to; the doe has no
    // breeder.
    AddAnimal(kBuck, false, QStringLiteral("K12"), QStringLiteral("3.5"), QStringLiteral("Bauer"));
    AddAnimal(kDoe, true, QStringLiteral("K12"), QStringLiteral("4.5"), QString());
    m_pOverview = std::make_unique<CVidovuzevUebersicht>(&m_pDb->Doc());
    m_pSheet = std::make_unique<CEigenschaften>(&m_pDb->Doc());
    m_pSheet->SetOverview(m_pOverview.get());
    // The sheet builds its pages on refresh, so m_pHerdbuch is read only after this call.
    m_pSheet->RefreshView();
    m_pPage = m_pSheet->m_pHerdbuch;
    m_pSheet->m_pTab->setCurrentWidget(m_pPage); // what is typed is typed on show
    // The id must be set before LoadRecord; the buck has no Herdbuch row yet, so the page starts
    // empty.
    m_pPage->m_nTierId = kBuck;
    m_pPage->LoadRecord();
}

void TestHerdbook::cleanup()
{
    // The sheet holds a pointer to the overview, and both were built on the database's document,
    // so they are destroyed before the database.
    m_pSheet.reset();
    m_pOverview.reset();
    m_pDb.reset();
    m_pMessages.reset();
}

void TestHerdbook::AddAnimal(int id, bool bHaesin, const QString& rechts, const QString& links,
                             const QString& zuechter)
{
    // sortlinks is derived from the left ear with LeftTattooSortKey; the parent ids -1 are never
    // to appear in the printed texts, as PrintedForm checks.
    m_pDb->AddAnimal({{QStringLiteral("id"), id}, {QStringLiteral("status"), QStringLiteral("E")},
                      {QStringLiteral("geschlecht"), bHaesin}, {QStringLiteral("rechts"), rechts}, {QStringLiteral("links"), links},
                      {QStringLiteral("sortlinks"), LeftTattooSortKey(links, QString())}, {QStringLiteral("rasse"), kRasse},
                      {QStringLiteral("farbe"), QStringLiteral("blau")},
                      {QString::fromUtf8("züchter"), zuechter.isEmpty() ? QVariant() : QVariant(zuechter)},
                      {QStringLiteral("vaterid"), -1}, {QStringLiteral("mutterid"), -1}});
}

void TestHerdbook::Type(const char* id, const QString& text)
{
    QLineEdit* edit = Edit(id);
    // On failure the message names the field id that was not found.
    QVERIFY2(edit, id);
    edit->setText(text);
    // setText does not emit textEdited, which only user edits raise, so the signal is sent by hand
    // for the page to react as to typing.
    emit edit->textEdited(text);
    // Leaving the field is what triggers the formatting and recomputing that
    // LeavingFieldsRecomputes checks.
    LeaveByTab(edit);
}

QString TestHerdbook::Stored(const QString& column, int id)
{
    // The column name is put into the SQL text, while the id is bound as a parameter.
    return m_pDb->Text(QStringLiteral("SELECT %1 FROM Herdbuch WHERE id=?").arg(column), {id});
}

CHerdbuch* TestHerdbook::Pick(int id, const QString& rechts, const QString& links)
{
    // The Elterntiere list mode and the fixed breed go along with the id and both ears.
    m_pSheet->SelectAnimal(id, rechts, links, kRasse, EListMode::Elterntiere);
    return m_pSheet->m_pHerdbuch;
}

void TestHerdbook::StoreReadsBackAndFollowsTheAnimal()
{
    CHerdbookStore store(m_pDb->Doc().m_db);
    // No row exists before the first save.
    QVERIFY(!store.Get(kBuck));

    CHerdbookRecord record;
    QStringList texts;
    // One distinct text per column, "t0", "t1" and so on, so every column's position in the record
    // can be checked.
    for (int i = 0; i < CHerdbookRecord::Columns().size(); ++i)
        texts << QStringLiteral("t%1").arg(i);
    record = CHerdbookRecord::FromTexts(texts);
    store.Save(kBuck, record);
    QCOMPARE(store.Get(kBuck)->Texts(), texts);
    // Column b21 holds the 22nd text and durch2 the 33rd, following the order of
    // CHerdbookRecord::Columns().
    QCOMPARE(Stored(QStringLiteral("b21")), QStringLiteral("t21"));
    QCOMPARE(Stored(QStringLiteral("durch2")), QStringLiteral("t32"));

    // A second save changes the one row.
    record.lpges = QStringLiteral("396");
    // Saving again for the same id updates the row; the count below stays 1.
    store.Save(kBuck, record);
    QCOMPARE(store.Get(kBuck)->lpges, QStringLiteral("396"));
    QCOMPARE(m_pDb->Count(QStringLiteral("Herdbuch")), 1);

    // The row follows its animal's id and goes with it.
    m_pDb->Doc().m_db.Execute(QStringLiteral("UPDATE Vidovuzev SET id=20 WHERE id=?"), {kBuck});
    QVERIFY(store.Get(20));
    m_pDb->Doc().m_db.Execute(QStringLiteral("DELETE FROM Vidovuzev WHERE id=20"));
    QVERIFY(!store.Get(20));
}

void TestHerdbook::LeavingFieldsRecomputes()
{
    // Three scores for the first doe: 95.5, 96 and 94.5 give a count of 3 in 1061 and (95.5 + 96 +
    // 94.5) / 3 = 95.33, shown as "95,3" in 1120.
    Type("1110", QStringLiteral("95,5"));
    Type("1111", QStringLiteral("96"));
    Type("1112", QStringLiteral("94.5"));
    QCOMPARE(Edit("1111")->text(), QStringLiteral("96,0"));
    QCOMPARE(Edit("1112")->text(), QStringLiteral("94,5"));
    QCOMPARE(Edit("1061")->text(), QStringLiteral("3"));
    QCOMPARE(Edit("1120")->text(), QStringLiteral("95,3"));
    // Doe 2 keeps its own count.
    QCOMPARE(Edit("1065")->text(), QString());

    // A score in the second doe's fields gives that doe a count of 1 and an average of "90,0" in
    // 1125.
    Type("1127", QStringLiteral("90"));
    QCOMPARE(Edit("1065")->text(), QStringLiteral("1"));
    QCOMPARE(Edit("1125")->text(), QStringLiteral("90,0"));
    // Clearing the only score sets the count to "0" and empties the average, as in the "none" row
    // of DoeAverage.
    Type("1127", QString());
    QCOMPARE(Edit("1065")->text(), QStringLiteral("0"));
    QCOMPARE(Edit("1125")->text(), QString());

    // A computed average is shown whole, though a typed one takes four characters.
    Type("1127", QStringLiteral("100"));
    QCOMPARE(Edit("1125")->text(), QStringLiteral("100,0"));
    // Typing a further character into the computed "100,0" leaves the text unchanged.
    QTest::keyClicks(Edit("1125"), QStringLiteral("5"));
    QCOMPARE(Edit("1125")->text(), QStringLiteral("100,0"));
    // Clears the score again so the second doe's fields are empty for the rest of the test.
    Type("1127", QString());

    Type("1128", QStringLiteral("8"));
    QCOMPARE(Edit("1128")->text(), QStringLiteral("8,0"));

    // Point sections 1014, 1016, 1018 and 1019 sum into 1020: 7 + 99 + 99 + 99 = 304.
    Type("1014", QStringLiteral("7"));
    QCOMPARE(Edit("1020")->text(), QStringLiteral("7"));
    Type("1016", QStringLiteral("99"));
    Type("1018", QStringLiteral("99"));
    Type("1019", QStringLiteral("99"));
    QCOMPARE(Edit("1020")->text(), QStringLiteral("304"));

    // A short date is expanded to two-digit day and month and a four-digit year.
    Type("1207", QStringLiteral("3.4.10"));
    QCOMPARE(Edit("1207")->text(), QStringLiteral("03.04.2010"));
    // None of these inputs raised a message.
    QCOMPARE(m_pMessages->shown, QStringList());
}

void TestHerdbook::SavedRecordLoadsAgain()
{
    // The tattoo is upper-cased when the field is left.
    Type("1130", QStringLiteral("k12"));
    QCOMPARE(Edit("1130")->text(), QStringLiteral("K12"));
    Type("1110", QStringLiteral("95"));
    for (const char* id : {"1014", "1016", "1018", "1019"})
        Type(id, QStringLiteral("99"));
    QVERIFY(m_pPage->IsModified());
    // A successful save returns true and clears the modified flag.
    QVERIFY(m_pPage->OnSave());
    QVERIFY(!m_pPage->IsModified());
    // 4 × 99 = 396 is stored, and the single score 95 is both the doe's score and her average.
    QCOMPARE(Stored(QStringLiteral("lpges")), QStringLiteral("396"));
    QCOMPARE(Stored(QStringLiteral("re1")), QStringLiteral("K12"));
    QCOMPARE(Stored(QStringLiteral("b11")), QStringLiteral("95,0"));
    QCOMPARE(Stored(QStringLiteral("durch1")), QStringLiteral("95,0"));

    // Clearing first means the values checked below can only come from the stored row.
    m_pPage->ClearFields();
    m_pPage->LoadRecord();
    QCOMPARE(Edit("1020")->text(), QStringLiteral("396"));
    QCOMPARE(Edit("1130")->text(), QStringLiteral("K12"));
    QCOMPARE(Edit("1061")->text(), QStringLiteral("1"));
    QCOMPARE(m_pMessages->shown, QStringList());
}

void TestHerdbook::ClearingKeepsTheStoredRow()
{
    Type("1207", QStringLiteral("01.05.2010"));
    Type("1014", QStringLiteral("5"));
    QVERIFY(m_pPage->OnSave());
    // The Löschen button empties every line edit but leaves the stored row untouched.
    m_pPage->m_pBtnLoeschen->click();
    for (QLineEdit* edit : m_pPage->findChildren<QLineEdit*>())
        QCOMPARE(edit->text(), QString());
    QCOMPARE(Stored(QStringLiteral("datum")), QStringLiteral("01.05.2010"));
    // Only the save after clearing writes the empty fields into the row.
    QVERIFY(m_pPage->OnSave());
    QCOMPARE(Stored(QStringLiteral("datum")), QString());
    QCOMPARE(Stored(QStringLiteral("lp1")), QString());
}

void TestHerdbook::FailedSaveSaysSo()
{
    Type("1014", QStringLiteral("5"));
    m_pPage->m_nTierId = 999; // no such animal: the row would point nowhere
    // The save fails for an id with no animal, and the page reports it with one message.
    QVERIFY(!m_pPage->OnSave());
    QCOMPARE(m_pMessages->shown.size(), 1);
    QVERIFY(m_pMessages->shown[0].startsWith(QStringLiteral("Die Herdbuch-Bewertung wurde nicht gespeichert")));
    // After the failure the input and the modified flag stay, so nothing typed is lost.
    QCOMPARE(Edit("1014")->text(), QStringLiteral("5"));
    QVERIFY(m_pPage->IsModified());
}

void TestHerdbook::PrintedForm_data()
{
    QTest::addColumn<QVariant>("strasse");
    QTest::addColumn<QString>("ort");
    QTest::addColumn<QString>("zuechter");
    QTest::newRow("full address") << QVariant(QStringLiteral("Hauptstr. 1")) << QStringLiteral("12345 Adorf")
                                  << QStringLiteral("Bauer, Hauptstr. 1, 12345 Adorf");
    // A NULL street is left out of the breeder line together with its comma.
    QTest::newRow("no street") << QVariant() << QStringLiteral("12345 Adorf") << QStringLiteral("Bauer, 12345 Adorf");
    // With neither street nor place the line is the breeder's name alone.
    QTest::newRow("no address") << QVariant() << QString() << QStringLiteral("Bauer");
}

// The form is one row; every variable carries the page's text or the animal's data.
void TestHerdbook::PrintedForm()
{
    QFETCH(QVariant, strasse);
    QFETCH(QString, ort);
    QFETCH(QString, zuechter);
    // The address row's name matches the buck's breeder, which links it to the printed breeder
    // line.
    m_pDb->Exec(QString::fromUtf8("INSERT INTO Adressen (name, straße, ort) VALUES ('Bauer', ?, ?)"),
                {strasse, ort.isEmpty() ? QVariant() : QVariant(ort)});
    Type("1129", QStringLiteral("2"));
    Type("1110", QStringLiteral("95"));
    Type("1019", QStringLiteral("12"));

    // CTestReportUi takes over the report output; without an output set, printing ends in one
    // preview, counted in nPreviews.
    CTestReportUi ui;
    m_pPage->OnPrint();
    QCOMPARE(m_pMessages->shown, QStringList());
    QCOMPARE(ui.nPreviews, 1);
    // Only section 1019 was given points, so the row holds three empty sections, 12, and the sum
    // 12.
    QCOMPARE(ui.preview.TableRows(), (QList<QStringList>{{"", "", "", "12", "12"}}));
    const QStringList texts = ui.preview.Pages().at(0).Texts();
    // The tattoo's ears are joined by two spaces in "K12  3.5".
    for (const QString& text : {QString::fromUtf8("Körbewertung"), QStringLiteral("LV Hessen"), kRasse,
                                QStringLiteral("blau"), QStringLiteral("K12  3.5"), zuechter,
                                QStringLiteral("95,0"), QStringLiteral("Durchschnittspunktzahl: 95,0"),
                                QString::fromUtf8("Ermittelte Körnote: 12"), QStringLiteral("Vidovuzev 5.7")})
        QVERIFY2(texts.contains(text), qPrintable(text + " missing in: " + texts.join(" | ")));
    for (const QString& text : texts)
        QVERIFY2(!text.contains(QStringLiteral("-1")) && !text.endsWith(QStringLiteral(", ")), qPrintable(text));
}

void TestHerdbook::Pdf()
{
    // The test is skipped when the PDF text tool is not installed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils are not installed");
    Type("1130", QStringLiteral("M7"));
    Type("1131", QStringLiteral("1234"));
    Type("1117", QStringLiteral("93.5"));
    Type("1207", QStringLiteral("01.05.2010"));
    // Saving and reloading makes the print come from the stored record.
    QVERIFY(m_pPage->OnSave());
    m_pPage->ClearFields();
    m_pPage->LoadRecord();

    QTemporaryDir dir;
    CTestReportUi ui;
    ui.output = EReportOutput::Pdf;
    // The file lies in a temporary directory, which is removed when dir goes out of scope.
    ui.strFile = dir.filePath(QStringLiteral("herdbuch.pdf"));
    m_pPage->OnPrint();
    QVERIFY(QFile::exists(ui.strFile));
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {ui.strFile, QStringLiteral("-")});
    // The test fails if the tool does not finish within 30 seconds.
    QVERIFY(process.waitForFinished(30000));
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    // simplified collapses runs of whitespace, so the tattoo's "K12  3.5" is matched as "K12 3.5";
    // a typed "93.5" prints as "93,5".
    for (const QString& expected : {QStringLiteral("K12 3.5"), QStringLiteral("Bauer"), QStringLiteral("M7"),
                                    QStringLiteral("1234"), QStringLiteral("93,5"), QStringLiteral("01.05.2010")})
        QVERIFY2(text.simplified().contains(expected), qPrintable(expected + " missing in:\n" + text));
}

void TestHerdbook::TabForBucksOnly()
{
    Pick(kBuck, QStringLiteral("K12"), QStringLiteral("3.5"));
    // Tab 4 is the herd book tab, which the buck shows.
    QVERIFY(m_pSheet->m_pTab->isTabVisible(4));
    m_pSheet->m_pTab->setCurrentIndex(4);
    // Reloading the same buck keeps the herd book tab open.
    m_pSheet->OnLoadAnimal();
    QCOMPARE(m_pSheet->m_pTab->currentIndex(), 4);

    // A doe picked while the herd book is shown: the tab goes, the sheet shows the master data.
    Pick(kDoe, QStringLiteral("K12"), QStringLiteral("4.5"));
    QVERIFY(!m_pSheet->m_pTab->isTabVisible(4));
    // A doe hides the herd book tab and falls back to tab 0.
    QCOMPARE(m_pSheet->m_pTab->currentIndex(), 0);

    Pick(kBuck, QStringLiteral("K12"), QStringLiteral("3.5"));
    QVERIFY(m_pSheet->m_pTab->isTabVisible(4));
}

void TestHerdbook::LeavingWithUnsavedInputAsks_data()
{
    QTest::addColumn<bool>("bOtherAnimal"); // leaving by picking the doe, else by another tab
    // The answer queued for the question: 1 saves, 0 drops the input, -1 cancels.
    QTest::addColumn<int>("answer");
    QTest::newRow("other tab, saved") << false << 1;
    QTest::newRow("other tab, dropped") << false << 0;
    QTest::newRow("other animal, saved") << true << 1;
    QTest::newRow("other animal, dropped") << true << 0;
    QTest::newRow("other tab, cancelled") << false << -1;
    QTest::newRow("other animal, cancelled") << true << -1;
}

void TestHerdbook::LeavingWithUnsavedInputAsks()
{
    QFETCH(bool, bOtherAnimal);
    QFETCH(int, answer);
    Pick(kBuck, QStringLiteral("K12"), QStringLiteral("3.5"));
    m_pSheet->m_pTab->setCurrentIndex(4);
    m_pSheet->OnLoadAnimal();
    // Opening the page with nothing typed asks nothing.
    QCOMPARE(m_pMessages->shown, QStringList());
    Type("1014", QStringLiteral("6"));

    // The queued answer is taken by the single question asked below.
    m_pMessages->answers = {answer};
    if (bOtherAnimal) {
        Pick(kDoe, QStringLiteral("K12"), QStringLiteral("4.5"));
    } else {
        m_pSheet->m_pTab->setCurrentIndex(1);
        m_pSheet->OnLoadAnimal();
    }
    QCOMPARE(m_pMessages->shown,
             QStringList{QString::fromUtf8("Die Änderungen wurden nicht gespeichert. Jetzt speichern?")});
    // The buck's row exists only when the answer was to save.
    QCOMPARE(m_pDb->Count(QStringLiteral("Herdbuch"), QStringLiteral("id=%1").arg(kBuck)), answer == 1 ? 1 : 0);
    if (answer == -1) {
        // Abbrechen: the page stays with its input.
        QCOMPARE(m_pSheet->m_pTab->currentIndex(), 4);
        QCOMPARE(Edit("1014")->text(), QStringLiteral("6"));
        return;
    }
    // Saving stores the typed 6; dropping leaves the column empty.
    QCOMPARE(Stored(QStringLiteral("lp1")), answer == 1 ? QStringLiteral("6") : QString());

    // Asked once: coming back shows the stored state without a further question.
    Pick(kBuck, QStringLiteral("K12"), QStringLiteral("3.5"));
    m_pSheet->m_pTab->setCurrentIndex(4);
    m_pSheet->OnLoadAnimal();
    // The earlier question is still the only one shown.
    QCOMPARE(m_pMessages->shown.size(), 1);
    QCOMPARE(Edit("1014")->text(), answer == 1 ? QStringLiteral("6") : QString());
}

// QTEST_MAIN supplies main for this test class, and the moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestHerdbook)
#include "TestHerdbook.moc"

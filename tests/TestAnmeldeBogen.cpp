// The show entry form: its fees, the print's values and the printed form.
#include "ReportTestUi.h"
#include "TestSupport.h"

#include "app/Rechts.h"
#include "controls/EditGrid.h"
#include "controls/PreisEdit.h"
#include "records/AnmeldeBogen.h"
#include "records/ShowEntryPrint.h"
#include "register/VidovuzevUebersicht.h"
#include "store/ShowEntry.h"
#include "store/TattooRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Builds the fee rows from two parallel lists. QStringList::value returns an empty string past the
// list's end, so short lists leave the later rows empty. For example, {"3"} and {"2,50"} fill row
// 0 and leave every other row blank.
std::array<CFeeInput, kFeeRows> FeeInput(const QStringList& anzahl, const QStringList& preis)
{
    std::array<CFeeInput, kFeeRows> rows;
    for (int i = 0; i < kFeeRows; ++i)
        rows[i] = {anzahl.value(i), preis.value(i)};
    return rows;
}

// Copies the per-row sums into a QStringList so that QCOMPARE can compare them with the expected
// column and print both lists when they differ.
QStringList Sums(const CFees& fees)
{
    return QStringList(fees.gesamt.begin(), fees.gesamt.end());
}

// Returns the value of the first pair whose name matches exactly, since QString == is
// case-sensitive. When no pair has that name it returns a marker that differs from an empty
// string, so a missing name never passes a check that expects an empty value.
QString Value(const QVector<QPair<QString, QString>>& pairs, const QString& name)
{
    for (const auto& pair : pairs) {
        if (pair.first == name)
            return pair.second;
    }
    return QStringLiteral("<undefined>");
}

// A form as a breeder fills it: twelve animals, the show, the fees and a bank account.
CShowEntry FullForm(bool bLastschrift)
{
    // Each field is set the way a breeder would type it. The amounts below use points, so the
    // print has to turn them into the comma form.
    CShowEntry entry;
    entry.am = QStringLiteral("14.-15.11.2026");
    entry.in = QStringLiteral("Adorf");
    entry.art = QStringLiteral("Kreisschau");
    entry.lokal = QStringLiteral("Gasthaus Linde");
    entry.aussteller = QStringLiteral("Meier, Hans");
    entry.wohnort = QStringLiteral("12345 Adorf");
    entry.strasse = QStringLiteral("Hauptstr. 1");
    entry.verein = QStringLiteral("K12 Adorf");
    entry.telefon = QStringLiteral("01234 5678");
    entry.rasse = QStringLiteral("Alaska");
    entry.farbe = QStringLiteral("schwarz");
    entry.meldeschluss = QStringLiteral("01.11.2026");
    entry.infoAussteller = QStringLiteral("Einlieferung Freitag ab 18 Uhr");
    entry.bLastschrift = bLastschrift;
    entry.konto = QStringLiteral("9876543");
    entry.blz = QStringLiteral("50010060");
    entry.bank = QStringLiteral("Kreissparkasse");
    entry.kontoinhaber = QStringLiteral("Hans Meier");
    // Rows 3 and 5 (zero-based) are flat fees, so their counts are not applied, as Fees_data
    // shows. The sums are 30,00 + 6,00 + 5,00 + 2,00 + 4,50 + 3,00 + 10,00 = 60,50.
    const QStringList anzahl{"12", "12", "1", "1", "1", "2", "1"};
    const QStringList preis{"2.50", "0.50", "5.00", "2.00", "4.50", "3.00", "10.00"};
    // The sums and the total come from ComputeFees, as on screen, so the print tests compare
    // against values the form itself would have produced.
    const CFees fees = ComputeFees(FeeInput(anzahl, preis));
    for (int i = 0; i < kFeeRows; ++i) {
        entry.anzahl[i] = anzahl[i];
        entry.preis[i] = preis[i];
        entry.gesamt[i] = fees.gesamt[i];
    }
    entry.total = fees.total;
    // Even indexes are "1,0" and odd ones "0,1". The marks run from "K12  101" to "K12  112" with
    // two blanks. The first six animals are "j", the first four have ZG "1", and only the twelfth
    // has a price.
    for (int i = 0; i < kShowEntryAnimals; ++i)
        entry.tiere[i] = {i % 2 ? QStringLiteral("0,1") : QStringLiteral("1,0"),
                          QStringLiteral("K12  %1").arg(101 + i), i < 6 ? QStringLiteral("j") : QStringLiteral("n"),
                          i < 4 ? QStringLiteral("1") : QString(), i == 11 ? QStringLiteral("40,00") : QString()};
    return entry;
}

} // namespace

// Qt Test calls init before and cleanup after every test slot, so each test starts with a fresh
// database, overview and form and no messages shown yet.
class TestAnmeldeBogen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void Fees_data();
    void Fees();
    void PrintValues_data();
    void PrintValues();
    void PrintedForm_data();
    void PrintedForm();
    void EmptyRowsPrintEmpty();

    void ClickedAnimalsFillTheRows();
    void TypingAfterAnAnimalWasAdded();
    void GridKeys_data();
    void GridKeys();
    void BreedChangeEmptiesTheAnimals();
    void ShowingAgainKeepsTheForm();
    void FeesAsTyped();
    void UnreadablePriceIsNotPrinted();
    void RefusedPriceKeepsTheFocus_data();
    void RefusedPriceKeepsTheFocus();
    void LongTotalShownAndPrintedWhole();
    void PrintedFromTheScreen_data();
    void PrintedFromTheScreen();

private:
    // Finds a child by object name and type. findChild returns nullptr when none matches. Only
    // Type checks for that; the other callers dereference the result directly.
    template <class T> T* Control(const char* id) const { return m_pForm->findChild<T*>(QString::fromLatin1(id)); }
    // Reaches into the form's grid member directly, so tests can read and set cells without going
    // through the screen.
    CEditGrid& Grid() const { return *m_pForm->m_grid; }
    // The cells of grid row r (1 to 12).
    QStringList Row(int r) const;
    // Shows the form and waits until it is exposed. Mouse clicks and key events from QTest only
    // reach widgets that are on screen.
    void ShowForm();
    void ClickCell(int r, int c);
    void Type(const char* id, const QString& text);

    // The form keeps a pointer to the overview and uses the database's document, so cleanup
    // destroys the form first and the database last.
    std::unique_ptr<CTestDb> m_pDb;
    std::unique_ptr<CTestMessages> m_pMessages;
    std::unique_ptr<CVidovuzevUebersicht> m_pOverview;
    std::unique_ptr<CAnmeldeBogen> m_pForm;
    // The overview's list order follows the tattoo sort key set in init, so m_picks[i] has links
    // 101 + i.
    QVector<CAnimalPick> m_picks;   // the Alaska animals in list order
};

void TestAnmeldeBogen::init()
{
    // Each test gets its own copy of the project file; if the copy fails, the test stops here.
    m_pDb = std::make_unique<CTestDb>();
    QVERIFY(m_pDb->CopyProject(QStringLiteral("anmeldebogen.lst")));
    // Created before any view exists, so every message shown during the test is recorded in shown.
    m_pMessages = std::make_unique<CTestMessages>();
    m_pDb->AddBreed(QStringLiteral("Alaska"), QStringLiteral("Al"));
    m_pDb->AddBreed(QStringLiteral("Rex"), QStringLiteral("Re"));
    // Thirteen Alaska, one more than the form holds; the last one white.
    for (int i = 0; i < 13; ++i) {
        const QString links = QString::number(101 + i);
        m_pDb->AddAnimal({{QStringLiteral("id"), 10 + i}, {QStringLiteral("status"), QStringLiteral("E")},
                          {QStringLiteral("geschlecht"), i % 2 == 1}, {QStringLiteral("rechts"), QStringLiteral("K12")},
                          {QStringLiteral("links"), links},
                          {QStringLiteral("sortlinks"), LeftTattooSortKey(links, QString())},
                          {QStringLiteral("rasse"), QStringLiteral("Alaska")},
                          {QStringLiteral("farbe"), i == 12 ? QString::fromUtf8("weiß") : QStringLiteral("schwarz")},
                          {QStringLiteral("vaterid"), -1}, {QStringLiteral("mutterid"), -1}});
    }
    // A single Rex, so that BreedChangeEmptiesTheAnimals has an animal of another breed to pick.
    m_pDb->AddAnimal(30, QStringLiteral("E"), QStringLiteral("R7"), QStringLiteral("15"), QStringLiteral("Rex"));

    m_pOverview = std::make_unique<CVidovuzevUebersicht>(&m_pDb->Doc());
    m_pOverview->RefreshView();
    // Lists only the Alaska animals. The count of 13 confirms that the Rex is excluded.
    m_pOverview->ShowList(EListMode::Elterntiere, QStringLiteral("Alaska"));
    m_picks = m_pOverview->Animals();
    QCOMPARE(m_picks.size(), 13);
    m_pForm = std::make_unique<CAnmeldeBogen>(&m_pDb->Doc());
    // The overview is set before RefreshView, so that the first refresh can take the breed from
    // the overview.
    m_pForm->SetOverview(m_pOverview.get());
    m_pForm->RefreshView();
}

void TestAnmeldeBogen::cleanup()
{
    m_pForm.reset();
    m_pOverview.reset();
    m_pMessages.reset();
    m_pDb.reset();
}

// Reads one grid row across all columns. Row 0 holds the headings, so rows 1 to 12 are the
// animals.
QStringList TestAnmeldeBogen::Row(int r) const
{
    QStringList cells;
    for (int c = 0; c < kShowEntryColumns; ++c)
        cells << Grid().GetTextMatrix(r, c);
    return cells;
}

void TestAnmeldeBogen::ShowForm()
{
    m_pForm->resize(1000, 1100);
    m_pForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pForm.get()));
}

void TestAnmeldeBogen::ClickCell(int r, int c)
{
    // Clicks the centre of the cell's visual rectangle on the viewport. The checks that follow
    // make a click that lands elsewhere fail here rather than in a later comparison.
    const QRect rect = Grid().visualRect(Grid().model()->index(r, c));
    QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(Grid().Row(), r);
    QCOMPARE(Grid().Col(), c);
}

void TestAnmeldeBogen::Type(const char* id, const QString& text)
{
    auto* edit = Control<QLineEdit>(id);
    // QVERIFY2 inside a helper returns only from the helper, so the calling test goes on after a
    // missing control has been reported as a failure.
    QVERIFY2(edit, id);
    QTest::keyClicks(edit, text);
}

// unreadable lists the zero-based rows whose price could not be read. Those rows get no sum and
// add nothing to the total.
void TestAnmeldeBogen::Fees_data()
{
    QTest::addColumn<QStringList>("anzahl");
    QTest::addColumn<QStringList>("preis");
    QTest::addColumn<QStringList>("gesamt");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QList<int>>("unreadable");

    // Seven empty strings, one per fee row, for the cases in which no sum is printed.
    const QStringList none(kFeeRows);
    QTest::newRow("3 x 2,50") << QStringList{"3"} << QStringList{"2,50"}
                              << QStringList{"7,50", "", "", "", "", "", ""} << "7,50" << QList<int>{};
    // A point is accepted as the decimal separator, but the sum is written with a comma.
    QTest::newRow("price typed with a point") << QStringList{"", "", "3"} << QStringList{"", "", "2.50"}
                                                 << QStringList{"", "", "7,50", "", "", "", ""} << "7,50" << QList<int>{};
    // Row 3 is a flat row, so the count of 3 is ignored and the sum is the price itself.
    QTest::newRow("count of a flat row not used") << QStringList{"", "", "", "3"} << QStringList{"", "", "", "2,50"}
                                                  << QStringList{"", "", "", "2,50", "", "", ""} << "2,50" << QList<int>{};
    // Empty counts, counts of zero and no input at all each leave the total empty rather than
    // showing "0,00".
    QTest::newRow("empty count") << QStringList{} << QStringList{"2.50"} << none << "" << QList<int>{};
    QTest::newRow("count 0") << QStringList{"0", "0"} << QStringList{"2.50", "1"} << none << "" << QList<int>{};
    QTest::newRow("nothing typed") << QStringList{} << QStringList{} << none << "" << QList<int>{};
    QTest::newRow("total of all rows")
        << QStringList{"12", "12", "1", "1", "1", "2", "1"}
        << QStringList{"2.50", "0,5", "5", "2.00", "4,50", "3", "10"}
        << QStringList{"30,00", "6,00", "5,00", "2,00", "4,50", "3,00", "10,00"} << "60,50" << QList<int>{};
    // Rows 0 and 1 give 0,10 and 0,20. Flat row 3 gives 0,05 with no count. The total has to print
    // exactly 0,35.
    QTest::newRow("cents add up exactly") << QStringList{"1", "1"} << QStringList{"0,10", "0,20", "", "0,05"}
                                          << QStringList{"0,10", "0,20", "", "0,05", "", "", ""} << "0,35"
                                          << QList<int>{};
    // 3 × -0,001 = -0,003 and the flat -0,004 both round to zero. Each sum and the total stay
    // empty instead of showing a signed zero.
    QTest::newRow("rounds to zero, never -0,00") << QStringList{"3", "", "", ""} << QStringList{"-0,001", "", "", "-0,004"}
                                                 << none << "" << QList<int>{};
    // Reading "12,5,3" as 12.5 or "2,5x" as 2.5 would print a fee the breeder never typed.
    QTest::newRow("unreadable prices left out") << QStringList{"2", "2", "", "", "", "", ""}
                                                << QStringList{"12,5,3", "1,50", "", "2,5x", "", "", "1"}
                                                << QStringList{"", "3,00", "", "", "", "", "1,00"} << "4,00"
                                                << QList<int>{0, 3};
}

void TestAnmeldeBogen::Fees()
{
    QFETCH(QStringList, anzahl);
    QFETCH(QStringList, preis);
    QFETCH(QStringList, gesamt);
    QFETCH(QString, total);
    QFETCH(QList<int>, unreadable);

    const CFees fees = ComputeFees(FeeInput(anzahl, preis));
    QCOMPARE(Sums(fees), gesamt);
    QCOMPARE(fees.total, total);
    // Copies the unreadable rows into a QList<int> so that they compare with the data column
    // element by element.
    QCOMPARE(QList<int>(fees.unreadable.begin(), fees.unreadable.end()), unreadable);
}

void TestAnmeldeBogen::PrintValues_data()
{
    QTest::addColumn<bool>("bLastschrift");
    QTest::newRow("Lastschrift") << true;
    QTest::newRow("no Lastschrift") << false;
}

// Checks the values handed to the print for both settings of the debit flag.
void TestAnmeldeBogen::PrintValues()
{
    QFETCH(bool, bLastschrift);

    const auto variables = ShowEntryVariables(FullForm(bLastschrift));
    // Counts, prices and row sums carry a leading blank, and the total has none. The print relies
    // on these exact strings.
    QCOMPARE(Value(variables, "anzahl1"), QStringLiteral(" 12"));
    // Amounts in one form, the prices too when typed with a point.
    QCOMPARE(Value(variables, "preis1"), QStringLiteral(" 2,50"));
    QCOMPARE(Value(variables, "preis7"), QStringLiteral(" 10,00"));
    QCOMPARE(Value(variables, "gesamt1"), QStringLiteral(" 30,00"));
    QCOMPARE(Value(variables, "total"), QStringLiteral("60,50"));
    // The key "straße" and its trailing blank, like the capital in "Rasse" below, must match
    // exactly because Value compares case by case.
    QCOMPARE(Value(variables, QString::fromUtf8("straße")), QStringLiteral("Hauptstr. 1 "));
    QCOMPARE(Value(variables, "wohnort"), QStringLiteral("12345 Adorf"));
    QCOMPARE(Value(variables, "Rasse"), QStringLiteral("Alaska"));
    QCOMPARE(Value(variables, "infoaussteller"), QStringLiteral("Einlieferung Freitag ab 18 Uhr"));
    QCOMPARE(Value(variables, "lastschrifterlaubt"), bLastschrift ? QStringLiteral("ja") : QStringLiteral("nein"));
    // Without a direct debit, all four bank values are empty strings but still defined, so they
    // are not the undefined marker.
    const QStringList bank{Value(variables, "konto"), Value(variables, "blz"), Value(variables, "bank"),
                           Value(variables, "kontoinhaber")};
    const QStringList expected = bLastschrift ? QStringList{"9876543", "50010060", "Kreissparkasse", "Hans Meier"}
                                              : QStringList(4);
    QCOMPARE(bank, expected);

    // The samples name every value the print defines.
    QCOMPARE(ShowEntryVariables(ShowEntrySample()).size(), variables.size());
    for (const auto& variable : ShowEntryVariables(ShowEntrySample()))
        QVERIFY2(!variable.second.trimmed().isEmpty(), qPrintable(variable.first));
}

void TestAnmeldeBogen::PrintedForm_data()
{
    QTest::addColumn<bool>("bLastschrift");
    QTest::newRow("Lastschrift") << true;
    QTest::newRow("no Lastschrift") << false;
}

void TestAnmeldeBogen::PrintedForm()
{
    QFETCH(bool, bLastschrift);
    // The checks read the PDF with pdftotext and pdfinfo, so the test is skipped when pdftotext is
    // not installed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils are not installed");

    QTemporaryDir dir;
    CTestReportUi ui;
    ui.output = EReportOutput::Pdf;
    ui.strFile = dir.filePath(QStringLiteral("anmeldebogen.pdf"));
    QWidget parent;
    // The report run is expected to write the PDF to ui.strFile without showing any message; the
    // checks that follow confirm both.
    PrintShowEntry(&parent, m_pDb->Doc(), FullForm(bLastschrift));
    QCOMPARE(m_pMessages->shown, QStringList());
    QVERIFY(QFile::exists(ui.strFile));
    // The run reports progress once per animal row. The last value is 100 * 11 / 12, which is 91
    // in integer division.
    QCOMPARE(ui.percents.size(), kShowEntryAnimals);
    QCOMPARE(ui.percents.last(), 100 * 11 / 12);

    // pdftotext gives the two blanks between the ears as one.
    const QString text = RunTool(QStringLiteral("pdftotext"), {ui.strFile, QStringLiteral("-")}).simplified();
    // pdfinfo has to report exactly one page, so all twelve rows and the fees fit on one sheet.
    QVERIFY(RunTool(QStringLiteral("pdfinfo"), {ui.strFile}).contains(QRegularExpression("Pages:\\s+1\\n")));
    for (int i = 0; i < kShowEntryAnimals; ++i)
        QVERIFY2(text.contains(QStringLiteral("K12 %1").arg(101 + i)), qPrintable(QString::number(i) + ":\n" + text));
    for (const QString& expected :
         {QStringLiteral("Anmeldebogen"), QStringLiteral("Kreisschau"), QStringLiteral("Gasthaus Linde"),
          QStringLiteral("Meier, Hans"), QStringLiteral("Hauptstr. 1"), QStringLiteral("Alaska"),
          QStringLiteral("Tiere Kostenbeitrag"), QStringLiteral("2,50 € 30,00 €"), QStringLiteral("6,00 €"),
          QStringLiteral("10,00 €"), QStringLiteral("Summe: 60,50 €"), QStringLiteral("40,00"),
          bLastschrift ? QStringLiteral("Lastschrift: ja") : QStringLiteral("Lastschrift: nein"),
          QStringLiteral("Einlieferung Freitag ab 18 Uhr"), QStringLiteral("Vidovuzev 5.7")})
        QVERIFY2(text.contains(expected), qPrintable(expected + " missing in:\n" + text));
    // Each bank detail appears in the text only when the debit flag is set.
    for (const QString& bank : {QStringLiteral("9876543"), QStringLiteral("50010060"), QStringLiteral("Kreissparkasse"),
                                QStringLiteral("Hans Meier")})
        QVERIFY2(text.contains(bank) == bLastschrift, qPrintable(bank + "\n" + text));
    // No amount may be printed with a point before the euro sign, although FullForm typed every
    // price with points.
    QVERIFY2(!text.contains(QRegularExpression("\\d\\.\\d\\d €")), qPrintable(text));
}

void TestAnmeldeBogen::EmptyRowsPrintEmpty()
{
    // Only rows 0 and 5 are filled. Rows in between must print as five empty cells, and the price
    // "25.00" is printed exactly as entered.
    CShowEntry entry;
    entry.tiere[0] = {QStringLiteral("1,0"), QStringLiteral("K12  101"), QStringLiteral("j"), QStringLiteral("2"), QString()};
    entry.tiere[5] = {QStringLiteral("0,1"), QStringLiteral("K12  202"), QString(), QString(), QStringLiteral("25.00")};
    CTestReportUi ui;
    QWidget parent;
    PrintShowEntry(&parent, m_pDb->Doc(), entry);
    // No output is set on ui, so printing opens one preview, whose table rows are checked
    // directly.
    QCOMPARE(ui.nPreviews, 1);
    const QList<QStringList> rows = ui.preview.TableRows();
    QCOMPARE(rows.size(), kShowEntryAnimals);
    QCOMPARE(rows.at(0), (QStringList{"1,0", "K12  101", "j", "2", ""}));
    QCOMPARE(rows.at(1), QStringList(kShowEntryColumns));
    QCOMPARE(rows.at(5), (QStringList{"0,1", "K12  202", "", "", "25.00"}));
}

// Through the shell as a breeder clicks: the first animal goes into row 1, the
// thirteenth replaces the twelfth, and "Farbe:" takes the clicked animal's colour.
void TestAnmeldeBogen::ClickedAnimalsFillTheRows()
{
    // The shell shows the form and passes it on as the current collector. Picks then reach the
    // form through the overview's AnimalPicked signal.
    CRechts rechts(&m_pDb->Doc(), m_pOverview.get());
    rechts.ShowView(EScreen::Anmeldebogen);
    auto* pForm = dynamic_cast<CAnmeldeBogen*>(rechts.CurrentCollector());
    QVERIFY(pForm);
    QVector<CAnimalPick> picks = m_picks;
    // Finds the position of the white animal and moves it last. The first twelve picks fill rows 1
    // to 12, and the white one then replaces the twelfth.
    const int white = int(std::find_if(picks.begin(), picks.end(),
                                       [](const CAnimalPick& p) { return p.links == QStringLiteral("113"); })
                          - picks.begin());
    picks.move(white, picks.size() - 1);
    for (const CAnimalPick& pick : picks)
        emit m_pOverview->AnimalPicked(pick);

    CEditGrid& grid = *pForm->m_grid;
    for (int r = 1; r <= 11; ++r) {
        const CAnimalPick& pick = picks[r - 1];
        QCOMPARE(grid.GetTextMatrix(r, 0), pick.SexText());
        QCOMPARE(grid.GetTextMatrix(r, 1), pick.rechts + QStringLiteral("  ") + pick.links);
    }
    // Row 12 first took 112, then 113 replaced it, and the current row stays at 12 because there
    // is no row after it.
    QCOMPARE(grid.GetTextMatrix(12, 1), QStringLiteral("K12  113"));
    QCOMPARE(grid.Row(), 12);
    // The colour field takes the colour of the last animal picked, here the white one.
    QCOMPARE(pForm->findChild<QLineEdit*>(QStringLiteral("1030"))->text(), QString::fromUtf8("weiß"));
    QCOMPARE(grid.GetTextMatrix(1, 0), QStringLiteral("1,0"));
    // Row 8 holds links 108, which has i = 7, an odd index, and so is female.
    QCOMPARE(grid.GetTextMatrix(8, 0), QStringLiteral("0,1"));
    QCOMPARE(m_pMessages->shown, QStringList());
}

// The row moves on after an animal, and so does what the next key types into.
void TestAnmeldeBogen::TypingAfterAnAnimalWasAdded()
{
    ShowForm();
    // Typing goes into the clicked cell. Taking an animal then moves the current row to 2, so the
    // next key lands in row 2 while row 1 keeps its "j".
    ClickCell(1, 2);
    QTest::keyClicks(&Grid(), QStringLiteral("j"));
    QCOMPARE(Grid().GetTextMatrix(1, 2), QStringLiteral("j"));
    m_pForm->TakeAnimal(m_picks[0]);
    QCOMPARE(Grid().Row(), 2);
    QTest::keyClicks(&Grid(), QStringLiteral("n"));
    QCOMPARE(Grid().GetTextMatrix(2, 2), QStringLiteral("n"));
    QCOMPARE(Grid().GetTextMatrix(1, 2), QStringLiteral("j"));

    // In the last row the animal replaces the cell being typed into.
    ClickCell(12, 1);
    QTest::keyClicks(&Grid(), QStringLiteral("X"));
    m_pForm->TakeAnimal(m_picks[1]);
    QCOMPARE(Grid().Row(), 12);
    QTest::keyClick(&Grid(), Qt::Key_Backspace);
    const QString kennzeichen = QStringLiteral("K12  ") + m_picks[1].links;
    QCOMPARE(Grid().GetTextMatrix(12, 1), kennzeichen.chopped(1));
}

void TestAnmeldeBogen::GridKeys_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("cell");      // the cell typed into, afterwards
    QTest::addColumn<int>("newRow");
    QTest::addColumn<int>("newCol");

    // Every cell is prefilled with "x". Typed keys are appended, then the key moves the cell or,
    // at the edge of the grid, leaves it where it is. Delete empties the cell without moving.
    QTest::newRow("Enter moves down") << 3 << 2 << "j" << int(Qt::Key_Return) << "xj" << 4 << 2;
    QTest::newRow("Tab moves right") << 3 << 2 << "j" << int(Qt::Key_Tab) << "xj" << 3 << 3;
    QTest::newRow("Up in row 1 stays") << 1 << 2 << "j" << int(Qt::Key_Up) << "xj" << 1 << 2;
    QTest::newRow("Left in column 0 stays") << 2 << 0 << "1" << int(Qt::Key_Left) << "x1" << 2 << 0;
    QTest::newRow("Down in row 12 stays") << 12 << 4 << "5" << int(Qt::Key_Down) << "x5" << 12 << 4;
    QTest::newRow("Delete empties") << 5 << 4 << "" << int(Qt::Key_Delete) << "" << 5 << 4;
}

void TestAnmeldeBogen::GridKeys()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, cell);
    QFETCH(int, newRow);
    QFETCH(int, newCol);

    ShowForm();
    // Prefills all animal cells so that the check after the move can tell whether typing went on
    // in the old cell or in the new one.
    for (int r = 1; r <= kShowEntryAnimals; ++r) {
        for (int c = 0; c < kShowEntryColumns; ++c)
            Grid().SetTextMatrix(r, c, QStringLiteral("x"));
    }
    ClickCell(row, col);
    QTest::keyClicks(&Grid(), typed);
    QTest::keyClick(&Grid(), Qt::Key(key));
    QCOMPARE(Grid().GetTextMatrix(row, col), cell);
    QCOMPARE(Grid().Row(), newRow);
    QCOMPARE(Grid().Col(), newCol);
    // Typing goes on in the cell now current, from its own text.
    QTest::keyClicks(&Grid(), QStringLiteral("z"));
    // When the key moved the cell, "z" is appended to that cell's "x". When it stayed put, "z"
    // follows the edited text, for example "xj" becomes "xjz".
    QCOMPARE(Grid().GetTextMatrix(newRow, newCol), (newRow == row && newCol == col ? cell : QStringLiteral("x")) + "z");
}

void TestAnmeldeBogen::BreedChangeEmptiesTheAnimals()
{
    CRechts rechts(&m_pDb->Doc(), m_pOverview.get());
    rechts.ShowView(EScreen::Anmeldebogen);
    auto* pForm = dynamic_cast<CAnmeldeBogen*>(rechts.CurrentCollector());
    QVERIFY(pForm);
    // Three animals, a price and a date are entered first, so the test can show that the breed
    // change clears only the animal rows.
    for (int i = 0; i < 3; ++i)
        emit m_pOverview->AnimalPicked(m_picks[i]);
    CEditGrid& grid = *pForm->m_grid;
    grid.SetTextMatrix(2, 4, QStringLiteral("20.00"));
    auto* pAm = pForm->findChild<QLineEdit*>(QStringLiteral("1207"));
    pAm->setText(QStringLiteral("14.11.2026"));

    QComboBox* pBreeds = m_pOverview->BreedCombo();
    const int rex = pBreeds->findText(QStringLiteral("Rex"));
    QVERIFY(rex >= 0);
    pBreeds->setCurrentIndex(rex);
    // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the signal
    // is emitted by hand to act like a user's choice.
    emit pBreeds->activated(rex);

    // All twelve rows are empty while the headings in row 0 remain. The current row returns to 1,
    // and the date field is left untouched.
    for (int r = 1; r <= kShowEntryAnimals; ++r)
        QCOMPARE(Row(r).join(QString()), QString());
    QCOMPARE(grid.Row(), 1);
    QCOMPARE(grid.GetTextMatrix(0, 1), QStringLiteral("Kennzeichen"));
    QCOMPARE(pForm->findChild<QLineEdit*>(QStringLiteral("1027"))->text(), QStringLiteral("Rex"));
    QCOMPARE(pAm->text(), QStringLiteral("14.11.2026"));

    // The next Rex goes into row 1.
    emit m_pOverview->AnimalPicked(m_pOverview->Animals().at(0));
    // The Rex's mark joins its right and left tattoos with two blanks, as the Alaska marks do.
    QCOMPARE(grid.GetTextMatrix(1, 1), QStringLiteral("R7  15"));
}

void TestAnmeldeBogen::ShowingAgainKeepsTheForm()
{
    // After TakeAnimal the colour field holds "schwarz", so the "-gold" typed below is appended to
    // it.
    m_pForm->TakeAnimal(m_picks[0]);
    Grid().SetTextMatrix(1, 3, QStringLiteral("2"));
    Type("1014", QStringLiteral("Kreisschau"));
    Type("1061", QStringLiteral("3"));
    Type("1062", QStringLiteral("2,50"));
    Type("1030", QStringLiteral("-gold"));
    Control<QLineEdit>("1027")->setText(QStringLiteral("getippt"));
    // Two refreshes in a row must keep the grid, the current row, the typed fields and the
    // computed sum of 3 × 2,50 = 7,50.
    m_pForm->RefreshView();
    m_pForm->RefreshView();

    QCOMPARE(Row(1), (QStringList{m_picks[0].SexText(), QStringLiteral("K12  ") + m_picks[0].links, "", "2", ""}));
    QCOMPARE(Grid().Row(), 2);
    QCOMPARE(Control<QLineEdit>("1014")->text(), QStringLiteral("Kreisschau"));
    QCOMPARE(Control<QLineEdit>("1030")->text(), QStringLiteral("schwarz-gold"));
    QCOMPARE(Control<QLineEdit>("1063")->text(), QStringLiteral("7,50"));
    // "Rasse:" follows the overview each time the form is shown.
    QCOMPARE(Control<QLineEdit>("1027")->text(), QStringLiteral("Alaska"));
    QStringList headings;
    for (int c = 0; c < kShowEntryColumns; ++c)
        headings << Grid().GetTextMatrix(0, c);
    // The headings are written again on refresh, and the price heading in column 4 is bold.
    QCOMPARE(headings, (QStringList{"1,0 / 0,1", "Kennzeichen", "Eigene Z. (j/n)", "ZG (1/2/3)", "Verkaufspreis"}));
    QVERIFY(Grid().CellFontBold(0, 4));
}

// The sums follow each key, the price read as typed with its comma.
void TestAnmeldeBogen::FeesAsTyped()
{
    // 3 × 2,50 gives 7,50 in both the row sum and the total after the last key, with no need to
    // leave the field.
    Type("1061", QStringLiteral("3"));
    Type("1062", QStringLiteral("2,50"));
    QCOMPARE(Control<QLineEdit>("1063")->text(), QStringLiteral("7,50"));
    QCOMPARE(Control<QLineEdit>("1064")->text(), QStringLiteral("7,50"));
    // The count of 4 is not applied to this row, so "1.2" gives 1,20, and the total becomes 7,50 +
    // 1,20 = 8,70.
    Type("1072", QStringLiteral("1.2"));
    Type("1071", QStringLiteral("4"));
    QCOMPARE(Control<QLineEdit>("1073")->text(), QStringLiteral("1,20"));
    QCOMPARE(Control<QLineEdit>("1064")->text(), QStringLiteral("8,70"));

    // Leaving the price writes it with two decimals; the sums stay.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(Control<QLineEdit>("1062"), &out);
    QCOMPARE(Control<QLineEdit>("1062")->text(), QStringLiteral("2,50"));
    QCOMPARE(Control<QLineEdit>("1063")->text(), QStringLiteral("7,50"));
    QApplication::sendEvent(Control<QLineEdit>("1072"), &out);
    QCOMPARE(Control<QLineEdit>("1072")->text(), QStringLiteral("1,20"));

    // Letters never reach a count; an emptied count empties its sum.
    Type("1065", QStringLiteral("a1"));
    QCOMPARE(Control<QLineEdit>("1065")->text(), QStringLiteral("1"));
    QTest::keyClick(Control<QLineEdit>("1061"), Qt::Key_Backspace);
    QCOMPARE(Control<QLineEdit>("1063")->text(), QString());
    QCOMPARE(Control<QLineEdit>("1064")->text(), QStringLiteral("1,20"));
    QCOMPARE(m_pMessages->shown, QStringList());
}

void TestAnmeldeBogen::UnreadablePriceIsNotPrinted()
{
    Type("1068", QStringLiteral("2"));
    // An unreadable price gets no sum. Leaving the field shows one message and keeps the text as
    // typed.
    Type("1069", QStringLiteral("1,5,0"));
    QCOMPARE(Control<QLineEdit>("1070")->text(), QString());
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(Control<QLineEdit>("1069"), &out);
    QCOMPARE(m_pMessages->shown.size(), 1);
    QCOMPARE(Control<QLineEdit>("1069")->text(), QStringLiteral("1,5,0"));

    CTestReportUi ui;
    // Printing shows a second message naming the row and opens no report dialog, so the unreadable
    // price never reaches paper.
    m_pForm->OnPrint();
    QCOMPARE(ui.nDialogs, 0);
    QCOMPARE(m_pMessages->shown.size(), 2);
    QVERIFY2(m_pMessages->shown.at(1).contains(QString::fromUtf8("Zuschlag für Zuchtgruppe")),
             qPrintable(m_pMessages->shown.at(1)));
}

void TestAnmeldeBogen::RefusedPriceKeepsTheFocus_data()
{
    QTest::addColumn<QByteArray>("preisId");
    QTest::addColumn<QByteArray>("sumId");
    QTest::addColumn<bool>("bMouse");   // left by a click into another field, else by Tab

    QTest::newRow("per animal, Tab") << QByteArray("1062") << QByteArray("1063") << false;
    QTest::newRow("per animal, click") << QByteArray("1066") << QByteArray("1067") << true;
    QTest::newRow("flat, Tab") << QByteArray("1078") << QByteArray("1079") << false;
}

// The keys after the message go on in the refused price, and the corrected price
// counts in the total.
void TestAnmeldeBogen::RefusedPriceKeepsTheFocus()
{
    QFETCH(QByteArray, preisId);
    QFETCH(QByteArray, sumId);
    QFETCH(bool, bMouse);

    ShowForm();
    m_pForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_pForm.get()));
    // Counts are typed into three rows, so that a price in any of the tested rows would produce a
    // sum.
    for (const char* count : {"1061", "1065", "1077"})
        Type(count, QStringLiteral("2"));
    auto* pPreis = Control<QLineEdit>(preisId.constData());
    pPreis->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(pPreis->hasFocus());
    // Leaving the price by Tab, or by a focus change as a click would cause, shows one message,
    // and focus comes back to the price. QTRY waits because the focus may return only after
    // pending events have been processed.
    QTest::keyClicks(pPreis, QStringLiteral("12,5,3"));
    if (bMouse)
        Control<QLineEdit>("1029")->setFocus(Qt::MouseFocusReason);
    else
        QTest::keyClick(pPreis, Qt::Key_Tab);
    QCOMPARE(m_pMessages->shown.size(), 1);
    QTRY_VERIFY(pPreis->hasFocus());
    QCOMPARE(pPreis->text(), QStringLiteral("12,5,3"));

    // Two Backspaces at the end turn "12,5,3" into "12,5". Tab then writes "12,50" without another
    // message.
    QTest::keyClick(pPreis, Qt::Key_End);
    QTest::keyClick(pPreis, Qt::Key_Backspace);
    QTest::keyClick(pPreis, Qt::Key_Backspace);
    QTest::keyClick(pPreis, Qt::Key_Tab);
    QCOMPARE(m_pMessages->shown.size(), 1);
    QCOMPARE(pPreis->text(), QStringLiteral("12,50"));
    // No key reached the field the click went to. Only this row has a price, so the total equals
    // its sum.
    QCOMPARE(Control<QLineEdit>("1029")->text(), QString());
    QCOMPARE(Control<QLineEdit>("1064")->text(), Control<QLineEdit>(sumId.constData())->text());
    QVERIFY(!Control<QLineEdit>("1064")->text().isEmpty());
}

// A total of eleven characters and a price written longer than six are shown and
// printed whole; the limits hold for typing only.
void TestAnmeldeBogen::LongTotalShownAndPrintedWhole()
{
    // 10 × 999999,00 = 9999990,00, and 1 × 99,05 added gives 10000089,05, which is eleven
    // characters long.
    Type("1061", QStringLiteral("10"));
    Type("1062", QStringLiteral("999999"));
    Type("1065", QStringLiteral("1"));
    Type("1066", QStringLiteral("99,05"));
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(Control<QLineEdit>("1062"), &out);
    QCOMPARE(Control<QLineEdit>("1062")->text(), QStringLiteral("999999,00"));
    QCOMPARE(Control<QLineEdit>("1063")->text(), QStringLiteral("9999990,00"));
    QCOMPARE(Control<QLineEdit>("1064")->text(), QStringLiteral("10000089,05"));

    CTestReportUi ui;
    m_pForm->OnPrint();
    QCOMPARE(m_pMessages->shown, QStringList());
    QCOMPARE(ui.nPreviews, 1);
    QStringList texts;
    // The page texts are trimmed, then each amount has to appear whole with its euro sign.
    for (const QString& text : ui.preview.Pages().at(0).Texts())
        texts << text.trimmed();
    for (const char* expected : {"999999,00 €", "9999990,00 €", "10000089,05 €"})
        QVERIFY2(texts.contains(QString::fromUtf8(expected)), qPrintable(texts.join(" | ")));
}

void TestAnmeldeBogen::PrintedFromTheScreen_data()
{
    QTest::addColumn<bool>("bLastschrift");
    QTest::newRow("Lastschrift") << true;
    QTest::newRow("no Lastschrift") << false;
}

void TestAnmeldeBogen::PrintedFromTheScreen()
{
    QFETCH(bool, bLastschrift);

    // All twelve animals are taken from the screen, and a price is set in row 3, which print keeps
    // as "35.00" without reformatting.
    for (int i = 0; i < kShowEntryAnimals; ++i)
        m_pForm->TakeAnimal(m_picks[i]);
    Grid().SetTextMatrix(3, 4, QStringLiteral("35.00"));
    Type("1029", QStringLiteral("Meier, Hans"));
    Type("1061", QStringLiteral("12"));
    // 12 × 2,5 gives 30,00. With the 10 typed into the next field, 40,00 is looked for in the
    // print.
    Type("1062", QStringLiteral("2,5"));
    Type("1081", QStringLiteral("10"));
    auto* pLastschrift = Control<QCheckBox>("1140");
    // The box is checked first so the bank fields are enabled for typing. It is then set to the
    // tested value, and unchecking it disables the fields and drops the bank details from the
    // print.
    pLastschrift->setChecked(true);
    QVERIFY(Control<QLineEdit>("1028")->isEnabled());
    Type("1028", QStringLiteral("9876543"));
    Type("1031", QStringLiteral("Kreissparkasse"));
    pLastschrift->setChecked(bLastschrift);
    QCOMPARE(Control<QLineEdit>("1028")->isEnabled(), bLastschrift);

    CTestReportUi ui;
    m_pForm->OnPrint();
    QCOMPARE(m_pMessages->shown, QStringList());
    QCOMPARE(ui.nPreviews, 1);
    const QList<QStringList> rows = ui.preview.TableRows();
    QCOMPARE(rows.size(), kShowEntryAnimals);
    for (int i = 0; i < kShowEntryAnimals; ++i)
        QCOMPARE(rows.at(i).value(1), QStringLiteral("K12  ") + m_picks[i].links);
    QCOMPARE(rows.at(2).value(4), QStringLiteral("35.00"));
    const QStringList texts = ui.preview.Pages().at(0).Texts();
    const QString all = texts.join(QStringLiteral(" | "));
    for (const QString& expected : {QStringLiteral("Meier, Hans"), QStringLiteral("30,00"), QStringLiteral("40,00"),
                                    QStringLiteral("Alaska")})
        QVERIFY2(all.contains(expected), qPrintable(expected + " missing in: " + all));
    QCOMPARE(all.contains(QStringLiteral("9876543")), bLastschrift);
    QCOMPARE(all.contains(QStringLiteral("Kreissparkasse")), bLastschrift);
}

// QTEST_MAIN creates the application and runs every slot. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestAnmeldeBogen)
#include "TestAnmeldeBogen.moc"

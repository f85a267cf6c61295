/*
 * Tests the income and expense ledger at three levels. Data tables check the text helpers
 * FormatAmount, ParseAmount and FormatBalance. CLedgerStore is tested directly on the test
 * database's Bilanz table: the period includes both ends, date plus description identify an entry,
 * and failures throw CDbError. The CEinausgaben screen is driven through its line edits, date
 * pickers, list and profit label, while CTestMessages records every message shown and supplies
 * answers to questions. init builds a fresh database, message recorder and refreshed screen for
 * each test. The print tests render through CTestReportUi as a preview or as a PDF that pdftotext
 * reads back.
 */
#include "ReportTestUi.h"
#include "TestSupport.h"

#include "kit/VidovuzevDoc.h"
#include "db/Database.h"
#include "records/Einausgaben.h"
#include "store/AmountText.h"
#include "store/LedgerStore.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>
#include <optional>

// QTest::addColumn needs a registered metatype, so std::optional<double> can only be a data column
// after this declaration.
Q_DECLARE_METATYPE(std::optional<double>)

class TestLedger : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void FormatAmountTable_data();
    void FormatAmountTable();
    void ParseAmountTable_data();
    void ParseAmountTable();
    void FormatBalanceTable_data();
    void FormatBalanceTable();

    void PeriodIncludesBothEnds();
    void SameDateAndDescriptionIsOneEntry();
    void StoreFailures_data();
    void StoreFailures();

    void ScreenLoadsYearAndPeriod();
    void AmountFieldsFormattedOnLeaving();
    void AddedChangedAndDeleted();
    void AddRefusedKeepsInput_data();
    void AddRefusedKeepsInput();
    void FailedInsertKeepsInput();
    void FailedQueryShowsNoBalance();
    void LeavingAsksForTypedEntry();

    void PrintHoldsEveryEntryAndBalance();
    void EmptyPeriodPrintsHeading();

private:
    void Add(const QString& datum, const QString& vorgang, double einnahme, double ausgabe);
    void Type(const QString& datum, const QString& vorgang, const QString& einnahme, const QString& ausgabe);
    void SetPeriod(const QDate& von, const QDate& bis);
    QList<QStringList> ListRows() const;

    std::unique_ptr<CTestDb> m_pDb;
    std::unique_ptr<CTestMessages> m_pMessages;
    std::unique_ptr<CEinausgaben> m_pScreen;
};

void TestLedger::init()
{
    m_pDb = std::make_unique<CTestDb>();
    m_pMessages = std::make_unique<CTestMessages>();
    // The screen works on the document of the test database, and RefreshView loads its period and
    // list before any test touches it.
    m_pScreen = std::make_unique<CEinausgaben>(&m_pDb->Doc());
    m_pScreen->RefreshView();
}

void TestLedger::cleanup()
{
    // The screen points into the database's document, so it goes first.
    m_pScreen.reset();
    m_pMessages.reset();
    m_pDb.reset();
}

void TestLedger::Add(const QString& datum, const QString& vorgang, double einnahme, double ausgabe)
{
    // Writes straight into the table, bypassing the store and the screen, with dates as ISO text;
    // a screen sees these rows only after it reloads.
    m_pDb->Exec(QStringLiteral("INSERT INTO Bilanz (datum, vorgang, einnahme, ausgabe) VALUES (?, ?, ?, ?)"),
                {datum, vorgang, einnahme, ausgabe});
}

void TestLedger::Type(const QString& datum, const QString& vorgang, const QString& einnahme, const QString& ausgabe)
{
    // Only sets the texts: no field loses focus, so nothing is reformatted and OnAdd has to parse
    // the raw input.
    m_pScreen->m_pDatum->setText(datum);
    m_pScreen->m_pVorgang->setText(vorgang);
    m_pScreen->m_pEinnahme->setText(einnahme);
    m_pScreen->m_pAusgabe->setText(ausgabe);
}

void TestLedger::SetPeriod(const QDate& von, const QDate& bis)
{
    // Each setDate on the pickers reloads the list at once, as ScreenLoadsYearAndPeriod shows.
    m_pScreen->m_pVon->setDate(von);
    m_pScreen->m_pBis->setDate(bis);
}

QList<QStringList> TestLedger::ListRows() const
{
    QList<QStringList> rows;
    for (int i = 0; i < m_pScreen->m_pList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* pItem = m_pScreen->m_pList->topLevelItem(i);
        // The four columns are date, description, income and expense as displayed.
        rows << QStringList{pItem->text(0), pItem->text(1), pItem->text(2), pItem->text(3)};
    }
    return rows;
}

void TestLedger::FormatAmountTable_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // Amounts always have two decimals, a comma and no thousands separator. Rounding goes to the
    // cent, so 0.005 gives "0,01", and -0.001 gives "0,00" without a minus sign.
    QTest::newRow("one decimal") << 12.5 << "12,50";
    QTest::newRow("whole") << 3.0 << "3,00";
    QTest::newRow("zero") << 0.0 << "0,00";
    QTest::newRow("thousands") << 1234.5 << "1234,50";
    QTest::newRow("rounded up") << 0.005 << "0,01";
    QTest::newRow("tiny below zero") << -0.001 << "0,00";
    QTest::newRow("negative") << -12.5 << "-12,50";
}

void TestLedger::FormatAmountTable()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(FormatAmount(value), text);
}

void TestLedger::ParseAmountTable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<double>>("value");
    // A point followed by exactly three digits groups thousands ("1.234,5" is 1234.5), except
    // after a leading nought, where it is a decimal point ("0.500" is 0.5). Other points are
    // decimals, blank text is 0, and results are rounded to the cent: "12,345" gives 12.35 and
    // "0.125" gives 0.13.
    QTest::newRow("German thousands") << "1.234,50" << std::optional<double>(1234.5);
    QTest::newRow("German, one decimal") << "1.234,5" << std::optional<double>(1234.5);
    QTest::newRow("decimal comma") << "12,5" << std::optional<double>(12.5);
    QTest::newRow("decimal point") << "12.50" << std::optional<double>(12.5);
    QTest::newRow("whole") << "3" << std::optional<double>(3.0);
    QTest::newRow("point after a nought") << "0.500" << std::optional<double>(0.5);
    QTest::newRow("point after a nought, to the cent") << "0.125" << std::optional<double>(0.13);
    QTest::newRow("point after two noughts") << "00.750" << std::optional<double>(0.75);
    QTest::newRow("blanks around") << " 7,25 " << std::optional<double>(7.25);
    QTest::newRow("empty is nothing") << "" << std::optional<double>(0.0);
    QTest::newRow("blank is nothing") << "   " << std::optional<double>(0.0);
    QTest::newRow("to the cent") << "12,345" << std::optional<double>(12.35);
    QTest::newRow("words") << "zwölf" << std::optional<double>();
    QTest::newRow("trailing unit") << QString::fromUtf8("12 €") << std::optional<double>();
    // Two commas, uneven groups or a point after a group all give no value, as do words or a unit
    // sign.
    QTest::newRow("two commas") << "1,2,3" << std::optional<double>();
    QTest::newRow("bad grouping") << "1.23.4" << std::optional<double>();
    QTest::newRow("grouping with point decimals") << "1.234.5" << std::optional<double>();
}

void TestLedger::ParseAmountTable()
{
    QFETCH(QString, text);
    QFETCH(std::optional<double>, value);
    const std::optional<double> parsed = ParseAmount(text);
    // The presence of a value is compared first, so *parsed is only read when a value is expected;
    // QCOMPARE on doubles allows for rounding error.
    QCOMPARE(parsed.has_value(), value.has_value());
    if (value)
        QCOMPARE(*parsed, *value);
}

void TestLedger::FormatBalanceTable_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // A balance above zero gets a "+" sign. Sums that drift by 1e-12 on either side of zero show
    // as plain "0,00".
    QTest::newRow("gain") << 40.44 << "+40,44";
    QTest::newRow("loss") << -3.0 << "-3,00";
    QTest::newRow("even") << 0.0 << "0,00";
    QTest::newRow("sum drift above zero") << 1e-12 << "0,00";
    QTest::newRow("sum drift below zero") << -1e-12 << "0,00";
}

void TestLedger::FormatBalanceTable()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(FormatBalance(value), text);
}

void TestLedger::PeriodIncludesBothEnds()
{
    // The rows are inserted out of date order and with neighbours one day outside the period, so
    // the result shows both inclusive ends and the sorting by date.
    Add(QStringLiteral("2023-12-31"), QStringLiteral("vorher"), 1000, 0);
    Add(QStringLiteral("2024-12-31"), QStringLiteral("letzter Tag"), 0, 0.3);
    Add(QStringLiteral("2024-01-01"), QStringLiteral("erster Tag"), 0.1, 0);
    Add(QStringLiteral("2024-06-15"), QStringLiteral("Mitte"), 0.2, 5);
    Add(QStringLiteral("2025-01-01"), QStringLiteral("danach"), 0, 1000);
    const CLedgerStore ledger(m_pDb->Db());
    const QVector<CLedgerEntry> entries = ledger.Entries(QDate(2024, 1, 1), QDate(2024, 12, 31));
    QStringList names;
    for (const CLedgerEntry& e : entries)
        names << e.vorgang;
    QCOMPARE(names, (QStringList{"erster Tag", "Mitte", "letzter Tag"}));
    // Income minus expense inside the period: 0.1 + 0.2 - 0.3 - 5 = -5.0. An empty period gives 0.
    QCOMPARE(ledger.Balance(QDate(2024, 1, 1), QDate(2024, 12, 31)), -5.0);
    QCOMPARE(ledger.Balance(QDate(2030, 1, 1), QDate(2030, 12, 31)), 0.0);
}

void TestLedger::SameDateAndDescriptionIsOneEntry()
{
    CLedgerStore ledger(m_pDb->Db());
    const QDate day(2024, 3, 1);
    // The quotes and the apostrophe are part of the key, which lets the test catch any quoting
    // fault in the store's queries.
    const QString vorgang = QString::fromUtf8("Kauf \"Heu\" für's Jahr");
    // Save returns false when it inserts a new row and true when it overwrites the row with the
    // same date and description; the count of 2 and the new expense of 13.25 below confirm this.
    QVERIFY(!ledger.Save({day, vorgang, 0, 12.5}));
    QVERIFY(!ledger.Save({day, QStringLiteral("Stroh"), 0, 4}));
    QVERIFY(ledger.Save({day, vorgang, 1, 13.25}));
    QCOMPARE(m_pDb->Count(QStringLiteral("Bilanz")), 2);
    QCOMPARE(m_pDb->Scalar(QStringLiteral("SELECT ausgabe FROM Bilanz WHERE vorgang=?"), {vorgang}).toDouble(), 13.25);
    // Delete returns the number of rows removed and leaves the other entry of the same day
    // untouched.
    QCOMPARE(ledger.Delete(day, vorgang), 1);
    QCOMPARE(ledger.Entries(day, day).size(), 1);
    QCOMPARE(ledger.Entries(day, day).at(0).vorgang, QStringLiteral("Stroh"));
}

void TestLedger::StoreFailures_data()
{
    QTest::addColumn<QString>("call");
    for (const char* call : {"Entries", "Balance", "Save", "Delete"})
        QTest::newRow(call) << QString::fromLatin1(call);
}

void TestLedger::StoreFailures()
{
    QFETCH(QString, call);
    // With the table dropped, every store call must throw a CDbError that names the missing table.
    // If a call does not throw, error stays empty and the check fails.
    m_pDb->Exec(QStringLiteral("DROP TABLE Bilanz"));
    CLedgerStore ledger(m_pDb->Db());
    const QDate day(2024, 3, 1);
    QString error;
    try {
        if (call == QLatin1String("Entries"))
            ledger.Entries(day, day);
        else if (call == QLatin1String("Balance"))
            ledger.Balance(day, day);
        else if (call == QLatin1String("Save"))
            ledger.Save({day, QStringLiteral("Heu"), 1, 0});
        else
            ledger.Delete(day, QStringLiteral("Heu"));
    } catch (const CDbError& e) {
        error = e.Text();
    }
    QVERIFY2(error.contains(QStringLiteral("fehlt in der Datenbank")), qPrintable(error));
}

void TestLedger::ScreenLoadsYearAndPeriod()
{
    // RefreshView sets the period to the current calendar year, so the rows are dated relative to
    // today's year.
    const int year = QDate::currentDate().year();
    Add(QDate(year, 1, 1).toString(Qt::ISODate), QStringLiteral("Futter"), 0, 20);
    Add(QDate(year, 12, 31).toString(Qt::ISODate), QStringLiteral("Verkauf"), 60.5, 0);
    Add(QDate(year - 1, 12, 31).toString(Qt::ISODate), QStringLiteral("Vorjahr"), 0, 0);
    m_pScreen->RefreshView();
    QCOMPARE(m_pScreen->m_pVon->date(), QDate(year, 1, 1));
    QCOMPARE(m_pScreen->m_pBis->date(), QDate(year, 12, 31));
    QCOMPARE(ListRows(), (QList<QStringList>{{QDate(year, 1, 1).toString("dd.MM.yyyy"), "Futter", "", "20,00"},
                                             {QDate(year, 12, 31).toString("dd.MM.yyyy"), "Verkauf", "60,50", ""}}));
    // 60.50 income minus 20.00 expense gives "+40,50"; last year's entry lies outside the period.
    QCOMPARE(m_pScreen->m_pGewinn->text(), QStringLiteral("+40,50"));

    // Either picker reloads at once; an entry with both amounts zero has two empty cells.
    m_pScreen->m_pVon->setDate(QDate(year - 1, 12, 31));
    QCOMPARE(ListRows().size(), 3);
    // An entry whose amounts are both zero shows empty cells, not "0,00".
    QCOMPARE(ListRows().at(0), (QStringList{QDate(year - 1, 12, 31).toString("dd.MM.yyyy"), "Vorjahr", "", ""}));
    m_pScreen->m_pBis->setDate(QDate(year - 1, 12, 31));
    QCOMPARE(ListRows().size(), 1);
    // An even balance has no sign.
    QCOMPARE(m_pScreen->m_pGewinn->text(), QStringLiteral("0,00"));
}

void TestLedger::AmountFieldsFormattedOnLeaving()
{
    Type(QStringLiteral("3.4.24"), QString(), QStringLiteral("12,5"), QString());
    // The focus-loss handlers are called directly, since no widget has focus in the test. An empty
    // expense becomes "0,00".
    m_pScreen->OnDateKillFocus();
    m_pScreen->OnIncomeKillFocus();
    m_pScreen->OnExpenseKillFocus();
    QCOMPARE(m_pScreen->m_pDatum->text(), QStringLiteral("03.04.2024"));
    QCOMPARE(m_pScreen->m_pEinnahme->text(), QStringLiteral("12,50"));
    QCOMPARE(m_pScreen->m_pAusgabe->text(), QStringLiteral("0,00"));
    // What is no amount stays as typed, for the breeder to mend.
    m_pScreen->m_pEinnahme->setText(QStringLiteral("12,5x"));
    m_pScreen->OnIncomeKillFocus();
    QCOMPARE(m_pScreen->m_pEinnahme->text(), QStringLiteral("12,5x"));
}

void TestLedger::AddedChangedAndDeleted()
{
    SetPeriod(QDate(2024, 1, 1), QDate(2024, 12, 31));
    Type(QStringLiteral("01.01.2024"), QStringLiteral("Ausstellung"), QStringLiteral("1.234,50"), QString());
    // OnAdd returns true when the entry was saved. "1.234,50" is parsed with thousands grouping
    // into 1234.5.
    QVERIFY(m_pScreen->OnAdd());
    Type(QStringLiteral("31.12.2024"), QString::fromUtf8("Käfig \"groß\""), QString(), QStringLiteral("99.90"));
    QVERIFY(m_pScreen->OnAdd());
    QCOMPARE(m_pScreen->m_pVorgang->text(), QString()); // saved: the fields are empty again
    QCOMPARE(m_pDb->Scalar(QStringLiteral("SELECT einnahme FROM Bilanz WHERE vorgang='Ausstellung'")).toDouble(), 1234.5);
    QCOMPARE(ListRows(), (QList<QStringList>{{"01.01.2024", "Ausstellung", "1234,50", ""},
                                             {"31.12.2024", QString::fromUtf8("Käfig \"groß\""), "", "99,90"}}));
    // 1234.50 income minus 99.90 expense gives +1134,60.
    QCOMPARE(m_pScreen->m_pGewinn->text(), QStringLiteral("+1134,60"));

    // Choosing a row puts it into the fields; saving it again changes its amounts only.
    m_pScreen->m_pList->setCurrentItem(m_pScreen->m_pList->topLevelItem(1));
    QCOMPARE(m_pScreen->m_pVorgang->text(), QString::fromUtf8("Käfig \"groß\""));
    QCOMPARE(m_pScreen->m_pAusgabe->text(), QStringLiteral("99,90"));
    // "1.500" is read as 1500 through thousands grouping. Since date and description are
    // unchanged, the save overwrites the row, and the profit becomes 1234.50 - 1500 = -265,50.
    m_pScreen->m_pAusgabe->setText(QStringLiteral("1.500"));
    QVERIFY(m_pScreen->OnAdd());
    QCOMPARE(m_pDb->Count(QStringLiteral("Bilanz")), 2);
    QCOMPARE(m_pScreen->m_pGewinn->text(), QStringLiteral("-265,50"));

    // Deleting asks first; No keeps the entry.
    m_pScreen->m_pList->setCurrentItem(m_pScreen->m_pList->topLevelItem(0));
    // The answer 0 declines the deletion question, so the row stays and only the question is
    // recorded.
    m_pMessages->answers = {0};
    m_pScreen->OnDelete();
    QCOMPARE(m_pDb->Count(QStringLiteral("Bilanz")), 2);
    QCOMPARE(m_pMessages->shown,
             QStringList{QString::fromUtf8("Möchten Sie den Eintrag \"Ausstellung\" vom 01.01.2024 wirklich löschen?")});
    // The row is chosen again before the second attempt; the answer 1 confirms the deletion.
    m_pScreen->m_pList->setCurrentItem(m_pScreen->m_pList->topLevelItem(0));
    m_pMessages->answers = {1};
    m_pScreen->OnDelete();
    QCOMPARE(ListRows(), (QList<QStringList>{{"31.12.2024", QString::fromUtf8("Käfig \"groß\""), "", "1500,00"}}));
    QCOMPARE(m_pScreen->m_pGewinn->text(), QStringLiteral("-1500,00"));
}

void TestLedger::AddRefusedKeepsInput_data()
{
    QTest::addColumn<QString>("datum");
    QTest::addColumn<QString>("vorgang");
    QTest::addColumn<QString>("einnahme");
    QTest::addColumn<QString>("message");
    // Each row pairs one refused input with the only message expected. Afterwards nothing is
    // stored and all three fields keep what was typed.
    QTest::newRow("no date") << "" << "Heu" << "1" << "Bitte geben Sie das Datum ein!";
    QTest::newRow("short date") << "1.2.24" << "Heu" << "1" << "Bitte geben Sie das Datum ein!";
    QTest::newRow("ten characters, no date") << "31.02.2024" << "Heu" << "1" << NoDateMessage("31.02.2024");
    QTest::newRow("month 13") << "1.13.24" << "Heu" << "1" << NoDateMessage("1.13.24");
    QTest::newRow("no description") << "01.02.2024" << "" << "1" << "Bitte geben Sie eine Vorgangs-Beschreibung ein!";
    QTest::newRow("no amount") << "01.02.2024" << "Heu" << "1,2,3"
                               << "Bitte geben Sie die Einnahme als Betrag ein, z. B. 12,50 oder 1.234,50.";
}

void TestLedger::AddRefusedKeepsInput()
{
    QFETCH(QString, datum);
    QFETCH(QString, vorgang);
    QFETCH(QString, einnahme);
    QFETCH(QString, message);
    Type(datum, vorgang, einnahme, QString());
    QVERIFY(!m_pScreen->OnAdd());
    QCOMPARE(m_pMessages->shown, QStringList{message});
    QCOMPARE(m_pDb->Count(QStringLiteral("Bilanz")), 0);
    QCOMPARE(m_pScreen->m_pEinnahme->text(), einnahme);
    QCOMPARE(m_pScreen->m_pVorgang->text(), vorgang);
    QCOMPARE(m_pScreen->m_pDatum->text(), datum);
}

void TestLedger::FailedInsertKeepsInput()
{
    // The trigger makes every insert fail with the text 'voll', so the failure comes from the
    // database itself.
    m_pDb->Exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Bilanz BEGIN SELECT RAISE(ABORT, 'voll'); END"));
    Type(QStringLiteral("01.02.2024"), QStringLiteral("Heu"), QString(), QStringLiteral("8,00"));
    QVERIFY(!m_pScreen->OnAdd());
    QCOMPARE(m_pMessages->shown.size(), 1);
    // The message shown carries the database's error text, and the typed fields stay so the entry
    // can be tried again.
    QVERIFY2(m_pMessages->shown[0].contains(QStringLiteral("voll")), qPrintable(m_pMessages->shown[0]));
    QCOMPARE(m_pScreen->m_pDatum->text(), QStringLiteral("01.02.2024"));
    QCOMPARE(m_pScreen->m_pVorgang->text(), QStringLiteral("Heu"));
    QCOMPARE(m_pScreen->m_pAusgabe->text(), QStringLiteral("8,00"));
}

void TestLedger::FailedQueryShowsNoBalance()
{
    m_pDb->Exec(QStringLiteral("DROP TABLE Bilanz"));
    // A failed read shows exactly one message, leaves the profit label empty and shows no rows
    // rather than an old or zero balance.
    m_pScreen->RefreshView();
    QCOMPARE(m_pMessages->shown.size(), 1);
    QVERIFY2(m_pMessages->shown[0].startsWith(QStringLiteral("Die Einnahmen und Ausgaben konnten nicht gelesen werden")),
             qPrintable(m_pMessages->shown[0]));
    QCOMPARE(m_pScreen->m_pGewinn->text(), QString());
    QCOMPARE(m_pScreen->m_pList->topLevelItemCount(), 0);
}

void TestLedger::LeavingAsksForTypedEntry()
{
    SetPeriod(QDate(2024, 1, 1), QDate(2024, 12, 31));
    Add(QStringLiteral("2024-02-01"), QStringLiteral("Heu"), 0, 0);
    // The row was added behind the screen's back, so the period handler reloads the list.
    m_pScreen->OnPeriodChanged();
    // A chosen row is shown, not typed, even after its empty amounts were formatted.
    m_pScreen->m_pList->setCurrentItem(m_pScreen->m_pList->topLevelItem(0));
    m_pScreen->OnIncomeKillFocus();
    // The chosen row was only shown and formatted, not edited, so leaving asks nothing and
    // succeeds.
    QVERIFY(m_pScreen->ConfirmLeave());
    QCOMPARE(m_pMessages->shown, QStringList());

    m_pScreen->m_pAusgabe->setText(QStringLiteral("7,5"));
    // After a change, leaving asks whether to save; the answer 1 saves the row, and its expense
    // becomes 7.5.
    m_pMessages->answers = {1};
    QVERIFY(m_pScreen->ConfirmLeave());
    QCOMPARE(m_pDb->Scalar(QStringLiteral("SELECT ausgabe FROM Bilanz")).toDouble(), 7.5);

    Type(QStringLiteral("02.02.2024"), QStringLiteral("Stroh"), QString(), QStringLiteral("3"));
    m_pMessages->answers = {0};
    // The answer 0 discards a new typed entry. Leaving still succeeds, the fields are emptied, and
    // the table keeps its single row.
    QVERIFY(m_pScreen->ConfirmLeave());
    QCOMPARE(m_pScreen->m_pVorgang->text(), QString());
    QCOMPARE(m_pDb->Count(QStringLiteral("Bilanz")), 1);
}

void TestLedger::PrintHoldsEveryEntryAndBalance()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils are not installed");
    // The project file supplies the print layout for this report.
    QVERIFY(m_pDb->CopyProject(QStringLiteral("gewinnverlust.lst")));
    Add(QStringLiteral("2024-01-01"), QString::fromUtf8("Kauf von Näpfen"), 0, 57.9);
    Add(QStringLiteral("2024-05-12"), QStringLiteral("Verkauf Jungtiere"), 45.6, 0);
    Add(QStringLiteral("2024-12-31"), QStringLiteral("Preisgeld"), 52.74, 0);
    Add(QStringLiteral("2025-01-01"), QStringLiteral("Nicht im Zeitraum"), 0, 1);
    SetPeriod(QDate(2024, 1, 1), QDate(2024, 12, 31));

    QTemporaryDir dir;
    CTestReportUi ui;
    ui.output = EReportOutput::Pdf;
    ui.strFile = dir.filePath(QStringLiteral("bilanz.pdf"));
    m_pScreen->OnPrint();
    const QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), ui.strFile, QStringLiteral("-")});
    // Income 45.60 + 52.74 minus expense 57.90 gives the printed +40,44; the 2025 entry lies
    // outside the period and must not appear.
    for (const QString& expected :
         {QStringLiteral("Zeitraum: 01.01.2024 bis 31.12.2024"), QStringLiteral("Gewinn/Verlust: +40,44"),
          QString::fromUtf8("Kauf von Näpfen"), QStringLiteral("57,90"), QStringLiteral("12.05.2024"),
          QStringLiteral("45,60"), QStringLiteral("31.12.2024"), QStringLiteral("Preisgeld"), QStringLiteral("52,74")})
        QVERIFY2(text.contains(expected), qPrintable(expected + " missing in:\n" + text));
    QVERIFY2(!text.contains(QStringLiteral("Nicht im Zeitraum")), qPrintable(text));
}

// An empty period still prints a page with the period and a "0,00" balance but no table rows; this
// check reads the preview, so it needs no pdftotext.
void TestLedger::EmptyPeriodPrintsHeading()
{
    QVERIFY(m_pDb->CopyProject(QStringLiteral("gewinnverlust.lst")));
    SetPeriod(QDate(2024, 1, 1), QDate(2024, 6, 30));
    CTestReportUi ui;
    m_pScreen->OnPrint();
    QCOMPARE(ui.nPreviews, 1);
    QCOMPARE(ui.preview.TableRows(), QList<QStringList>());
    const QStringList texts = ui.preview.Pages().at(0).Texts();
    QVERIFY2(texts.contains(QStringLiteral("Zeitraum: 01.01.2024 bis 30.06.2024")), qPrintable(texts.join(" | ")));
    QVERIFY2(texts.contains(QStringLiteral("Gewinn/Verlust: 0,00")), qPrintable(texts.join(" | ")));
}

QTEST_MAIN(TestLedger)
#include "TestLedger.moc"

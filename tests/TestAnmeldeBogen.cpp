// The show entry form: its fees, the print's values and the printed form.
#include "ReportTestUi.h"
#include "TestSupport.h"

#include "records/ShowEntryPrint.h"
#include "store/ShowEntry.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

std::array<CFeeInput, kFeeRows> FeeInput(const QStringList& anzahl, const QStringList& preis)
{
    std::array<CFeeInput, kFeeRows> rows;
    for (int i = 0; i < kFeeRows; ++i)
        rows[i] = {anzahl.value(i), preis.value(i)};
    return rows;
}

QStringList Sums(const CFees& fees)
{
    return QStringList(fees.gesamt.begin(), fees.gesamt.end());
}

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
    const QStringList anzahl{"12", "12", "1", "1", "1", "2", "1"};
    const QStringList preis{"2.50", "0.50", "5.00", "2.00", "4.50", "3.00", "10.00"};
    const CFees fees = ComputeFees(FeeInput(anzahl, preis));
    for (int i = 0; i < kFeeRows; ++i) {
        entry.anzahl[i] = anzahl[i];
        entry.preis[i] = preis[i];
        entry.gesamt[i] = fees.gesamt[i];
    }
    entry.total = fees.total;
    for (int i = 0; i < kShowEntryAnimals; ++i)
        entry.tiere[i] = {i % 2 ? QStringLiteral("0,1") : QStringLiteral("1,0"),
                          QStringLiteral("K12  %1").arg(101 + i), i < 6 ? QStringLiteral("j") : QStringLiteral("n"),
                          i < 4 ? QStringLiteral("1") : QString(), i == 11 ? QStringLiteral("40.00") : QString()};
    return entry;
}

} // namespace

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

private:
    std::unique_ptr<CTestDb> m_pDb;
    std::unique_ptr<CTestMessages> m_pMessages;
};

void TestAnmeldeBogen::init()
{
    m_pDb = std::make_unique<CTestDb>();
    QVERIFY(m_pDb->CopyProject(QStringLiteral("anmeldebogen.lst")));
    m_pMessages = std::make_unique<CTestMessages>();
}

void TestAnmeldeBogen::cleanup()
{
    m_pMessages.reset();
    m_pDb.reset();
}

void TestAnmeldeBogen::Fees_data()
{
    QTest::addColumn<QStringList>("anzahl");
    QTest::addColumn<QStringList>("preis");
    QTest::addColumn<QStringList>("gesamt");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QList<int>>("unreadable");

    const QStringList none(kFeeRows);
    QTest::newRow("3 x 2,50") << QStringList{"3"} << QStringList{"2,50"}
                              << QStringList{"7.50", "", "", "", "", "", ""} << "7.50" << QList<int>{};
    QTest::newRow("price as the field shows it") << QStringList{"", "", "3"} << QStringList{"", "", "2.50"}
                                                 << QStringList{"", "", "7.50", "", "", "", ""} << "7.50" << QList<int>{};
    QTest::newRow("count of a flat row not used") << QStringList{"", "", "", "3"} << QStringList{"", "", "", "2,50"}
                                                  << QStringList{"", "", "", "2.50", "", "", ""} << "2.50" << QList<int>{};
    QTest::newRow("empty count") << QStringList{} << QStringList{"2.50"} << none << "" << QList<int>{};
    QTest::newRow("count 0") << QStringList{"0", "0"} << QStringList{"2.50", "1"} << none << "" << QList<int>{};
    QTest::newRow("nothing typed") << QStringList{} << QStringList{} << none << "" << QList<int>{};
    QTest::newRow("total of all rows")
        << QStringList{"12", "12", "1", "1", "1", "2", "1"}
        << QStringList{"2.50", "0,5", "5", "2.00", "4,50", "3", "10"}
        << QStringList{"30.00", "6.00", "5.00", "2.00", "4.50", "3.00", "10.00"} << "60.50" << QList<int>{};
    QTest::newRow("cents add up exactly") << QStringList{"1", "1"} << QStringList{"0,10", "0,20", "", "0,05"}
                                          << QStringList{"0.10", "0.20", "", "0.05", "", "", ""} << "0.35"
                                          << QList<int>{};
    QTest::newRow("rounds to zero, never -0.00") << QStringList{"3", "", "", ""} << QStringList{"-0,001", "", "", "-0,004"}
                                                 << none << "" << QList<int>{};
    // Reading "12,5,3" as 12.5 or "2,5x" as 2.5 would print a fee the breeder never typed.
    QTest::newRow("unreadable prices left out") << QStringList{"2", "2", "", "", "", "", ""}
                                                << QStringList{"12,5,3", "1,50", "", "2,5x", "", "", "1"}
                                                << QStringList{"", "3.00", "", "", "", "", "1.00"} << "4.00"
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
    QCOMPARE(QList<int>(fees.unreadable.begin(), fees.unreadable.end()), unreadable);
}

void TestAnmeldeBogen::PrintValues_data()
{
    QTest::addColumn<bool>("bLastschrift");
    QTest::newRow("Lastschrift") << true;
    QTest::newRow("no Lastschrift") << false;
}

void TestAnmeldeBogen::PrintValues()
{
    QFETCH(bool, bLastschrift);

    const auto variables = ShowEntryVariables(FullForm(bLastschrift));
    QCOMPARE(Value(variables, "anzahl1"), QStringLiteral(" 12"));
    QCOMPARE(Value(variables, "preis7"), QStringLiteral(" 10.00"));
    QCOMPARE(Value(variables, "gesamt1"), QStringLiteral(" 30.00"));
    QCOMPARE(Value(variables, "total"), QStringLiteral("60.50"));
    QCOMPARE(Value(variables, QString::fromUtf8("straße")), QStringLiteral("Hauptstr. 1 "));
    QCOMPARE(Value(variables, "wohnort"), QStringLiteral("12345 Adorf"));
    QCOMPARE(Value(variables, "Rasse"), QStringLiteral("Alaska"));
    QCOMPARE(Value(variables, "infoaussteller"), QStringLiteral("Einlieferung Freitag ab 18 Uhr"));
    QCOMPARE(Value(variables, "lastschrifterlaubt"), bLastschrift ? QStringLiteral("1") : QStringLiteral("0"));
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
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils are not installed");

    QTemporaryDir dir;
    CTestReportUi ui;
    ui.output = EReportOutput::Pdf;
    ui.strFile = dir.filePath(QStringLiteral("anmeldebogen.pdf"));
    QWidget parent;
    PrintShowEntry(&parent, m_pDb->Doc(), FullForm(bLastschrift));
    QCOMPARE(m_pMessages->shown, QStringList());
    QVERIFY(QFile::exists(ui.strFile));
    QCOMPARE(ui.percents.size(), kShowEntryAnimals);
    QCOMPARE(ui.percents.last(), 100 * 11 / 12);

    // pdftotext gives the two blanks between the ears as one.
    const QString text = RunTool(QStringLiteral("pdftotext"), {ui.strFile, QStringLiteral("-")}).simplified();
    QVERIFY(RunTool(QStringLiteral("pdfinfo"), {ui.strFile}).contains(QRegularExpression("Pages:\\s+1\\n")));
    for (int i = 0; i < kShowEntryAnimals; ++i)
        QVERIFY2(text.contains(QStringLiteral("K12 %1").arg(101 + i)), qPrintable(QString::number(i) + ":\n" + text));
    for (const QString& expected :
         {QStringLiteral("Anmeldebogen"), QStringLiteral("Kreisschau"), QStringLiteral("Gasthaus Linde"),
          QStringLiteral("Meier, Hans"), QStringLiteral("Hauptstr. 1"), QStringLiteral("Alaska"),
          QStringLiteral("Tiere Kostenbeitrag"), QStringLiteral("30.00 €"), QStringLiteral("6.00 €"),
          QStringLiteral("10.00 €"), QStringLiteral("60.50 €"), QStringLiteral("40.00"),
          QStringLiteral("Einlieferung Freitag ab 18 Uhr"), QStringLiteral("Vidovuzev 5.7")})
        QVERIFY2(text.contains(expected), qPrintable(expected + " missing in:\n" + text));
    for (const QString& bank : {QStringLiteral("9876543"), QStringLiteral("50010060"), QStringLiteral("Kreissparkasse"),
                                QStringLiteral("Hans Meier")})
        QVERIFY2(text.contains(bank) == bLastschrift, qPrintable(bank + "\n" + text));
}

void TestAnmeldeBogen::EmptyRowsPrintEmpty()
{
    CShowEntry entry;
    entry.tiere[0] = {QStringLiteral("1,0"), QStringLiteral("K12  101"), QStringLiteral("j"), QStringLiteral("2"), QString()};
    entry.tiere[5] = {QStringLiteral("0,1"), QStringLiteral("K12  202"), QString(), QString(), QStringLiteral("25.00")};
    CTestReportUi ui;
    QWidget parent;
    PrintShowEntry(&parent, m_pDb->Doc(), entry);
    QCOMPARE(ui.nPreviews, 1);
    const QList<QStringList> rows = ui.preview.TableRows();
    QCOMPARE(rows.size(), kShowEntryAnimals);
    QCOMPARE(rows.at(0), (QStringList{"1,0", "K12  101", "j", "2", ""}));
    QCOMPARE(rows.at(1), QStringList(kShowEntryColumns));
    QCOMPARE(rows.at(5), (QStringList{"0,1", "K12  202", "", "", "25.00"}));
}

QTEST_MAIN(TestAnmeldeBogen)
#include "TestAnmeldeBogen.moc"

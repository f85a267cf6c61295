// Hand-over receipt and vaccination certificate: the two-column layout, the store that
// lists the animals and the breeder, the two screens and their prints.
#include "ReportTestUi.h"
#include "TestSupport.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "kit/VidovuzevDoc.h"
#include "records/Abgabebeleg.h"
#include "records/ImpfZeugnis.h"
#include "register/VidovuzevUebersicht.h"
#include "store/ReceiptStore.h"
#include "store/TattooRules.h"
#include "store/TwoColumns.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <functional>

using StoreCall = std::function<void(CDatabase&)>;
// Registers the callable type so Failures_data can put store calls into a QTest column.
Q_DECLARE_METATYPE(StoreCall)

namespace {

// Collects the item texts of a list widget in display order, so whole lists can be compared at
// once.
QStringList ListTexts(const QListWidget& list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.item(i)->text();
    return texts;
}

// The PDF tests read their output back with pdftotext and pdfinfo; if either is missing from the
// PATH, those tests are skipped.
bool HavePoppler()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

// Turns form animals into the texts their Entry gives, the same texts the form's list shows.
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

    void ListFollowsTheOverview();
    void VaccinationDate();
    void NothingMarked_data();
    void NothingMarked();
    void Pages_data();
    void Pages();
    void BothPrints_data();
    void BothPrints();

private:
    // A receipt on the young animals of "Rex" of 2012 (or the form given).
    void OpenForm(CTestDb& db, std::unique_ptr<CMarkedAnimalsForm> pForm = nullptr);
    // Marks the list entries whose texts are given, in the list.
    void Mark(const QStringList& entries);
    // Prints the form by clicking its print button and returns the text pdftotext reads from the
    // file, or an empty string when no file was written.
    QString PrintPdf(const QString& file);

    // Kept as members so the overview and form built by OpenForm outlive that call and Mark and
    // PrintPdf can reach them.
    std::unique_ptr<CVidovuzevUebersicht> m_pOverview;
    std::unique_ptr<CMarkedAnimalsForm> m_pForm;
    // Adds one animal. bHaesin true gives a doe, listed as 0,1, and false gives a buck, listed as
    // 1,0. mutterid defaults to -1 like the fixed vaterid.
    void Add(CTestDb& db, qint64 id, const char* status, bool bHaesin, const char* rechts, const char* links,
             const char* geburt, const char* rasse = "Rex", qint64 mutterid = -1);
    // Parents and young of "Rex" for the breeding year 2012, and animals that must not show.
    void AddHerd(CTestDb& db);
};

void TestReceipts::Add(CTestDb& db, qint64 id, const char* status, bool bHaesin, const char* rechts,
                       const char* links, const char* geburt, const char* rasse, qint64 mutterid)
{
    const QString strGeburt = QString::fromLatin1(geburt);
    // sortlinks is computed from the left tattoo and the birth date by LeftTattooSortKey, and the
    // birth date is passed through DateParam rather than stored as typed.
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
    // Statuses E and Ü go to the parents, J and M young with a 2012 breeding year go to the young,
    // and the ancestor, the 2011 young and the Widder stay out of the Rex lists, as ListedAnimals
    // checks.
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
    // 81 animals need a second block of 80 places: left places 0-39 and 80-119, right places 40-79
    // and 120-159, so 41 left and 40 right places are filled.
    QTest::newRow("81: a second block") << 81 << 80 << 41 << 40 << 2;
}

void TestReceipts::Layout()
{
    QFETCH(int, nAnimals);
    QFETCH(int, nRows);
    QFETCH(int, nLeft);
    QFETCH(int, nRight);
    QFETCH(int, nPages);

    // TwoColumnRows returns whole blocks of 40 rows, at least one even for no animals. Each row
    // holds a zero-based left and right place index, and a place is filled when its index is below
    // the animal count.
    const QVector<CTwoColumnRow> rows = TwoColumnRows(nAnimals);
    QCOMPARE(rows.size(), nRows);
    QCOMPARE(int(std::count_if(rows.begin(), rows.end(), [&](const CTwoColumnRow& r) { return r.nLeft < nAnimals; })),
             nLeft);
    QCOMPARE(int(std::count_if(rows.begin(), rows.end(), [&](const CTwoColumnRow& r) { return r.nRight < nAnimals; })),
             nRight);
    // A page is one block of 40 rows.
    QCOMPARE(rows.size() / kRowsPerColumn, nPages);

    // Every place of every page is numbered once: 1 to 40 left, 41 to 80 right, and so on.
    QSet<int> numbers;
    for (int r = 0; r < rows.size(); ++r) {
        const int nBlock = r / kRowsPerColumn;
        // Row r lies in block r / 40; for example row 45 is in block 1, with left place 80 + 5 =
        // 85 and right place 125.
        QCOMPARE(rows[r].nLeft, nBlock * 80 + r % kRowsPerColumn);
        QCOMPARE(rows[r].nRight, rows[r].nLeft + 40);
        numbers << rows[r].nLeft << rows[r].nRight;
    }
    // No place appears twice, so the distinct numbers are exactly two per row.
    QCOMPARE(numbers.size(), 2 * nRows);
}

void TestReceipts::ListedAnimals()
{
    CTestDb db;
    AddHerd(db);
    const CReceiptStore store(db.Db());
    // Parents are the breed's E and Ü animals, bucks before does; the J and M young, the ancestor
    // and the Widder are left out.
    QCOMPARE(Entries(store.Parents(QStringLiteral("Rex"))),
             (QStringList{"1,0  A1  1005", "1,0  B1  99", "0,1  A1  105", "0,1  K1  3211"}));
    // The 2012 young include the Ü doe again and the November 2011 buck. Of the two 3212 animals,
    // the doe with mother 1 comes before the buck with mother 2. The 2011 young stay out.
    QCOMPARE(Entries(store.Young(QStringLiteral("Rex"), 2012)),
             (QStringList{"1,0  K1  1121", "0,1  K1  3211", "0,1  K1  3212", "1,0  K1  3212"}));
    // The breed is matched regardless of case: rex finds the Rex young of 2011.
    QCOMPARE(Entries(store.Young(QStringLiteral("rex"), 2011)), QStringList{"1,0  K1  3111"});
    // Quotes in the breed name are taken as part of the name, so this text matches no breed and
    // the list stays empty instead of taking in other animals.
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
    // The settings row names the breeder; the address comes from the breeder entry of that name.
    db.Exec(QString::fromUtf8("UPDATE Einstellungen SET züchter='Meier' WHERE id=1"));
    if (!bSettings)
        db.Exec(QStringLiteral("DELETE FROM Einstellungen"));
    if (bAddress)
        db.AddBreeder(QStringLiteral("Meier"), QStringLiteral("Weg 1"), QStringLiteral("12345 Adorf"));
    // Missing pieces come back as empty strings: no address entry blanks street and town, and no
    // settings row blanks all three.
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
    // With the connection closed, every store query fails, and each call must throw CDbError
    // rather than return an empty result.
    db.Db().Close();
    QVERIFY_THROWS_EXCEPTION(CDbError, call(db.Db()));
}

void TestReceipts::OpenForm(CTestDb& db, std::unique_ptr<CMarkedAnimalsForm> pForm)
{
    // The overview shows the Rex young of 2012. The form reads its list from the overview, so
    // SetOverview has to come before RefreshView.
    m_pOverview = std::make_unique<CVidovuzevUebersicht>(&db.Doc());
    m_pOverview->RefreshView();
    m_pOverview->ShowList(EListMode::Jungtiere, QStringLiteral("Rex"), QStringLiteral("2012"));
    // When no form is given, a hand-over receipt is opened.
    m_pForm = pForm ? std::move(pForm) : std::make_unique<CAbgabebeleg>(&db.Doc());
    m_pForm->SetOverview(m_pOverview.get());
    m_pForm->RefreshView();
}

void TestReceipts::Mark(const QStringList& entries)
{
    for (const QString& entry : entries) {
        // An exact match, so an empty string finds only the blank separator entry. An entry listed
        // twice is marked in both places.
        const QList<QListWidgetItem*> items = m_pForm->m_list->findItems(entry, Qt::MatchExactly);
        // Stops the test when an expected entry is not in the list, naming it.
        QVERIFY2(!items.isEmpty(), qPrintable(entry));
        for (QListWidgetItem* item : items)
            item->setSelected(true);
    }
}

QString TestReceipts::PrintPdf(const QString& file)
{
    CTestReportUi ui;
    // The report UI is set to PDF before the click, so the print goes to the file instead of a
    // preview.
    ui.output = EReportOutput::Pdf;
    ui.strFile = file;
    m_pForm->m_pBtnDrucken->click();
    return QFile::exists(file) ? RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")})
                               : QString();
}

void TestReceipts::ListFollowsTheOverview()
{
    CTestDb db;
    CTestMessages messages;
    AddHerd(db);
    OpenForm(db);
    // The list holds the overview's parents, one blank separator, then its young; the Ü doe
    // appears in both parts.
    QCOMPARE(ListTexts(*m_pForm->m_list),
             (QStringList{"1,0  A1  1005", "1,0  B1  99", "0,1  A1  105", "0,1  K1  3211", "", "1,0  K1  1121",
                          "0,1  K1  3211", "0,1  K1  3212", "1,0  K1  3212"}));
    // After the overview switches to the Widder parents, a refresh follows it: one buck and the
    // separator, with no young below.
    m_pOverview->ShowList(EListMode::Elterntiere, QStringLiteral("Widder"));
    m_pForm->RefreshView();
    QCOMPARE(ListTexts(*m_pForm->m_list), (QStringList{"1,0  W1  1", ""}));
    QCOMPARE(messages.shown, QStringList());
}

void TestReceipts::VaccinationDate()
{
    CTestDb db;
    CTestMessages messages;
    OpenForm(db);
    // The vaccination date field is found by its object name.
    auto* edit = m_pForm->findChild<QLineEdit*>(QStringLiteral("1207"));
    edit->setText(QStringLiteral("1.2.03"));
    LeaveByTab(edit);
    // Leaving the field completes a short date: 1.2.03 becomes 01.02.2003, and a refresh keeps it.
    QCOMPARE(edit->text(), QStringLiteral("01.02.2003"));
    m_pForm->RefreshView();
    QCOMPARE(edit->text(), QStringLiteral("01.02.2003"));
    // No day of the calendar: refused on leaving and on printing, kept for correcting.
    edit->setText(QStringLiteral("31.13.03"));
    LeaveByTab(edit);
    QCOMPARE(edit->text(), QStringLiteral("31.13.03"));
    m_pForm->OnPrint();
    // One NoDateMessage on leaving and one on printing, both naming the text as it was typed.
    QCOMPARE(messages.shown, QStringList(2, NoDateMessage("31.13.03")));
    QCOMPARE(edit->text(), QStringLiteral("31.13.03"));
}

// Nothing to print: no form with empty places, only the message.
void TestReceipts::NothingMarked_data()
{
    QTest::addColumn<bool>("bSeparator");
    QTest::newRow("nothing marked") << false;
    QTest::newRow("only the separator marked") << true;
}

void TestReceipts::NothingMarked()
{
    QFETCH(bool, bSeparator);
    CTestDb db;
    CTestMessages messages;
    AddHerd(db);
    OpenForm(db);
    // The separator is not an animal, so marking only it still counts as marking nothing.
    if (bSeparator)
        Mark({QString()});
    CTestReportUi ui;
    m_pForm->m_pBtnDrucken->click();
    QCOMPARE(messages.shown, QStringList{"Sie haben keine Tiere markiert."});
    // No print dialog opens at all.
    QCOMPARE(ui.nDialogs, 0);
}

// Marked animals in two numbered columns of 40, a new page for every block of 80.
void TestReceipts::Pages_data()
{
    QTest::addColumn<int>("nMarked");
    QTest::addColumn<int>("nPages");
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("40") << 40 << 1;
    QTest::newRow("41") << 41 << 1;
    QTest::newRow("80") << 80 << 1;
    QTest::newRow("81") << 81 << 2;
}

void TestReceipts::Pages()
{
    QFETCH(int, nMarked);
    QFETCH(int, nPages);
    if (!HavePoppler())
        QSKIP("poppler-utils are not installed");
    CTestDb db;
    CTestMessages messages;
    // The receipt's print project has to be copied in before anything can be printed.
    QVERIFY(db.CopyProject(QStringLiteral("abgabebeleg.lst")));
    // 90 young of 2012, ids 100 to 189 with left tattoos 3100 to 3189, bucks at even i and does at
    // odd i, so the content of every place can be predicted.
    for (int i = 0; i < 90; ++i)
        Add(db, 100 + i, "J", i % 2 == 1, "K1", qPrintable(QStringLiteral("3%1").arg(100 + i)), "10.03.2012");
    OpenForm(db);
    // The separator and the young animals, first to last.
    for (int i = 0; i <= nMarked; ++i)
        m_pForm->m_list->item(i)->setSelected(true);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("beleg.pdf"));
    const QString text = PrintPdf(file);
    QCOMPARE(messages.shown, QStringList());
    const QString info = RunTool(QStringLiteral("pdfinfo"), {file});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(nPages))), qPrintable(info));
    // The printed count is the number of marked animals, without the separator.
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Anzahl Tiere:\\s+%1\\n").arg(nMarked))), qPrintable(text));
    for (int i = 0; i < nMarked; ++i)
        QVERIFY2(text.contains(QStringLiteral("3%1").arg(100 + i)), qPrintable(QString::number(i)));
    // The first unmarked animal must not be printed.
    QVERIFY(!text.contains(QStringLiteral("3%1").arg(100 + nMarked)));

    // The rows as laid out: numbers on every row, the animals in their places.
    CTestReportUi ui;
    m_pForm->m_pBtnDrucken->click();
    // Each laid-out row holds the left number, the left animal's sex and ears, then the right
    // number and the right animal's three fields.
    const QList<QStringList>& rows = ui.preview.TableRows();
    QCOMPARE(rows.size(), 40 * nPages);
    // place(n) is the expected content of place n: its 1-based number, the sex (odd n are does),
    // and both ears.
    const auto place = [](int nAnimal) {
        return QStringList{QString::number(nAnimal + 1), nAnimal % 2 ? "0,1" : "1,0", "K1",
                           QStringLiteral("3%1").arg(100 + nAnimal)};
    };
    const QStringList empty{QString(), QString(), QString()};
    QCOMPARE(rows[0].mid(0, 4), place(0));
    // The right place of row 0 is place 40, filled only when 41 or more are marked.
    QCOMPARE(rows[0].mid(5), nMarked > 40 ? place(40).mid(1) : empty);
    // Row 39 ends the left column at place 40; with fewer animals only its number is printed.
    QCOMPARE(rows[39].mid(0, 4), nMarked >= 40 ? place(39) : QStringList{"40"} + empty);
    // Right numbers are printed on every row, even when the place is empty.
    QCOMPARE(rows[39][4], QStringLiteral("80"));
    if (nPages == 2) {
        // The second page starts with places 81 and 121; its last row, 120 and 160, stays empty
        // for 81 animals.
        QCOMPARE(rows[40].mid(0, 4), place(80));
        QCOMPARE(rows[40][4], QStringLiteral("121"));
        QCOMPARE(rows[79].mid(0, 5), (QStringList{"120", "", "", "", "160"}));
    }
}

// Both forms print the marked animals in list order with the breeder's address; a
// missing settings row leaves the breeder empty instead of printing "-1".
void TestReceipts::BothPrints_data()
{
    QTest::addColumn<bool>("bCertificate");
    QTest::addColumn<bool>("bSettings");
    QTest::newRow("receipt") << false << true;
    QTest::newRow("certificate") << true << true;
    QTest::newRow("receipt without settings row") << false << false;
}

void TestReceipts::BothPrints()
{
    QFETCH(bool, bCertificate);
    QFETCH(bool, bSettings);
    if (!HavePoppler())
        QSKIP("poppler-utils are not installed");
    CTestDb db;
    CTestMessages messages;
    AddHerd(db);
    // Each form needs its own print project.
    QVERIFY(db.CopyProject(bCertificate ? QStringLiteral("impfzeugnis.lst") : QStringLiteral("abgabebeleg.lst")));
    db.Exec(QString::fromUtf8("UPDATE Einstellungen SET züchter='Hans Meier' WHERE id=1"));
    db.AddBreeder(QStringLiteral("Hans Meier"), QStringLiteral("Lindenweg 12"), QStringLiteral("34567 Adorf"));
    // The row is deleted only after the breeder was set up, so the missing settings row alone
    // keeps the breeder off the print.
    if (!bSettings)
        db.Exec(QStringLiteral("DELETE FROM Einstellungen"));
    if (bCertificate)
        OpenForm(db, std::make_unique<CImpfZeugnis>(&db.Doc()));
    else
        OpenForm(db);
    // The vaccination date is entered short and completed on leaving, as in VaccinationDate.
    auto* edit = m_pForm->findChild<QLineEdit*>(QStringLiteral("1207"));
    edit->setText(QStringLiteral("1.2.03"));
    LeaveByTab(edit);
    // The "Ü" doe stands among the parents and the young: marked twice, printed twice.
    Mark({"0,1  K1  3211", "1,0  K1  1121", "1,0  B1  99", "0,1  A1  105", ""});

    QTemporaryDir dir;
    const QString text = PrintPdf(dir.filePath(QStringLiteral("form.pdf")));
    QCOMPARE(messages.shown, QStringList());
    QVERIFY2(text.contains(bCertificate ? QStringLiteral("Impfzeugnis") : QStringLiteral("Abgabebeleg")), qPrintable(text));
    for (const QString& expected : {QStringLiteral("Rex"), QStringLiteral("01.02.2003")})
        QVERIFY2(text.contains(expected), qPrintable(expected + " missing in:\n" + text));
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Anzahl Tiere:\\s+5\\n"))), qPrintable(text));
    for (const QString& breeder : {QStringLiteral("Hans Meier"), QStringLiteral("Lindenweg 12"), QStringLiteral("34567 Adorf")})
        QCOMPARE(text.contains(breeder), bSettings);
    QVERIFY(!text.contains(QStringLiteral("-1")));

    // In list order: parent bucks, parent does, young animals.
    const QRegularExpression order(QStringLiteral("1\\s+1,0\\s+B1\\s+99\\s+41\\s*\\n\\s*2\\s+0,1\\s+A1\\s+105\\s+42\\s*\\n"
                                                  "\\s*3\\s+0,1\\s+K1\\s+3211\\s+43\\s*\\n\\s*4\\s+1,0\\s+K1\\s+1121\\s+44\\s*\\n"
                                                  "\\s*5\\s+0,1\\s+K1\\s+3211\\s+45"));
    QVERIFY2(text.contains(order), qPrintable(text));
}

QTEST_MAIN(TestReceipts)
#include "TestReceipts.moc"

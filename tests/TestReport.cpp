/*
 * Tests the report engine through CPrintJob. A job reads a JSON print project, takes declared
 * variables and per-row fields, and is driven by StartPrint, then PrintRows or PrintPages, then
 * EndPrint. CTestReportUi takes the place of the print dialog, progress box and preview: it
 * records what was offered and shown, and it picks the output, file, page range or point of
 * cancelling. CTestMessages catches the error messages, and CTestPrinterSystem replaces the
 * printer system while it exists, so queue states can be scripted. Each test then checks pages,
 * row order, written files and messages for list and label projects.
 */
#include "ReportTestUi.h"
#include "TestSupport.h"

#include "kit/PrintJob.h"
#include "report/ImageRenderer.h"
#include "report/PreviewDialog.h"
#include "report/PrinterSystem.h"
#include "report/ReportJob.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString DataFile(const QString& name)
{
    // Sample projects are read from the tests/data folder of the source tree, whose path is
    // compiled in.
    return QStringLiteral(VIDOVUZEV_SOURCE_DIR "/tests/data/") + name;
}

QString RowId(int i)
{
    // Row ids are 1-based and padded to three digits: i = 0 gives R001, i = 199 gives R200.
    return QStringLiteral("R%1").arg(i + 1, 3, 10, QLatin1Char('0'));
}

QStringList ExpectedIds(int nFrom, int nTo)
{
    QStringList ids;
    for (int i = nFrom; i < nTo; ++i)
        ids << RowId(i);
    return ids;
}

// The row ids a page shows, in order.
QStringList RowIds(const QStringList& texts)
{
    // Only texts that are exactly R plus three digits count, so no other page text passes as a row
    // id.
    static const QRegularExpression id(QStringLiteral("^R\\d{3}$"));
    QStringList ids;
    for (const QString& text : texts) {
        if (id.match(text).hasMatch())
            ids << text;
    }
    return ids;
}

// The list of the sample project printed the way the program's list prints do.
bool PrintList(int nRows, const QString& strProject = DataFile("tierliste.lst"), bool bSpreadsheet = false)
{
    CPrintJob job(strProject, QStringLiteral("5.7"));
    const QString sample = QStringLiteral("Muster");
    // The first list declares variables with a sample and a print value; the second declares
    // fields, whose value is fixed or computed from the row index. Half the rows, rounded down,
    // count as bucks: 5 rows give anzram 2 and anzhas 3.
    job.Declare({{"rasse", "Marburger Feh", QString::fromUtf8("Weiße Wiener")},
                 {"modestr", "Jungtiere 2002", QStringLiteral("Elterntiere")},
                 {"anzram", "10", QString::number(nRows / 2)},
                 {"anzhas", "8", QString::number(nRows - nRows / 2)}},
                {{"nr", sample, [](int i) { return RowId(i); }},
                 {"gesch", sample, [](int i) { return i % 2 ? QStringLiteral("0,1") : QStringLiteral("1,0"); }},
                 {"kennzeichen", sample, [](int i) { return QStringLiteral("A%1  %2.5").arg(i % 97).arg(i); }},
                 {"geburt", sample, QStringLiteral("01.04.2006")},
                 {"farbe", sample, QString::fromUtf8("blau-weiß")},
                 // Every seventh row needs two lines, so rows differ in height.
                 {"bemerkung", sample, [](int i) {
                      // Rows 3, 10, 17 and so on get the long remark.
                      return i % 7 == 3 ? QStringLiteral("sehr gutes Tier aus einem starken Wurf, breite Brust und kurze Ohren")
                                        : QStringLiteral("gut");
                  }}});
    // Returns false when StartPrint or PrintRows fails, for example on a refused project or a
    // cancelled dialog or progress box; EndPrint runs only after both succeed. bSpreadsheet
    // decides whether spreadsheet output is offered.
    if (!job.StartPrint(nullptr, CPrintJob::ListProject, bSpreadsheet) || !job.PrintRows(nRows))
        return false;
    job.EndPrint(nullptr);
    return true;
}

QString WriteProject(const QTemporaryDir& dir, const QString& name, const QByteArray& json)
{
    // Writes the given bytes into the temporary folder and returns the path for CPrintJob.
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(json);
    return path;
}

// Plays the printing system: a queue whose state changes from one question to
// the next, and a "printer" that writes its job into a PDF file.
class CTestPrinterSystem : public CPrinterSystem
{
public:
    // Registers itself as the printer system when created and unregisters when destroyed, so it
    // only acts within the test that creates it.
    CTestPrinterSystem() { SetPrinterSystem(this); }
    ~CTestPrinterSystem() override { SetPrinterSystem(nullptr); }

    // Maps a state word to a queue: unknown is neither known nor accepting, rejecting is known but
    // refuses with the text Rejecting Jobs, stopped accepts but is halted, and any other word is a
    // plain accepting queue.
    static QueueState Named(const QString& state)
    {
        QueueState queue;
        queue.bKnown = state != QLatin1String("unknown");
        queue.bAccepting = queue.bKnown && state != QLatin1String("rejecting");
        queue.bStopped = state == QLatin1String("stopped");
        if (state == QLatin1String("rejecting"))
            queue.strMessage = QStringLiteral("Rejecting Jobs");
        return queue;
    }
    QueueState State(const QString& strPrinter) const override
    {
        asked << strPrinter;
        // The n-th question gets states[n-1], and once the list runs out the last state repeats.
        // With {accepting, stopped}, the first call sees accepting and every later call sees
        // stopped.
        return Named(states.value(std::min(int(asked.size()), int(states.size())) - 1));
    }
    void Bind(QPrinter& printer, const QString& strPrinter) const override
    {
        bound = strPrinter;
        // The job is written to strJobFile instead of a real printer, so the file's existence
        // shows whether the job was sent.
        printer.setOutputFileName(strJobFile);
    }

    QStringList states;         // the answers in turn; the last one stays
    QString strJobFile;
    // These are mutable because the overrides are const but must still record each question and
    // binding.
    mutable QStringList asked;
    mutable QString bound;
};

} // namespace

class TestReport : public QObject
{
    Q_OBJECT

private slots:
    void ListRunsAcrossPages();
    void PdfHoldsAllRowsInOrder();
    void EmptyListPrintsPageObjects();
    void CancelledDialogPrintsNothing();
    void CancelInProgressBox_data();
    void CancelInProgressBox();
    void LabelsFillSheets();
    void PageRange();
    void RefusedProjects_data();
    void RefusedProjects();
    void PictureFilesOnePerPage_data();
    void PictureFilesOnePerPage();
    void HtmlShowsEveryRow();
    void SpreadsheetOnlyWhenAsked();
    void OversizedContentIsCut();
    void PreviewWindow();
    void PreviewWithinScreen();
    void PrinterQueueState_data();
    void PrinterQueueState();
};

void TestReport::ListRunsAcrossPages()
{
    CTestMessages messages;
    CTestReportUi ui;
    // With no output chosen, 200 rows of mixed height end in a single preview.
    QVERIFY(PrintList(200));

    QCOMPARE(ui.dialogCaption, QStringLiteral("Druck Einstellungen"));
    QCOMPARE(ui.progressTitle, QStringLiteral("Drucken..."));
    QVERIFY(ui.progressText.startsWith(QStringLiteral("Druck: ")));
    QVERIFY(!ui.offered.contains(EReportOutput::Xlsx));
    QCOMPARE(ui.nPreviews, 1);
    QVERIFY(messages.shown.isEmpty());

    const auto& pages = ui.preview.Pages();
    QCOMPARE(int(pages.size()), 5);
    QStringList ids;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const QStringList texts = pages[p].Texts();
        QCOMPARE(pages[p].Number(), int(p) + 1);
        for (const QString& expected : {QStringLiteral("Tierliste Weiße Wiener"), QStringLiteral("Kennzeichen"),
                                        QStringLiteral("Vidovuzev 5.7"), QStringLiteral("Seite %1").arg(p + 1)})
            QVERIFY2(texts.contains(expected), qPrintable(expected));
        QVERIFY(!RowIds(texts).isEmpty());
        ids << RowIds(texts);
        // The end marker appears only on the last page.
        QCOMPARE(texts.contains(QStringLiteral("Ende der Liste")), p + 1 == pages.size());
    }
    // The ids of all pages joined give every row exactly once and in order, so no row is lost or
    // repeated at a page break.
    QCOMPARE(ids, ExpectedIds(0, 200));
    QCOMPARE(ui.preview.TableRows().size(), 200);
    // The preview's temporary files go when it closes.
    QVERIFY(!ui.previewDir.isEmpty());
    QVERIFY(!QDir(ui.previewDir).exists());
}

void TestReport::PdfHoldsAllRowsInOrder()
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext is not installed");
    QTemporaryDir dir;
    CTestMessages messages;
    CTestReportUi ui;
    ui.output = EReportOutput::Pdf;
    ui.strFile = dir.filePath(QStringLiteral("liste.pdf"));
    QVERIFY(PrintList(200));
    // PDF output opens no preview.
    QCOMPARE(ui.nPreviews, 0);

    QProcess process;
    process.start(pdftotext, {QStringLiteral("-layout"), ui.strFile, QStringLiteral("-")});
    QVERIFY(process.waitForFinished(30000));
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    QVERIFY(text.contains(QStringLiteral("Tierliste Weiße Wiener")));
    // The column header repeats on each of the five pages.
    QCOMPARE(text.count(QStringLiteral("Kennzeichen")), 5);
    int nPos = 0;
    // Each id is searched only after the end of the previous one, so a row out of order is
    // reported as missing.
    for (const QString& id : ExpectedIds(0, 200)) {
        const int nFound = text.indexOf(id, nPos);
        QVERIFY2(nFound >= 0, qPrintable(id + " missing or out of order"));
        nPos = nFound + id.size();
    }
    QVERIFY(!text.contains(QStringLiteral("R201")));
}

void TestReport::EmptyListPrintsPageObjects()
{
    CTestReportUi ui;
    QVERIFY(PrintList(0));
    // An empty list still goes through the print dialog and gives one page with title and header,
    // with no progress steps.
    QCOMPARE(ui.nDialogs, 1);
    QVERIFY(ui.percents.isEmpty());
    QCOMPARE(int(ui.preview.Pages().size()), 1);
    const QStringList texts = ui.preview.Pages()[0].Texts();
    QVERIFY(texts.contains(QStringLiteral("Tierliste Weiße Wiener")));
    QVERIFY(texts.contains(QStringLiteral("Kennzeichen")));
    QVERIFY(RowIds(texts).isEmpty());
}

void TestReport::CancelledDialogPrintsNothing()
{
    CTestMessages messages;
    CTestReportUi ui;
    ui.bCancelDialog = true;
    // Cancelling the dialog makes PrintList return false before any layout or preview, and the
    // cancel is not reported as an error.
    QVERIFY(!PrintList(20));
    QCOMPARE(ui.nDialogs, 1);
    QVERIFY(ui.percents.isEmpty());
    QCOMPARE(ui.nPreviews, 0);
    QVERIFY(messages.shown.isEmpty());
}

void TestReport::CancelInProgressBox_data()
{
    QTest::addColumn<EReportOutput>("output");
    QTest::newRow("preview") << EReportOutput::Preview;
    QTest::newRow("pdf") << EReportOutput::Pdf;
}

void TestReport::CancelInProgressBox()
{
    QFETCH(EReportOutput, output);
    QTemporaryDir dir;
    CTestMessages messages;
    CTestReportUi ui;
    ui.output = output;
    ui.strFile = dir.filePath(QStringLiteral("liste.pdf"));
    // The progress box is cancelled on reaching 50 percent. Progress must end there, with no
    // preview and no PDF left behind.
    ui.nCancelAtPercent = 50;
    QVERIFY(!PrintList(100));
    QCOMPARE(ui.percents.last(), 50);
    QCOMPARE(ui.nPreviews, 0);
    QVERIFY(!QFile::exists(ui.strFile));
    QVERIFY(messages.shown.isEmpty());
}

void TestReport::LabelsFillSheets()
{
    CTestReportUi ui;
    CPrintJob job(DataFile("etiketten.lbl"), QStringLiteral("5.7"));
    const QString sample = QStringLiteral("Muster");
    job.Declare({{"geschlecht", sample, [](int i) { return QStringLiteral("Karte %1").arg(i + 1); }},
                 {"rechts", sample, [](int i) { return QStringLiteral("A%1").arg(i); }},
                 {"links", sample, QStringLiteral("3.5")},
                 {"stammfarbe", sample, QStringLiteral("16711680")}}); // red as 0xRRGGBB
    QVERIFY(job.StartPrint(nullptr, CPrintJob::LabelProject, false));
    // Seven labels at six to a sheet give two sheets.
    QVERIFY(job.PrintPages(7));
    job.EndPrint(nullptr);

    const auto& pages = ui.preview.Pages();
    QCOMPARE(int(pages.size()), 2);
    QCOMPARE(pages[0].Texts().filter(QStringLiteral("Karte")),
             QStringList({"Karte 1", "Karte 2", "Karte 3", "Karte 4", "Karte 5", "Karte 6"}));
    QCOMPARE(pages[1].Texts().filter(QStringLiteral("Karte")), QStringList{"Karte 7"});

    // The seventh label sits in the first cell of the second sheet, label 6 in the last of the first.
    auto textRect = [](const CReportPage& page, const QString& text) {
        for (const auto& item : page.Items()) {
            if (const auto* p = std::get_if<CReportPage::Text>(&item); p && p->text == text)
                return p->rect;
        }
        return QRectF();
    };
    QCOMPARE(textRect(pages[1], QStringLiteral("Karte 7")).topLeft(), QPointF(8, 14));
    // Label 6 is one step of 102 right and two steps of 93 down from the first cell, which at the
    // first cell's own offset of 4 puts its text at (110, 200).
    QCOMPARE(textRect(pages[0], QStringLiteral("Karte 6")).topLeft(), QPointF(4 + 102 + 4, 10 + 2 * 93 + 4));
    bool bRed = false;
    for (const auto& item : pages[1].Items()) {
        // The stammfarbe value turns into a red filled box, here checked on the second sheet.
        if (const auto* p = std::get_if<CReportPage::Box>(&item))
            bRed = bRed || p->fill == QColor(255, 0, 0);
    }
    QVERIFY(bRed);
}

void TestReport::PageRange()
{
    // A full run first, as the reference for the page texts.
    CTestReportUi full;
    QVERIFY(PrintList(200));
    const auto& all = full.preview.Pages();
    QCOMPARE(int(all.size()), 5);

    CTestReportUi ui;
    ui.nFirstPage = 2;
    ui.nLastPage = 3;
    QVERIFY(PrintList(200));
    const auto& pages = ui.preview.Pages();
    QCOMPARE(int(pages.size()), 2);
    QCOMPARE(pages[0].Number(), 2);
    QCOMPARE(pages[1].Number(), 3);
    // The chosen pages keep their numbers and their content, exactly as in the full print.
    QCOMPARE(pages[0].Texts(), all[1].Texts());
    QCOMPARE(pages[1].Texts(), all[2].Texts());
    // The print stops after the last chosen page instead of laying out the rest.
    QVERIFY(ui.percents.last() < 75);
}

void TestReport::RefusedProjects_data()
{
    QTest::addColumn<QByteArray>("json");       // empty: the project file is missing
    QTest::addColumn<QString>("reason");

    QFile file(DataFile("tierliste.lst"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray list = file.readAll();
    QTest::newRow("missing") << QByteArray() << QStringLiteral("nicht gefunden");
    // Renaming the placeholder in a column text leaves an undeclared field, and the refusal names
    // it in German quotes.
    QTest::newRow("unknown field") << QByteArray(list).replace("{farbe}", "{fellfarbe}")
                                   << QStringLiteral("„fellfarbe“");
    // Wherever farbe appears outside the table rows, in page objects, a column title or the
    // spreadsheet lines, the project is refused with that name.
    QTest::newRow("field in page objects") << QByteArray(list).replace("Tierliste {rasse}", "Tierliste {farbe}")
                                           << QStringLiteral("„farbe“");
    QTest::newRow("field in a column title")
        << QByteArray(list).replace("\"title\": \"Farbe\"", "\"title\": \"{farbe}\"") << QStringLiteral("„farbe“");
    QTest::newRow("field in the spreadsheet's lines")
        << QByteArray(list).replace("\"table\": {", "\"table\": { \"sheetLines\": [\"{farbe}\"],")
        << QStringLiteral("„farbe“");
    // Cut in half, the JSON no longer parses and counts as damaged; so do a list file typed as a
    // label project and a table bottom moved up to 10.
    QTest::newRow("damaged") << list.left(list.size() / 2) << QStringLiteral("beschädigt");
    QTest::newRow("label project") << QByteArray(list).replace("\"list\"", "\"label\"")
                                   << QStringLiteral("beschädigt");
    QTest::newRow("table below its end") << QByteArray(list).replace("\"bottom\": 264", "\"bottom\": 10")
                                         << QStringLiteral("beschädigt");
}

void TestReport::RefusedProjects()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = json.isEmpty() ? dir.filePath(QStringLiteral("fehlt.lst"))
                                        : WriteProject(dir, QStringLiteral("liste.lst"), json);
    CTestMessages messages;
    CTestReportUi ui;
    // Every refusal comes before the dialog: one message, no dialog, no preview.
    QVERIFY(!PrintList(5, path));
    QCOMPARE(messages.shown.size(), 1);
    QVERIFY(messages.shown[0].startsWith(QStringLiteral("Error While Printing")));
    QVERIFY2(messages.shown[0].contains(reason), qPrintable(messages.shown[0]));
    QCOMPARE(ui.nDialogs, 0);
    QCOMPARE(ui.nPreviews, 0);
}

void TestReport::PictureFilesOnePerPage_data()
{
    QTest::addColumn<EReportOutput>("output");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("jpeg") << EReportOutput::Jpeg << QStringLiteral("liste.jpg") << QByteArray("jpeg");
    QTest::newRow("bmp") << EReportOutput::Bmp << QStringLiteral("liste.bmp") << QByteArray("bmp");
}

void TestReport::PictureFilesOnePerPage()
{
    QFETCH(EReportOutput, output);
    QFETCH(QString, file);
    QFETCH(QByteArray, format);
    QTemporaryDir dir;
    CTestReportUi ui;
    ui.output = output;
    ui.strFile = dir.filePath(file);
    QVERIFY(PrintList(60));
    // One file per page, with the page number inserted before the suffix: 60 rows give liste-1 and
    // liste-2.
    const QStringList written = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    const QString suffix = file.section(QLatin1Char('.'), 1);
    QCOMPARE(written, QStringList({"liste-1." + suffix, "liste-2." + suffix}));
    for (const QString& name : written) {
        QImageReader reader(dir.filePath(name));
        QCOMPARE(reader.format(), format);
        // A4 at 150 dpi
        QCOMPARE(reader.size(), QSize(1241, 1754));
    }
}

void TestReport::HtmlShowsEveryRow()
{
    QTemporaryDir dir;
    CTestReportUi ui;
    ui.output = EReportOutput::Html;
    ui.strFile = dir.filePath(QStringLiteral("liste.html"));
    QVERIFY(PrintList(60));
    QFile file(ui.strFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    // One SVG per page, so 60 rows make two pages here as well.
    QCOMPARE(html.count(QStringLiteral("<svg ")), 2);
    QVERIFY(html.contains(QStringLiteral("Tierliste Weiße Wiener")));
    for (const QString& id : ExpectedIds(0, 60))
        QVERIFY2(html.contains(QStringLiteral(">%1<").arg(id)), qPrintable(id));
}

void TestReport::SpreadsheetOnlyWhenAsked()
{
    {
        CTestReportUi ui;
        QVERIFY(PrintList(3));
        // Without the spreadsheet flag, Xlsx is not among the offered outputs.
        QVERIFY(!ui.offered.contains(EReportOutput::Xlsx));
    }
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    QTemporaryDir dir;
    CTestReportUi ui;
    ui.output = EReportOutput::Xlsx;
    ui.strFile = dir.filePath(QStringLiteral("impfliste.xlsx"));
    QVERIFY(PrintList(60, DataFile("tierliste.lst"), true));
    QVERIFY(ui.offered.contains(EReportOutput::Xlsx));
    QVERIFY(QFile::exists(ui.strFile));
    // The file's existence is checked before the skip, so that much is tested even without unzip.
    if (unzip.isEmpty())
        QSKIP("unzip is not installed");
    // unzip -p writes a single member of the xlsx archive to standard output.
    auto part = [&](const char* name) {
        QProcess process;
        process.start(unzip, {QStringLiteral("-p"), ui.strFile, QString::fromLatin1(name)});
        process.waitForFinished(10000);
        return QString::fromUtf8(process.readAllStandardOutput());
    };
    const QString strings = part("xl/sharedStrings.xml");
    QVERIFY(strings.contains(QStringLiteral(">Kennzeichen<")));
    for (const QString& id : ExpectedIds(0, 60))
        QVERIFY2(strings.contains(QStringLiteral(">%1<").arg(id)), qPrintable(id));
    const QString sheet = part("xl/worksheets/sheet1.xml");
    // One header row plus the 60 data rows.
    QCOMPARE(sheet.count(QStringLiteral("<row ")), 61);
}

void TestReport::OversizedContentIsCut()
{
    // A remark of 400 lines can never fit a page, and the footer is taller
    // than what the page leaves below the header.
    QTemporaryDir dir;
    // The table spans the whole page height of 60, and the footer of 58 cannot fit below any row.
    const QString path = WriteProject(dir, QStringLiteral("klein.lst"), R"({
      "type": "list", "page": { "width": 100, "height": 60 },
      "table": { "y": 0, "bottom": 60,
        "columns": [ { "title": "Nr.", "width": 20, "text": "{nr}" },
                     { "title": "Notiz", "width": 80, "text": "{notiz}", "wrap": true } ],
        "footer": { "height": 58, "objects": [
          { "type": "text", "x": 0, "y": 0, "width": 100, "height": 6, "text": "Ende" } ] } } })");
    CTestReportUi ui;
    CPrintJob job(path, QStringLiteral("5.7"));
    QStringList huge;
    for (int i = 0; i < 400; ++i)
        huge << QStringLiteral("Zeile %1").arg(i);
    // No variables; only the second row gets the 400-line remark.
    job.Declare({}, {{"nr", QString(), [](int i) { return RowId(i); }},
                     {"notiz", QString(), [&](int i) { return i == 1 ? huge.join(QLatin1Char('\n')) : QStringLiteral("kurz"); }}});
    QVERIFY(job.StartPrint(nullptr, CPrintJob::ListProject, false));
    QVERIFY(job.PrintRows(3));
    job.EndPrint(nullptr);

    const auto& pages = ui.preview.Pages();
    // Each row gets its own page (row 1, the cut row 2, row 3), and the footer follows on a page
    // of its own.
    QCOMPARE(int(pages.size()), 4);
    QCOMPARE(RowIds(pages[0].Texts()), QStringList{"R001"});
    QCOMPARE(RowIds(pages[1].Texts()), QStringList{"R002"});
    const int nLines = pages[1].Texts().filter(QStringLiteral("Zeile")).size();
    // Only part of the 400 lines fits the page, and only that part is kept.
    QVERIFY(nLines > 5 && nLines < 20);
    QCOMPARE(RowIds(pages[2].Texts()), QStringList{"R003"});
    QVERIFY(pages[3].Texts().contains(QStringLiteral("Ende")));
}

void TestReport::PreviewWindow()
{
    CTestReportUi ui;
    QVERIFY(PrintList(100));
    QTemporaryDir cache;
    CPreviewDialog dialog(ui.preview, cache.path());
    dialog.show();
    QCOMPARE(dialog.CurrentPage(), 0);
    dialog.findChildren<QPushButton*>().at(2)->click(); // ">"
    QCOMPARE(dialog.CurrentPage(), 1);
    dialog.SetZoom(150);
    // A page beyond the end is clamped to the last page.
    dialog.ShowPage(99);
    QCOMPARE(dialog.CurrentPage(), int(ui.preview.Pages().size()) - 1);
    // Rendered pages are cached per page and zoom, named with the 1-based page and the zoom
    // percent: page 2 at 100 and page 3 at 150.
    QVERIFY(QFile::exists(cache.filePath(QStringLiteral("seite-2-100.png"))));
    QVERIFY(QFile::exists(cache.filePath(QStringLiteral("seite-3-150.png"))));
}

void TestReport::PreviewWithinScreen()
{
    CTestReportUi ui;
    QVERIFY(PrintList(10));
    // An empty cache path is accepted.
    CPreviewDialog dialog(ui.preview, QString());
    dialog.show();
    const QRect available = dialog.screen()->availableGeometry();
    // The whole window frame, title bar included, must lie within the screen's free area.
    QVERIFY2(available.contains(dialog.frameGeometry()),
             qPrintable(QStringLiteral("%1 x %2 on %3 x %4").arg(dialog.frameGeometry().width())
                            .arg(dialog.frameGeometry().height()).arg(available.width()).arg(available.height())));
}

void TestReport::PrinterQueueState_data()
{
    QTest::addColumn<QStringList>("states");    // the queue before the print, then after it
    QTest::addColumn<bool>("bSent");
    QTest::addColumn<QStringList>("reasons");   // empty: printed without a word

    QTest::newRow("accepting") << QStringList{"accepting"} << true << QStringList();
    QTest::newRow("rejecting") << QStringList{"rejecting"} << false
                               << QStringList{"nimmt zurzeit keine Druckaufträge an", "Rejecting Jobs"};
    QTest::newRow("queue gone") << QStringList{"unknown"} << false << QStringList{"nicht verfügbar"};
    // Accepting before and rejecting after: the job file is written, yet the second answer is
    // reported as not taken.
    QTest::newRow("refused while sent") << QStringList{"accepting", "rejecting"} << true
                                        << QStringList{"nicht angenommen", "Rejecting Jobs"};
    // A queue that stops after the job was sent keeps the job, but the message warns that the
    // printer is halted.
    QTest::newRow("stopped") << QStringList{"accepting", "stopped"} << true << QStringList{"angehalten"};
}

void TestReport::PrinterQueueState()
{
    QFETCH(QStringList, states);
    QFETCH(bool, bSent);
    QFETCH(QStringList, reasons);
    QTemporaryDir dir;
    CTestMessages messages;
    CTestReportUi ui;
    ui.output = EReportOutput::Printer;
    // The printer name contains an umlaut, which must reach the queue question and the message
    // unchanged.
    ui.strPrinter = QStringLiteral("Büro");
    CTestPrinterSystem system;
    system.states = states;
    system.strJobFile = dir.filePath(QStringLiteral("auftrag.pdf"));
    // PrintList returns true even when the queue refuses; the outcome shows only in the messages
    // and the job file.
    QVERIFY(PrintList(60));

    QCOMPARE(ui.nPreviews, 0);
    QCOMPARE(system.asked.value(0), QStringLiteral("Büro"));
    QCOMPARE(QFile::exists(system.strJobFile), bSent);
    // The printer is bound only when the job is actually sent.
    QCOMPARE(system.bound, bSent ? QStringLiteral("Büro") : QString());
    // A job is judged only after the queue was asked again.
    QCOMPARE(system.asked.size(), bSent ? 2 : 1);
    if (reasons.isEmpty()) {
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.shown.join(QLatin1Char('|'))));
        return;
    }
    QCOMPARE(messages.shown.size(), 1);
    // After the common heading, the message names the printer in German quotes.
    QVERIFY(messages.shown[0].startsWith(QStringLiteral("Error While Printing\n\nDer Drucker „Büro“")));
    for (const QString& reason : reasons)
        QVERIFY2(messages.shown[0].contains(reason), qPrintable(messages.shown[0]));
}

QTEST_MAIN(TestReport)
#include "TestReport.moc"

/*
 * Checks the four list prints of the overview (animals, notes, young-animal sales, breeders) and
 * its pedigree certificate against one fixture built in initTestCase. That setup copies each
 * print's layout project into a temporary database. It adds animals with known, missing and absent
 * parents, several buyer cases and an address book, and records the cells each print should show
 * per animal id. Each test picks a list mode with Show and runs a print through COverviewPrints
 * while a CTestReportUi catches the preview or PDF. It then compares the printed rows with
 * Expected, which orders the recorded cells by the overview's current rows. The database and
 * overview are shared by all tests, and EmptyAddressBookPrintsNothing, declared last, deletes the
 * addresses.
 */
#include "ReportTestUi.h"
#include "TestSupport.h"

#include "store/TattooRules.h"
#include "kit/VidovuzevDoc.h"
#include "controls/QuickList.h"
#include "register/OverviewPrints.h"
#include "register/VidovuzevUebersicht.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Breed of every fixture animal. It is also written into the settings and passed to each ShowList
// call, so the overview lists exactly the animals added here; the expected headings and the
// certificate title repeat it.
const QString kRiesen = QStringLiteral("Deutsche Riesen");

// The values double as the int "print" column of the data tables and as the bounds of the
// project-copy loop in initTestCase, so a new print has to sit between AnimalList and BreederList.
enum EPrint { AnimalList, NotesList, SalesList, BreederList };

// Maps a print to the layout project it needs in the database folder. Pdf also names saved
// pictures after its base name, so "notizenliste.lst" becomes "notizenliste.png". Any value past
// SalesList falls to the breeder list.
QString ProjectName(int nPrint)
{
    switch (nPrint) {
    case AnimalList:
        return QStringLiteral("vidovuzevliste.lst");
    case NotesList:
        return QStringLiteral("notizenliste.lst");
    case SalesList:
        return QStringLiteral("tierverkaufliste.lst");
    default:
        return QString::fromUtf8("züchterliste.lst");
    }
}

// Runs a print through the overview's prints, the way the frame's commands do.
void RunPrint(CVidovuzevDoc* pDoc, CVidovuzevUebersicht* pOverview, int nPrint)
{
    // Built fresh for each call from the document and the overview, so the print reads whatever
    // list Show put there last; Show must come first.
    COverviewPrints prints(pDoc, pOverview);
    switch (nPrint) {
    case AnimalList:
        prints.PrintAnimalList();
        break;
    case NotesList:
        prints.PrintNotesList();
        break;
    case SalesList:
        prints.PrintSalesList();
        break;
    default:
        prints.PrintBreederList();
        break;
    }
}

// True when some pixel in the band of rows [nTop, nBottom) is not white.
bool HasInk(const QImage& image, int nTop, int nBottom)
{
    // Rows past the image's height are skipped, so a band reaching below the page is clipped
    // instead of read out of range. A pixel counts as ink only when its gray value is below 128,
    // so faint edges do not.
    for (int y = nTop; y < nBottom && y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                return true;
        }
    }
    // Also the answer for an empty band, where nTop is not below nBottom.
    return false;
}

} // namespace

class TestOverviewPrints : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void PrintedRows_data();
    void PrintedRows();
    void Pdf_data();
    void Pdf();
    void CertificateNeedsAFocusedRow();
    void EmptyAddressBookPrintsNothing();

private:
    int Add(const QString& status, int geschlecht, const QString& rechts, const QString& links,
            const QString& geburt, const QVariant& vaterid, const QVariant& mutterid,
            const QString& kurzbemerk = QString(), const QString& notiz = QString(),
            const QString& buyer = QString());
    void AddAddress(const QString& name, const QVariant& strasse, const QString& ort, const QString& telefon,
                    const QString& fax);
    void Show(int nMode, const QString& strYear);
    // The expected table rows of a print, in the overview's order.
    QList<QStringList> Expected(int nPrint) const;

    // Records every message box text in shown. Tests clear it before the action and compare
    // afterwards, and onExec can take over modal dialogs.
    CTestMessages m_messages;
    // Created in initTestCase and shared by all test functions, which Qt runs in declaration order
    // on the same data.
    std::unique_ptr<CTestDb> m_pDb;
    // Declared after m_pDb so it is destroyed first, because it was built on the database's
    // document.
    std::unique_ptr<CVidovuzevUebersicht> m_pOverview;
    // Add hands out ids 10, 11, ... in call order, so the nine fixture animals take 10 to 18 and
    // the father id 999 never gets a row.
    int m_nNextId = 10;
    // Animal list cells have seven columns: sex, tattoo, father, mother, birth, colour and short
    // remark. m_notes has six, ending in the note. m_sales has three (sex, tattoo, buyer) and
    // holds only the young animals.
    QHash<int, QStringList> m_animal; // expected cells by animal id
    QHash<int, QStringList> m_notes;
    QHash<int, QStringList> m_sales;
    // Expected breeder rows in printed order; they do not depend on the overview.
    QList<QStringList> m_breeders;
};

// Inserts one animal with the fixed breed and colour grau, a left-tattoo sort key from
// LeftTattooSortKey and a birth passed through DateParam. An empty buyer goes in as NULL, so "no
// buyer" is not stored as an empty name.
int TestOverviewPrints::Add(const QString& status, int geschlecht, const QString& rechts, const QString& links,
                            const QString& geburt, const QVariant& vaterid, const QVariant& mutterid,
                            const QString& kurzbemerk, const QString& notiz, const QString& buyer)
{
    const int id = m_nNextId++;
    m_pDb->AddAnimal({{QStringLiteral("id"), id}, {QStringLiteral("status"), status}, {QStringLiteral("geschlecht"), geschlecht},
                      {QStringLiteral("rechts"), rechts}, {QStringLiteral("links"), links},
                      {QStringLiteral("sortlinks"), LeftTattooSortKey(links, geburt)}, {QStringLiteral("rasse"), kRiesen},
                      {QStringLiteral("farbe"), QStringLiteral("grau")}, {QStringLiteral("geburt"), CVidovuzevDoc::DateParam(geburt)},
                      {QStringLiteral("kurzbemerk"), kurzbemerk}, {QStringLiteral("vaterid"), vaterid},
                      {QStringLiteral("mutterid"), mutterid}, {QStringLiteral("notiz"), notiz},
                      {QString::fromUtf8("verkaufzüchter"), buyer.isEmpty() ? QVariant() : QVariant(buyer)}});
    return id;
}

// The street is a QVariant so that a NULL street can be stored, as for Öder.
void TestOverviewPrints::AddAddress(const QString& name, const QVariant& strasse, const QString& ort,
                                    const QString& telefon, const QString& fax)
{
    m_pDb->Exec(QString::fromUtf8("INSERT INTO Adressen (name, straße, ort, telefon, fax) VALUES (?, ?, ?, ?, ?)"),
                {name, strasse, ort, telefon, fax});
}

void TestOverviewPrints::initTestCase()
{
    m_pDb = std::make_unique<CTestDb>();
    QVERIFY(m_pDb->Dir().IsValid());
    // Each print needs its project copied in; a failed copy names the file in the failure message.
    for (int nPrint = AnimalList; nPrint <= BreederList; ++nPrint) {
        const QString name = ProjectName(nPrint);
        QVERIFY2(m_pDb->CopyProject(name), qPrintable(name));
    }
    m_pDb->Exec(QStringLiteral("UPDATE Einstellungen SET rasse=? WHERE id=1"), {kRiesen});
    const QString none;
    // -1 is the plain "no parent". The fixture also uses 999, an id without a row, and NULL, so
    // three kinds of missing parent reach the prints.
    const QVariant noId(-1);

    // Ancestors, the parents of the first buck.
    const int father = Add(QStringLiteral("A"), 0, QStringLiteral("V1"), QStringLiteral("11"), none, noId, noId);
    const int mother = Add(QStringLiteral("A"), 1, QStringLiteral("M1"), QStringLiteral("21"), none, noId, noId);
    // Sex prints as "1,0" for a buck and "0,1" for a doe, and the tattoo as right and left ear
    // joined by two spaces. Ancestors have no birth, so that cell stays empty.
    m_animal[father] = QStringList{"1,0", "V1  11", "", "", "", "grau", ""};
    m_animal[mother] = QStringList{"0,1", "M1  21", "", "", "", "grau", ""};
    m_notes[father] = QStringList{"1,0", "V1  11", "", "", "", ""};
    m_notes[mother] = QStringList{"0,1", "M1  21", "", "", "", ""};

    // Parents: known parents; a father whose row is gone and no mother at all; no parents (-1).
    const int buck = Add(QStringLiteral("E"), 0, QStringLiteral("A1"), QStringLiteral("112"),
                         QStringLiteral("01.02.2008"), father, mother, QStringLiteral("guter Rammler\nzweite Zeile"),
                         QStringLiteral("Zeile eins\r\nZeile zwei"));
    // Father 999 has no row and the mother is NULL, so both parent cells of this buck print empty.
    const int lost = Add(QStringLiteral("E"), 0, QStringLiteral("Z9"), QStringLiteral("3.5"), none, 999, QVariant());
    const int doe = Add(QStringLiteral("E"), 1, QStringLiteral("B2"), QStringLiteral("45"),
                        QStringLiteral("03.04.2008"), noId, noId, none, QStringLiteral("alles ok"));
    // The animal list shows only the first line of the short remark, while the notes list prints
    // the whole note with its CRLF turned into a single line break.
    m_animal[buck] = QStringList{"1,0", "A1  112", "V1  11", "M1  21", "01.02.2008", "grau", "guter Rammler"};
    m_animal[lost] = QStringList{"1,0", "Z9  3.5", "", "", "", "grau", ""};
    m_animal[doe] = QStringList{"0,1", "B2  45", "", "", "03.04.2008", "grau", ""};
    m_notes[buck] = QStringList{"1,0", "A1  112", "V1  11", "M1  21", "01.02.2008", "Zeile eins\nZeile zwei"};
    m_notes[lost] = QStringList{"1,0", "Z9  3.5", "", "", "", ""};
    m_notes[doe] = QStringList{"0,1", "B2  45", "", "", "03.04.2008", "alles ok"};

    // Young animals of 2010 in two litters of the doe; buyers with an address (named in
    // another case), without an address row, with an address lacking its street, and none.
    const QString march = QStringLiteral("10.03.2010");
    const QString april = QStringLiteral("20.04.2010");
    const int y1 = Add(QStringLiteral("J"), 0, QStringLiteral("RR"), QStringLiteral("3001"), march, buck, doe, none,
                       none, QStringLiteral("bauer"));
    const int y2 = Add(QStringLiteral("J"), 1, QStringLiteral("RR"), QStringLiteral("3002"), march, buck, doe, none,
                       none, QStringLiteral("Unbekannt"));
    const int y3 = Add(QStringLiteral("J"), 1, QStringLiteral("RR"), QStringLiteral("unbek."), march, buck, doe);
    const int y4 = Add(QStringLiteral("M"), 0, QStringLiteral("RR"), QStringLiteral("4001"), april, lost, doe, none,
                       none, QString::fromUtf8("Öder"));
    m_animal[y1] = QStringList{"1,0", "RR  3001", "A1  112", "B2  45", march, "grau", ""};
    m_animal[y2] = QStringList{"0,1", "RR  3002", "A1  112", "B2  45", march, "grau", ""};
    // y3 is stored as a doe, but its left tattoo is "unbek.". The expected rows leave its sex cell
    // empty, and the notes list drops the left tattoo while the sales list prints it.
    m_animal[y3] = QStringList{"", "RR  unbek.", "A1  112", "B2  45", march, "grau", ""};
    m_animal[y4] = QStringList{"1,0", "RR  4001", "Z9  3.5", "B2  45", april, "grau", ""};
    m_notes[y1] = QStringList{"1,0", "RR  3001", "A1  112", "B2  45", march, ""};
    m_notes[y2] = QStringList{"0,1", "RR  3002", "A1  112", "B2  45", march, ""};
    m_notes[y3] = QStringList{"", "RR  ", "A1  112", "B2  45", march, ""};
    m_notes[y4] = QStringList{"1,0", "RR  4001", "Z9  3.5", "B2  45", april, ""};
    // Buyer "bauer" prints with the street and place of the address "Bauer", so the buyer lookup
    // ignores case. A buyer without an address row, or whose address lacks a street, prints as
    // name and comma only, and no buyer gives an empty cell.
    m_sales[y1] = QStringList{"1,0", "RR  3001", "bauer, Hauptstr. 1, 12345 Adorf"};
    m_sales[y2] = QStringList{"0,1", "RR  3002", "Unbekannt, "};
    m_sales[y3] = QStringList{"", "RR  unbek.", ""};
    m_sales[y4] = QStringList{"1,0", "RR  4001", QString::fromUtf8("Öder, ")};

    // The address book, sorted the German way: case ignored, umlauts beside their vowels.
    AddAddress(QStringLiteral("Zeller"), QStringLiteral("Ringweg 3"), QStringLiteral("99999 Zdorf"),
               QStringLiteral("0999 1"), QString());
    AddAddress(QString::fromUtf8("Öder"), QVariant(), QStringLiteral("55555 Odorf"), QString(), QString());
    AddAddress(QStringLiteral("Bauer"), QStringLiteral("Hauptstr. 1"), QStringLiteral("12345 Adorf"),
               QStringLiteral("01234 567"), QStringLiteral("01234 568"));
    AddAddress(QStringLiteral("Ober"), QStringLiteral("Feldweg 7"), QStringLiteral("55555 Odorf"),
               QStringLiteral("0555 2"), QString());
    AddAddress(QStringLiteral("ahrens"), QString::fromUtf8("Mühlenstraße 2"), QStringLiteral("22222 Bdorf"),
               QString(), QString());
    // "ahrens" comes first although lowercase, and "Öder" sorts as an O word after "Ober" (b
    // before d). The NULL street prints as an empty cell.
    m_breeders = {
        {"ahrens", QString::fromUtf8("Mühlenstraße 2"), "22222 Bdorf", "", ""},
        {"Bauer", "Hauptstr. 1", "12345 Adorf", "01234 567", "01234 568"},
        {"Ober", "Feldweg 7", "55555 Odorf", "0555 2", ""},
        {QString::fromUtf8("Öder"), "", "55555 Odorf", "", ""},
        {"Zeller", "Ringweg 3", "99999 Zdorf", "0999 1", ""},
    };

    // Created once, sized and shown before RefreshView fills it. Every test reuses it and changes
    // only the list mode.
    m_pOverview = std::make_unique<CVidovuzevUebersicht>(&m_pDb->Doc());
    m_pOverview->resize(420, 700);
    m_pOverview->show();
    m_pOverview->RefreshView();
}

void TestOverviewPrints::Show(int nMode, const QString& strYear)
{
    // Going by the data row names, mode 0 lists the parents, 1 the young of strYear and 2 the
    // ancestors. The breed filter is always the fixture's breed.
    m_pOverview->ShowList(static_cast<EListMode>(nMode), kRiesen, strYear);
}

QList<QStringList> TestOverviewPrints::Expected(int nPrint) const
{
    // The breeder list comes from the address book, not from the overview.
    if (nPrint == BreederList)
        return m_breeders;
    const QHash<int, QStringList>& cells = nPrint == AnimalList ? m_animal : nPrint == NotesList ? m_notes : m_sales;
    // Row width is taken from any entry, since every entry of one table has the same length; the
    // table must not be empty.
    const int nColumns = int(cells.begin()->size());
    QList<QStringList> rows;
    for (const UEBERSICHTZEILE& row : m_pOverview->Rows()) {
        // A separator row (id -1) prints as a row of empty cells as wide as the others.
        if (row.id == -1) {
            QStringList empty;
            for (int c = 0; c < nColumns; ++c)
                empty << QString();
            rows << empty;
            continue;
        }
        // An id without recorded cells gives an empty list, which makes the comparison fail for a
        // row the fixture did not expect.
        rows << cells.value(row.id);
    }
    return rows;
}

void TestOverviewPrints::PrintedRows_data()
{
    QTest::addColumn<int>("print");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QStringList>("heading"); // texts every page shows

    const QString riesen = kRiesen;
    // Parents: buck and lost are bucks and doe is a doe, giving the counts 2 and 1.
    QTest::newRow("animals, parents") << int(AnimalList) << 0 << QString()
        << QStringList{"Tierliste " + riesen, "Elterntiere", QString::fromUtf8("Rammler: 2   Häsinnen: 1")};
    // Young of 2010: y1 and y4 are bucks, y2 and y3 are stored as does, giving 2 and 2.
    QTest::newRow("animals, young in litters") << int(AnimalList) << 1 << QStringLiteral("2010")
        << QStringList{"Tierliste " + riesen, "Jungtiere 2010", QString::fromUtf8("Rammler: 2   Häsinnen: 2")};
    // The ancestor list carries no sex counts.
    QTest::newRow("animals, ancestors") << int(AnimalList) << 2 << QString()
        << QStringList{"Tierliste " + riesen, "Ahnenliste"};
    QTest::newRow("notes, parents") << int(NotesList) << 0 << QString()
        << QStringList{"Notizenliste Elterntiere", "Rasse: " + riesen};
    QTest::newRow("notes, young") << int(NotesList) << 1 << QStringLiteral("2010")
        << QStringList{"Notizenliste Jungtiere 2010"};
    QTest::newRow("notes, ancestors") << int(NotesList) << 2 << QString()
        << QStringList{"Notizenliste Ahnentiere"};
    QTest::newRow("sales") << int(SalesList) << 1 << QStringLiteral("2010")
        << QStringList{"Jungtier-Verkaufsliste 2010", "Rasse: " + riesen};
    QTest::newRow("breeders") << int(BreederList) << 0 << QString()
        << QStringList{QString::fromUtf8("Züchterliste")};
}

// Every row of the overview, separators as empty rows, with the fields filled
// from the animal's row, its parents and its buyer.
void TestOverviewPrints::PrintedRows()
{
    QFETCH(int, print);
    QFETCH(int, mode);
    QFETCH(QString, year);
    QFETCH(QStringList, heading);
    Show(mode, year);
    // The breeder list ignores the overview. For the other prints the chosen mode must contain a
    // separator, so Expected's empty-row path gets tested.
    if (print != BreederList)
        QVERIFY2(std::any_of(m_pOverview->Rows().begin(), m_pOverview->Rows().end(),
                             [](const UEBERSICHTZEILE& row) { return row.id == -1; }),
                 "the fixture should give a separator row");

    // Created before the print so it captures it; exactly one preview and no message box are
    // expected.
    CTestReportUi ui;
    m_messages.shown.clear();
    RunPrint(&m_pDb->Doc(), m_pOverview.get(), print);
    QCOMPARE(m_messages.shown, QStringList());
    QCOMPARE(ui.nPreviews, 1);
    QCOMPARE(ui.preview.TableRows(), Expected(print));
    // Only the first page's texts are checked: the case's heading texts plus the fixed foot texts.
    const QStringList texts = ui.preview.Pages().at(0).Texts();
    for (const QString& text : heading + QStringList{"Vidovuzev 5.7", "Seite 1"})
        QVERIFY2(texts.contains(text), qPrintable(text + " missing in: " + texts.join(" | ")));
}

void TestOverviewPrints::Pdf_data()
{
    QTest::addColumn<int>("print");
    QTest::addColumn<int>("mode");
    QTest::newRow("animal list") << int(AnimalList) << 0;
    QTest::newRow("notes list") << int(NotesList) << 0;
    QTest::newRow("sales list") << int(SalesList) << 1;
    QTest::newRow("breeder list") << int(BreederList) << 0;
}

// The PDF's text holds the rows in order; page 1 carries a heading, a table and a foot.
// With VIDOVUZEV_PRINT_PICTURES set to a folder, the pictures of page 1 are kept there.
void TestOverviewPrints::Pdf()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("poppler-utils are not installed");
    QFETCH(int, print);
    QFETCH(int, mode);
    // The sales list uses young mode with year 2010; the other prints use mode 0 without a year.
    Show(mode, mode == 1 ? QStringLiteral("2010") : QString());

    QTemporaryDir dir;
    CTestReportUi ui;
    // Writes the print to a PDF in the temporary folder instead of opening a preview.
    ui.output = EReportOutput::Pdf;
    ui.strFile = dir.filePath(QStringLiteral("liste.pdf"));
    RunPrint(&m_pDb->Doc(), m_pOverview.get(), print);
    QVERIFY(QFile::exists(ui.strFile));

    const QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), ui.strFile, QStringLiteral("-")});
    // Search cursor: each word must be found at or after the end of the previous one, so rows and
    // cells must appear in order. Cells are split at whitespace so layout gaps and wrapping do not
    // matter; "RR  3001" is sought as "RR" then "3001". Empty cells and separator rows add no
    // words.
    int nPos = 0;
    for (const QStringList& row : Expected(print)) {
        for (const QString& cell : row) {
            for (const QString& word : cell.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
                const int nFound = text.indexOf(word, nPos);
                QVERIFY2(nFound >= 0, qPrintable(word + " missing or out of order in:\n" + text));
                nPos = nFound + int(word.size());
            }
        }
    }

    const QString base = dir.filePath(QStringLiteral("seite"));
    // Renders only page 1 at 100 dpi. -singlefile writes base plus ".png" without a page number.
    RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                                         QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                         QStringLiteral("1"), QStringLiteral("-singlefile"), ui.strFile, base});
    const QImage page(base + QStringLiteral(".png"));
    QVERIFY(!page.isNull());
    // A4 portrait, and ink in the heading, right below it (the table's header) and in the foot.
    QVERIFY(qAbs(double(page.height()) / page.width() - 297.0 / 210.0) < 0.02);
    // Pixels per millimetre. At 100 dpi an A4 page is about 1169 pixels high, giving about 3.94,
    // so the heading band from 12 to 20 mm covers rows 47 to 78.
    const double dPerMm = page.height() / 297.0;
    QVERIFY(HasInk(page, int(12 * dPerMm), int(20 * dPerMm)));
    QVERIFY(HasInk(page, int(29 * dPerMm), int(36 * dPerMm)));
    QVERIFY(HasInk(page, int(278 * dPerMm), int(285 * dPerMm)));
    // Pictures are kept only when the variable names a folder.
    const QString keep = qEnvironmentVariable("VIDOVUZEV_PRINT_PICTURES");
    if (!keep.isEmpty())
        page.save(QDir(keep).filePath(QFileInfo(ProjectName(print)).completeBaseName() + QStringLiteral(".png")));
}

void TestOverviewPrints::CertificateNeedsAFocusedRow()
{
    Show(0, QString());
    m_messages.shown.clear();
    // With no focused row the certificate asks for a selection and opens nothing.
    m_pOverview->List()->SetFocusedItem(-1);
    COverviewPrints(&m_pDb->Doc(), m_pOverview.get()).ShowPedigreeCertificate();
    QCOMPARE(m_messages.shown, QStringList{QString::fromUtf8("Bitte wählen Sie zuvor ein Tier aus!")});

    // The focused animal's certificate opens; a separator row opens nothing.
    QStringList opened;
    // Replaces the modal run: it records the dialog's title and rejects it at once so the test
    // does not block.
    m_messages.onExec = [&](QDialog& dialog) {
        opened << dialog.windowTitle();
        return int(QDialog::Rejected);
    };
    m_messages.shown.clear();
    m_pOverview->List()->SetFocusedItem(0);
    COverviewPrints(&m_pDb->Doc(), m_pOverview.get()).ShowPedigreeCertificate();
    QCOMPARE(m_messages.shown, QStringList());
    const UEBERSICHTZEILE& row = m_pOverview->Rows()[0];
    // The title joins the focused row's second and third columns with two spaces, then adds a
    // comma and the breed.
    QCOMPARE(opened, QStringList{QStringLiteral("Abstammungsnachweis: ") + row.cols[1] + QStringLiteral("  ")
                                 + row.cols[2] + QStringLiteral(", ") + kRiesen});
    const auto separator = std::find_if(m_pOverview->Rows().begin(), m_pOverview->Rows().end(),
                                        [](const UEBERSICHTZEILE& each) { return each.id == -1; });
    QVERIFY(separator != m_pOverview->Rows().end());
    // Focuses the first separator. The certificate must not open, so opened still holds one title.
    m_pOverview->List()->SetFocusedItem(int(separator - m_pOverview->Rows().begin()));
    COverviewPrints(&m_pDb->Doc(), m_pOverview.get()).ShowPedigreeCertificate();
    QCOMPARE(opened.size(), 1);
    // Cleared so that the hook does not reach later tests.
    m_messages.onExec = nullptr;
}

void TestOverviewPrints::EmptyAddressBookPrintsNothing()
{
    // Empties the address book for the rest of the run. Declared last, this test runs after the
    // breeder-list cases that need the addresses.
    m_pDb->Exec(QStringLiteral("DELETE FROM Adressen"));
    CTestReportUi ui;
    m_messages.shown.clear();
    COverviewPrints(&m_pDb->Doc(), m_pOverview.get()).PrintBreederList();
    // An empty address book gives no report dialog and no message.
    QCOMPARE(ui.nDialogs, 0);
    QCOMPARE(m_messages.shown, QStringList());
}

QTEST_MAIN(TestOverviewPrints)
#include "TestOverviewPrints.moc"

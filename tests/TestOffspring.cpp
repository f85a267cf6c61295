// The offspring search: the chosen parents, the list it prints and its messages.
#include "ReportTestUi.h"
#include "TestSupport.h"

#include "kit/VidovuzevDoc.h"
#include "register/Nachkommen.h"
#include "register/VidovuzevUebersicht.h"
#include "store/TattooRules.h"

#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QString kRex = QStringLiteral("Rex");
const QString kWidder = QStringLiteral("Widder");
// The whole text of the message the search shows when it finds no young; the no-offspring cases
// compare it against the entire list of shown messages.
const QString kNone = QStringLiteral("Es sind keine Nachkommen vorhanden!");

// Rex bucks "V  1" (1) and "V  2" (2, no young), does "M  3" (3) and "M  4" (4); a
// Widder buck "W  5" (5). Young of 1 x 3 and 1 x 4, of 3 by an unrecorded father, of 5;
// animals without a recorded father that must never appear as anybody's young.
struct Fixture : CTestDb
{
    // Collects the texts of the messages shown while a test runs; the tests compare its shown
    // list, usually against an empty list.
    CTestMessages messages;
    std::unique_ptr<CVidovuzevUebersicht> overview;
    std::unique_ptr<CNachkommen> screen;

    // Builds the overview on the Rex parent list before the screen and links the two, so the
    // screen starts with the Rex breed that ParentLists expects.
    Fixture()
    {
        CopyProject(QStringLiteral("nachkommenliste.lst"));
        Animal(1, "E", "V", "1", kRex, false, {}, -1, -1);
        Animal(2, "E", "V", "2", kRex, false, {}, -1, -1);
        Animal(3, "E", "M", "3", kRex, true, {}, -1, -1);
        Animal(4, "E", "M", "4", kRex, true, {}, -1, -1);
        Animal(5, "E", "W", "5", kWidder, false, {}, -1, -1);
        // A parent id of -1 marks an unrecorded parent: 10 to 12 are V 1 x M 3, 13 is V 1 x M 4,
        // 14 has only the mother M 3, and 15 has only the Widder father W 5.
        Animal(10, "J", "K", "12", kRex, true, "01.05.2012", 1, 3, "blau");
        Animal(11, "J", "K", "9", kRex, false, "01.05.2012", 1, 3, "grau");
        Animal(12, "J", "A", "20", kRex, false, "01.05.2012", 1, 3, "blau");
        Animal(13, "J", "L", "1", kRex, true, "03.03.2013", 1, 4, "blau");
        Animal(14, "J", "N", "1", kRex, true, "03.03.2014", -1, 3, "weiß");
        Animal(15, "J", "Q", "1", kWidder, false, "03.03.2014", 5, -1, "wildfarben");
        overview = std::make_unique<CVidovuzevUebersicht>(&Doc());
        overview->RefreshView();
        overview->ShowList(EListMode::Elterntiere, kRex);
        screen = std::make_unique<CNachkommen>(&Doc());
        screen->SetOverview(overview.get());
        screen->RefreshView();
    }

    // Inserts one animal row; the sort key comes from the left tattoo with an empty birth date,
    // and bHaesin is stored as the sex, where true prints as "0,1" (K 12 in PrintPdf) and false as
    // "1,0".
    void Animal(int id, const char* status, const char* rechts, const char* links, const QString& rasse,
                bool bHaesin, const QString& geburt, int vater, int mutter, const QString& farbe = {})
    {
        AddAnimal({{QStringLiteral("id"), id}, {QStringLiteral("status"), QString::fromUtf8(status)},
                   {QStringLiteral("geschlecht"), bHaesin}, {QStringLiteral("rechts"), QString::fromUtf8(rechts)},
                   {QStringLiteral("links"), QString::fromUtf8(links)},
                   {QStringLiteral("sortlinks"), LeftTattooSortKey(QString::fromUtf8(links), QString())},
                   {QStringLiteral("rasse"), rasse}, {QStringLiteral("farbe"), farbe},
                   {QStringLiteral("geburt"), CVidovuzevDoc::DateParam(geburt)},
                   {QStringLiteral("vaterid"), vater}, {QStringLiteral("mutterid"), mutter}});
    }

    // Selects the entry with exactly this text, so an empty text picks the leading empty entry; if
    // no entry has the text, the test is marked failed with the text as the message.
    void Choose(QComboBox* pBox, const QString& text)
    {
        const int index = pBox->findText(text);
        QVERIFY2(index >= 0, qPrintable(text));
        pBox->setCurrentIndex(index);
    }

    // Prints to the preview; the lines of the first page, empty when nothing was shown.
    QStringList Print(CTestReportUi& ui)
    {
        // Clicks the button with object name "1087" on the screen; a result is read only when
        // exactly one preview opened and it has at least one page.
        screen->findChild<QPushButton*>(QStringLiteral("1087"))->click();
        if (ui.nPreviews != 1 || ui.preview.Pages().empty())
            return {};
        return ui.preview.Pages().at(0).Texts();
    }
};

} // namespace

class TestOffspring : public QObject
{
    Q_OBJECT

private slots:
    void ParentLists();
    void Print_data();
    void Print();
    void NoParentChosen();
    void ParentNoLongerStored();
    void BreedChangedOnTheScreen();
    void PrintPdf();
};

// Each list holds the breed's parent animals of one sex behind an empty entry, which is chosen.
void TestOffspring::ParentLists()
{
    Fixture f;
    QCOMPARE(f.screen->m_pRasse->currentText(), kRex);
    auto items = [](QComboBox* pBox) {
        QStringList texts;
        for (int i = 0; i < pBox->count(); ++i)
            texts << pBox->itemText(i);
        return texts;
    };
    // The list shows each Rex buck, including V 2, which has no young, behind the empty entry; the
    // tattoo is shown with two spaces ("V  1"), and the Widder buck is absent.
    QCOMPARE(items(f.screen->m_pVater), (QStringList{"", "V  1", "V  2"}));
    QCOMPARE(items(f.screen->m_pMutter), (QStringList{"", "M  3", "M  4"}));
    QCOMPARE(f.screen->m_pVater->currentIndex(), 0);

    f.Choose(f.screen->m_pRasse, kWidder);
    // setCurrentIndex does not emit activated, so the signal is emitted by hand to make the screen
    // refill its parent lists for the new breed.
    emit f.screen->m_pRasse->activated(f.screen->m_pRasse->currentIndex());
    QCOMPARE(items(f.screen->m_pVater), (QStringList{"", "W  5"}));
    // Widder has no does, so the mother list holds only the empty entry.
    QCOMPARE(items(f.screen->m_pMutter), QStringList{""});
    QCOMPARE(f.messages.shown, QStringList());
}

void TestOffspring::Print_data()
{
    QTest::addColumn<QString>("vater");
    QTest::addColumn<QString>("mutter");
    QTest::addColumn<QString>("heading"); // empty: nothing is printed
    // Each row lists the offspring in the order the printed list must show them.
    QTest::addColumn<QStringList>("rows"); // the offspring's tattoos in the list's order

    // V 1 fathered 10, 11 and 12 with M 3 and 13 with M 4; within K the left tattoos sort by
    // number, so 9 comes before 12.
    QTest::newRow("buck") << "V  1" << "" << "Nachkommen vom Rammler V  1"
                          << QStringList{"A   20", "K   9", "K   12", "L   1"};
    // M 3's young include 14, whose father is unrecorded, but not 13, whose mother is M 4.
    QTest::newRow("doe") << "" << "M  3" << QString::fromUtf8("Nachkommen der Häsin M  3")
                         << QStringList{"A   20", "K   9", "K   12", "N   1"};
    QTest::newRow("pair") << "V  1" << "M  4" << QString::fromUtf8("Nachkommen vom Rammler V  1 und Häsin M  4")
                          << QStringList{"L   1"};
    // V 2 has no young, so the empty heading selects the branch that expects the no-offspring
    // message.
    QTest::newRow("animal without offspring") << "V  2" << "" << QString() << QStringList();
}

void TestOffspring::Print()
{
    QFETCH(QString, vater);
    QFETCH(QString, mutter);
    QFETCH(QString, heading);
    QFETCH(QStringList, rows);

    Fixture f;
    f.Choose(f.screen->m_pVater, vater);
    f.Choose(f.screen->m_pMutter, mutter);
    CTestReportUi ui;
    const QStringList texts = f.Print(ui);
    if (heading.isEmpty()) {
        // With no offspring, only the message appears and no dialog opens.
        QCOMPARE(f.messages.shown, QStringList{kNone});
        QCOMPARE(ui.nDialogs, 0);
        return;
    }
    QCOMPARE(f.messages.shown, QStringList());
    QVERIFY2(texts.contains(heading), qPrintable(texts.join(QLatin1Char('|'))));
    QVERIFY(texts.contains(QStringLiteral("Rasse: Rex")));
    // indexOf gives -1 for a missing row, which is never greater than last; a missing row
    // therefore fails just as a row out of order does.
    int last = -1;
    for (const QString& row : rows) {
        const int at = texts.indexOf(row);
        QVERIFY2(at > last, qPrintable(row + " missing or out of order in: " + texts.join(QLatin1Char('|'))));
        last = at;
    }
    // Counts every line shaped like a young animal's tattoo, so an extra animal fails the test;
    // for "pair", 14 and 15 must not appear beside L 1.
    QCOMPARE(texts.filter(QRegularExpression(QStringLiteral("^[AKLNQ]   [0-9]+$"))).size(), rows.size());
}

void TestOffspring::NoParentChosen()
{
    Fixture f;
    CTestReportUi ui;
    f.Print(ui);
    // When both parent lists stay on the empty entry, the search stops with this request and opens
    // no dialog.
    QCOMPARE(f.messages.shown, QStringList{QString::fromUtf8("Bitte wählen Sie den Vater oder die Mutter aus")});
    QCOMPARE(ui.nDialogs, 0);
}

// A buck deleted after the lists were filled has no offspring: neither the young
// without a recorded father nor the doe's other young are his.
void TestOffspring::ParentNoLongerStored()
{
    Fixture f;
    f.Choose(f.screen->m_pVater, QStringLiteral("V  2"));
    f.Choose(f.screen->m_pMutter, QStringLiteral("M  3"));
    // The row is deleted after both lists were filled, so V 2 is still chosen on the screen.
    f.Exec(QStringLiteral("DELETE FROM Vidovuzev WHERE id=2"));
    CTestReportUi ui;
    f.Print(ui);
    QCOMPARE(f.messages.shown, QStringList{kNone});
    QCOMPARE(ui.nDialogs, 0);
}

// The list names the breed searched, not the overview's.
void TestOffspring::BreedChangedOnTheScreen()
{
    Fixture f;
    f.Choose(f.screen->m_pRasse, kWidder);
    // Emitted by hand for the same reason as in ParentLists: choosing a breed alone does not
    // refill the parent lists.
    emit f.screen->m_pRasse->activated(f.screen->m_pRasse->currentIndex());
    f.Choose(f.screen->m_pVater, QStringLiteral("W  5"));
    CTestReportUi ui;
    const QStringList texts = f.Print(ui);
    QVERIFY2(texts.contains(QStringLiteral("Rasse: Widder")), qPrintable(texts.join(QLatin1Char('|'))));
    QVERIFY(texts.contains(QStringLiteral("Q   1")));
    // Searching another breed on the screen leaves the overview's breed unchanged.
    QCOMPARE(f.overview->Breed(), kRex);
}

// One row as printed: sex, tattoo, colour, birth, both parents; an unrecorded father is blank.
void TestOffspring::PrintPdf()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils are not installed");
    Fixture f;
    f.Choose(f.screen->m_pMutter, QStringLiteral("M  3"));
    QTemporaryDir out;
    CTestReportUi ui;
    // The PDF is written into the temporary directory, which is removed when out goes out of scope
    // at the end of the test.
    ui.output = EReportOutput::Pdf;
    ui.strFile = out.filePath(QStringLiteral("nachkommen.pdf"));
    f.Print(ui);
    QCOMPARE(f.messages.shown, QStringList());
    // -layout keeps each table row on one text line, and simplified() collapses runs of spaces, so
    // the tattoo "M  3" is matched as "M 3".
    const QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), ui.strFile, QStringLiteral("-")});
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n')))
        lines << line.simplified();
    QVERIFY2(lines.contains(QString::fromUtf8("Nachkommen der Häsin M 3")), qPrintable(text));
    QVERIFY2(lines.contains(QString::fromUtf8("0,1 K 12 blau 01.05.2012 V 1 M 3")), qPrintable(text));
    // N 1 has no recorded father, so the line goes straight from the birth date to the mother M 3.
    QVERIFY2(lines.contains(QString::fromUtf8("0,1 N 1 weiß 03.03.2014 M 3")), qPrintable(text));
    QVERIFY2(lines.contains(QString::fromUtf8("1,0 K 9 grau 01.05.2012 V 1 M 3")), qPrintable(text));
}

QTEST_MAIN(TestOffspring)
#include "TestOffspring.moc"

// Mating list: its filters over breeding years, adding and deleting matings, a mating
// turned into a litter entry, and its print.
#include "ReportTestUi.h"
#include "TestSupport.h"

#include "app/MainFrame.h"
#include "app/Rechts.h"
#include "kit/VidovuzevDoc.h"
#include "records/Deckliste.h"
#include "register/Jungtier.h"
#include "register/VidovuzevUebersicht.h"
#include "store/MatingStore.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

// Breed names used in the settings row and on animals and matings; having two breeds lets the
// tests check that each list keeps to the overview's breed.
const QString kRex = QStringLiteral("Rex");
const QString kAlaska = QStringLiteral("Alaska");

// Parent animals of two breeds, a young Rex, and matings over the breeding years
// 2009 to 2011, stored out of date order; with screens, the real right pane beside
// the overview, which lists the Rex parent animals with 2010 as its year.
struct SMatingFixture : CTestDb
{
    // With bScreens false, only the database is filled, for tests that call CMatingStore directly,
    // and frame, overview, rechts and screen stay null. With true, the overview shows the Rex
    // parent animals of 2010 and the mating list is the right pane's current view.
    explicit SMatingFixture(bool bScreens = true)
    {
        CopyProject(QStringLiteral("deckliste.lst"));
        Exec(QString::fromUtf8("UPDATE Einstellungen SET rechts='K12', züchter='Hans Muster', rasse=? WHERE id=1"), {kRex});
        // Status 'E' makes parent animals and 'J' the young animal 7. Sex 0 gives the bucks V1, V2
        // and A1, and 1 the does M1, M2 and A2, as the list boxes in ParentListsFromParentAnimals
        // show. Lists show an animal as rechts and links joined by two spaces, e.g. "V1  111".
        AddAnimal(1, 'E', 0, QStringLiteral("V1"), QStringLiteral("111"), kRex);
        AddAnimal(2, 'E', 0, QStringLiteral("V2"), QStringLiteral("112"), kRex);
        AddAnimal(3, 'E', 1, QStringLiteral("M1"), QStringLiteral("211"), kRex);
        AddAnimal(4, 'E', 1, QStringLiteral("M2"), QStringLiteral("212"), kRex);
        AddAnimal(5, 'E', 0, QStringLiteral("A1"), QStringLiteral("11"), kAlaska);
        AddAnimal(6, 'E', 1, QStringLiteral("A2"), QStringLiteral("12"), kAlaska);
        AddAnimal(7, 'J', 0, QStringLiteral("K12"), QStringLiteral("301"), kRex);
        // The Rex matings go in out of date order (2009-10-20 before 2009-09-15), so a list in
        // date order shows that the code sorts them. ramid and hasid are the animal ids above,
        // e.g. ramid 2 with hasid 4 is V2 with M2.
        AddMating(1, 4, QStringLiteral("2009-10-20"), kRex, QStringLiteral("Oktober 2009"));
        AddMating(2, 4, QStringLiteral("2010-11-05"), kRex, QStringLiteral("November 2010"));
        AddMating(1, 3, QStringLiteral("2009-09-15"), kRex, QStringLiteral("September 2009"));
        AddMating(1, 3, QStringLiteral("2010-10-10"), kRex, QStringLiteral("Oktober 2010"));
        AddMating(2, 3, QStringLiteral("2010-01-31"), kRex, QStringLiteral("Januar 2010"));
        // The Alaska matings fall in the same years as the Rex ones and must not appear in any
        // list under the Rex overview.
        AddMating(5, 6, QStringLiteral("2010-02-01"), kAlaska, QStringLiteral("Alaska 2010"));
        AddMating(5, 6, QStringLiteral("2011-03-01"), kAlaska, QStringLiteral("Alaska 2011"));
        if (!bScreens)
            return;

        // The main frame answers the litter entry request of the mating list.
        frame = std::make_unique<CMainFrame>(&Doc());
        overview = frame->Overview();
        rechts = frame->Rechts();
        // The mating list takes its breed and year from the overview, so this is set before the
        // list is shown; Filters changes the year the same way.
        overview->ShowList(EListMode::Elterntiere, kRex, QStringLiteral("2010"));
        rechts->ShowView(EScreen::Deckliste);
        // The cast gives the tests direct access to the CDeckliste members such as m_lbRammler,
        // m_pFilter and m_listDeckliste.
        screen = qobject_cast<CDeckliste*>(rechts->View(EScreen::Deckliste));
    }

    // Fills the given columns plus sortlinks 0 and a fixed birth date of 2010-03-01; the status
    // char becomes a one-letter string.
    void AddAnimal(int id, char status, int sex, const QString& rechts, const QString& links, const QString& rasse)
    {
        CTestDb::AddAnimal({{QStringLiteral("id"), id}, {QStringLiteral("status"), QString(QLatin1Char(status))},
                            {QStringLiteral("geschlecht"), sex}, {QStringLiteral("rechts"), rechts},
                            {QStringLiteral("links"), links}, {QStringLiteral("sortlinks"), 0},
                            {QStringLiteral("rasse"), rasse}, {QStringLiteral("geburt"), QStringLiteral("2010-03-01")}});
    }
    // Inserts straight into Deckliste with SQL, not through CMatingStore; datum is in ISO form,
    // the form the tests' WHERE clauses compare against, e.g. datum='2010-10-10'.
    void AddMating(int ramid, int hasid, const QString& datum, const QString& rasse, const QString& bemerkung)
    {
        Exec(QStringLiteral("INSERT INTO Deckliste (ramid, hasid, datum, rasse, bemerkung) VALUES (?, ?, ?, ?, ?)"),
             {ramid, hasid, datum, rasse, bemerkung});
    }
    // Counts Deckliste rows matching a raw WHERE clause with ? parameters; the tests pass "1=1" to
    // count every row.
    int Count(const QString& where, const QVariantList& params = {})
    {
        return Int(QStringLiteral("SELECT count(*) FROM Deckliste WHERE ") + where, params);
    }

    // Marks an entry of a list box as the user does (an empty text clears the mark).
    static void Mark(QListWidget* pList, const QString& text)
    {
        // Exact matching means the text must include the two spaces, e.g. "V1  111".
        const QList<QListWidgetItem*> found = pList->findItems(text, Qt::MatchExactly);
        // An empty or unknown text clears the selection instead of leaving an earlier mark in
        // place.
        if (text.isEmpty() || found.isEmpty()) {
            pList->clearSelection();
            return;
        }
        // Setting the current item goes through the list widget's change signals as a click does,
        // so the screen reacts as to a user's mark.
        pList->setCurrentItem(found.first());
    }
    // Filter ids as the data tables use them: 0 all matings of the breed, 1 the overview's year, 2
    // the marked doe, 3 the marked buck.
    void ChooseFilter(int filter) { screen->m_pFilter->button(filter)->click(); }
    // Buttons are found by object name. The tests use "1024" to add, "1025" to delete, "1026" to
    // open the litter entry and "1027" to print, as their results show.
    void Click(const char* id) { screen->findChild<QPushButton*>(QString::fromLatin1(id))->click(); }

    // The list's rows as "date | buck | doe | remark".
    QStringList Rows() const
    {
        // Reads columns 0 to 3 of each top-level item in display order, so comparing the result
        // also checks the sorting.
        QStringList rows;
        for (int i = 0; i < screen->m_listDeckliste->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* pItem = screen->m_listDeckliste->topLevelItem(i);
            rows << QStringList{pItem->text(0), pItem->text(1), pItem->text(2), pItem->text(3)}.join(QStringLiteral(" | "));
        }
        return rows;
    }
    // Makes row i the focused one, as a click does.
    void FocusRow(int i) { screen->m_listDeckliste->setCurrentItem(screen->m_listDeckliste->topLevelItem(i)); }
    // Fills only the date and remark fields; the buck and doe are marked separately with Mark.
    void TypeEntry(const QString& date, const QString& remark)
    {
        screen->m_pDeckdatum->setText(date);
        screen->m_pBemerkung->setPlainText(remark);
    }

    // Tests read the texts of shown messages from shown and queue answers to questions in answers.
    // It is declared before frame, so it is built before the frame and destroyed after it.
    CTestMessages messages;
    std::unique_ptr<CMainFrame> frame;
    CVidovuzevUebersicht* overview = nullptr; // the frame's
    CRechts* rechts = nullptr;
    CDeckliste* screen = nullptr;
};

// Expected list rows: the date as dd.MM.yyyy, buck and doe as "rechts  links", then the remark.
// Their order here is the date order the list must keep.
const QString kSep09 = QStringLiteral("15.09.2009 | V1  111 | M1  211 | September 2009");
const QString kOct09 = QStringLiteral("20.10.2009 | V1  111 | M2  212 | Oktober 2009");
const QString kJan10 = QStringLiteral("31.01.2010 | V2  112 | M1  211 | Januar 2010");
const QString kOct10 = QStringLiteral("10.10.2010 | V1  111 | M1  211 | Oktober 2010");
const QString kNov10 = QStringLiteral("05.11.2010 | V2  112 | M2  212 | November 2010");

} // namespace

class TestMatings : public QObject
{
    Q_OBJECT

private slots:
    void LitterDate_data();
    void LitterDate();
    void StoreFilters_data();
    void StoreFilters();
    void StoreAddAndDelete();
    void ParentListsFromParentAnimals();
    void Filters_data();
    void Filters();
    void AddOrReplaceRemark();
    void AddNeedsBuckDoeAndDate_data();
    void AddNeedsBuckDoeAndDate();
    void FailedWritesKeepInput_data();
    void FailedWritesKeepInput();
    void RowIntoFields();
    void OpenedFromMenuAddsANewMating();
    void LeavingAsksForTheTypedMating_data();
    void LeavingAsksForTheTypedMating();
    void MatingOfDeletedAnimal();
    void MatingToLitter_data();
    void MatingToLitter();
    void PrintPdf();
};

void TestMatings::LitterDate_data()
{
    QTest::addColumn<QString>("mating");
    QTest::addColumn<QString>("litter");
    // Each litter date is 31 days after the mating. 31.01.2010 plus the 28 days of February gives
    // 28.02, and three more give 03.03.2010. In leap year 2012, 29 February makes it 02.03.2012
    // instead.
    QTest::newRow("end of January") << "31.01.2010" << "03.03.2010";
    QTest::newRow("into the next year") << "01.12.2009" << "01.01.2010";
    QTest::newRow("over the change to summer time") << "27.03.2010" << "27.04.2010";
    QTest::newRow("over the change to winter time") << "30.09.2010" << "31.10.2010";
    QTest::newRow("leap year") << "31.01.2012" << "02.03.2012";
    // An empty mating date gives an empty litter date rather than a date computed from nothing.
    QTest::newRow("no date") << "" << "";
}

void TestMatings::LitterDate()
{
    QFETCH(QString, mating);
    QFETCH(QString, litter);
    // LitterDateOfMating takes and returns dd.MM.yyyy text.
    QCOMPARE(LitterDateOfMating(mating), litter);
}

void TestMatings::StoreFilters_data()
{
    QTest::addColumn<QString>("rasse");
    QTest::addColumn<int>("filter");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("animal"); // 0: none marked
    QTest::addColumn<QStringList>("remarks");
    const QString sep09 = QStringLiteral("September 2009");
    const QString oct09 = QStringLiteral("Oktober 2009");
    const QString jan10 = QStringLiteral("Januar 2010");
    const QString oct10 = QStringLiteral("Oktober 2010");
    const QString nov10 = QStringLiteral("November 2010");
    // Remarks are expected in date order. The year rows show which matings belong to a breeding
    // year: 2010 takes 20.10.2009, 31.01.2010 and 10.10.2010 but not 15.09.2009 or 05.11.2010. So
    // 20.10.2009 is listed under both 2009 and 2010, and 10.10.2010 under both 2010 and 2011.
    QTest::newRow("all") << kRex << 0 << 2010 << 0 << QStringList{sep09, oct09, jan10, oct10, nov10};
    QTest::newRow("all of the other breed") << kAlaska << 0 << 2010 << 0 << QStringList{"Alaska 2010", "Alaska 2011"};
    QTest::newRow("year 2009") << kRex << 1 << 2009 << 0 << QStringList{sep09, oct09};
    QTest::newRow("year 2010: both Octobers") << kRex << 1 << 2010 << 0 << QStringList{oct09, jan10, oct10};
    QTest::newRow("year 2011") << kRex << 1 << 2011 << 0 << QStringList{oct10, nov10};
    // The doe and buck filters are limited by the year too: M2 has matings of 20.10.2009 and
    // 05.11.2010, and for 2009 only the first is listed.
    QTest::newRow("doe M1 in 2010") << kRex << 2 << 2010 << 3 << QStringList{jan10, oct10};
    QTest::newRow("doe M2 in 2009") << kRex << 2 << 2009 << 4 << QStringList{oct09};
    // Filter 2 or 3 with no animal lists nothing, not every mating.
    QTest::newRow("no doe") << kRex << 2 << 2010 << 0 << QStringList();
    QTest::newRow("buck V2 in 2011") << kRex << 3 << 2011 << 2 << QStringList{nov10};
    QTest::newRow("no buck") << kRex << 3 << 2010 << 0 << QStringList();
}

void TestMatings::StoreFilters()
{
    QFETCH(QString, rasse);
    QFETCH(int, filter);
    QFETCH(int, year);
    QFETCH(int, animal);
    QFETCH(QStringList, remarks);
    SMatingFixture f(false);
    // An animal of 0 in the table is passed as std::nullopt, meaning no animal is marked.
    const QVector<CMating> matings =
        CMatingStore(f.Doc().m_db)
            .List(rasse, static_cast<EMatingFilter>(filter), year, animal ? std::optional<qint64>(animal) : std::nullopt);
    QStringList listed;
    for (const CMating& m : matings)
        listed << m.bemerkung;
    QCOMPARE(listed, remarks);
}

// One mating per pair and day: a second add only replaces the remark and keeps the breed.
void TestMatings::StoreAddAndDelete()
{
    SMatingFixture f(false);
    CMatingStore store(f.Doc().m_db);
    const QDate day(2012, 5, 1);
    // Add returns true when it inserts a new row.
    QVERIFY(store.Add(1, 3, day, kRex, QStringLiteral("eins")));
    // For a pair and day already stored, Add returns false. Yet, as the count below shows, it
    // still writes the new remark 'zwei' and keeps breed Rex.
    QVERIFY(!store.Add(1, 3, day, kAlaska, QStringLiteral("zwei")));
    QVERIFY(store.Add(1, 3, day.addDays(1), kRex, QString()));
    QCOMPARE(store.Count(1, 3, day), 1);
    QCOMPARE(f.Count(QStringLiteral("datum='2012-05-01' AND rasse=? AND bemerkung='zwei'"), {kRex}), 1);
    // Delete returns the number of rows removed, here 1; the next day's mating of the same pair is
    // left.
    QCOMPARE(store.Delete(1, 3, day), 1);
    QCOMPARE(store.Count(1, 3, day), 0);
    QCOMPARE(store.Count(1, 3, day.addDays(1)), 1);
}

// The overview is switched to parent animals first; separators and young animals stay out.
void TestMatings::ParentListsFromParentAnimals()
{
    SMatingFixture f;
    // The pane leaves the mating list and the overview switches to young animals, so showing the
    // list again must switch the overview back.
    f.rechts->ShowView(EScreen::Startbild);
    f.overview->ShowList(EListMode::Jungtiere, kRex, QStringLiteral("2010"));
    // The young-animal list must really hold rows, so that the switch back is a visible change.
    QVERIFY(f.overview->Rows().size() > 0);
    f.rechts->ShowView(EScreen::Deckliste);
    QCOMPARE(f.overview->ListMode(), EListMode::Elterntiere);
    auto texts = [](const QListWidget* pList) {
        QStringList out;
        for (int i = 0; i < pList->count(); ++i)
            out << pList->item(i)->text();
        return out;
    };
    // Only Rex parents appear: K12 is a young animal and A1 and A2 are Alaska.
    QCOMPARE(texts(f.screen->m_lbRammler), (QStringList{"V1  111", "V2  112"}));
    QCOMPARE(texts(f.screen->m_lbHaesin), (QStringList{"M1  211", "M2  212"}));
}

void TestMatings::Filters_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("buck");
    QTest::addColumn<QString>("doe");
    QTest::addColumn<QStringList>("rows");

    // The year column is set in the overview; the buck and doe columns are marks, with an empty
    // text for none.
    QTest::newRow("all of the breed") << 0 << "2010" << "" << "" << QStringList{kSep09, kOct09, kJan10, kOct10, kNov10};
    QTest::newRow("all, a mark changes nothing") << 0 << "2010" << "V2  112" << "M1  211"
                                                 << QStringList{kSep09, kOct09, kJan10, kOct10, kNov10};
    QTest::newRow("the overview's year 2011") << 1 << "2011" << "" << "" << QStringList{kOct10, kNov10};
    // Under filter 2 only the doe counts: M1 in 2010 gives 31.01.2010 and 10.10.2010 whichever
    // buck is marked.
    QTest::newRow("marked doe, buck ignored") << 2 << "2010" << "V2  112" << "M1  211" << QStringList{kJan10, kOct10};
    QTest::newRow("no doe marked") << 2 << "2010" << "V1  111" << "" << QStringList();
    // V1's matings are 15.09.2009, 20.10.2009 and 10.10.2010; breeding year 2010 keeps the last
    // two.
    QTest::newRow("marked buck") << 3 << "2010" << "V1  111" << "" << QStringList{kOct09, kOct10};
}

// Each filter lists exactly its matings of the overview's breed, in date order; a
// change of the marked animal refills the list at once.
void TestMatings::Filters()
{
    QFETCH(int, filter);
    QFETCH(QString, year);
    QFETCH(QString, buck);
    QFETCH(QString, doe);
    QFETCH(QStringList, rows);
    SMatingFixture f;
    // The year is set in the overview before the filter is chosen, so filter 1 lists that year.
    f.overview->ShowList(EListMode::Elterntiere, kRex, year);
    f.ChooseFilter(filter);
    f.Mark(f.screen->m_lbRammler, buck);
    f.Mark(f.screen->m_lbHaesin, doe);
    QCOMPARE(f.Rows(), rows);
}

// The same pair on the same day is one mating: adding it again replaces only its remark,
// and its breed stays the one it was added with.
void TestMatings::AddOrReplaceRemark()
{
    SMatingFixture f;
    f.Mark(f.screen->m_lbRammler, QStringLiteral("V1  111"));
    f.Mark(f.screen->m_lbHaesin, QStringLiteral("M2  212"));
    // "3.4.03" has a one-digit day and month and a two-digit year; the count below shows it stored
    // as 2003-04-03.
    f.TypeEntry(QStringLiteral("3.4.03"), QStringLiteral("neu"));
    // On failure, the shown messages become the failure text.
    QVERIFY2(f.screen->OnAddMating(), qPrintable(f.messages.shown.join(" | ")));
    QCOMPARE(f.Count(QStringLiteral("ramid=1 AND hasid=4 AND datum='2003-04-03' AND rasse=? AND bemerkung='neu'"), {kRex}), 1);
    // 2003 is earlier than every fixture date, so the new mating is row 0.
    QCOMPARE(f.Rows().first(), QStringLiteral("03.04.2003 | V1  111 | M2  212 | neu"));
    // After a successful add, both input fields are emptied.
    QCOMPARE(f.screen->m_pDeckdatum->text(), QString());
    QCOMPARE(f.screen->m_pBemerkung->toPlainText(), QString());
    // The overview offers the new mating's year.
    QVERIFY(f.overview->YearCombo()->findText(QStringLiteral("2003")) >= 0);

    // The stored Alaska mating again under the Rex overview: one row, new remark, breed kept.
    const int before = f.Count(QStringLiteral("1=1"));
    // Sets breed Alaska on both 1/4 matings while the screen still shows Rex, so the next add
    // meets a stored row of another breed.
    f.Exec(QStringLiteral("UPDATE Deckliste SET rasse=? WHERE ramid=1 AND hasid=4"), {kAlaska});
    f.Mark(f.screen->m_lbRammler, QStringLiteral("V1  111"));
    f.Mark(f.screen->m_lbHaesin, QStringLiteral("M2  212"));
    f.TypeEntry(QStringLiteral("03.04.2003"), QStringLiteral("zweite\nBemerkung"));
    QVERIFY(f.screen->OnAddMating());
    // An unchanged total shows that the add replaced the row and inserted nothing.
    QCOMPARE(f.Count(QStringLiteral("1=1")), before);
    // The two-line remark is stored as typed, and the breed stays Alaska, not the overview's Rex.
    QCOMPARE(f.Count(QStringLiteral("ramid=1 AND hasid=4 AND datum='2003-04-03' AND rasse=? AND bemerkung=?"),
                     {kAlaska, QStringLiteral("zweite\nBemerkung")}),
             1);

    // Another day is another mating.
    f.Mark(f.screen->m_lbRammler, QStringLiteral("V1  111"));
    f.Mark(f.screen->m_lbHaesin, QStringLiteral("M2  212"));
    f.TypeEntry(QStringLiteral("04.04.2003"), QString());
    QVERIFY(f.screen->OnAddMating());
    // Pair 1/4 now has three matings: 20.10.2009, 03.04.2003 and 04.04.2003.
    QCOMPARE(f.Count(QStringLiteral("ramid=1 AND hasid=4")), 3);
    QCOMPARE(f.messages.shown, QStringList());
}

void TestMatings::AddNeedsBuckDoeAndDate_data()
{
    QTest::addColumn<QString>("buck");
    QTest::addColumn<QString>("doe");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("message");
    // Each row fails one check and expects exactly one message. The "no buck" row also lacks a
    // date yet shows only the buck message, so the buck is checked before the date.
    QTest::newRow("no buck") << "" << "M1  211" << "" << QString::fromUtf8("Bitte wählen Sie den Rammler aus.");
    QTest::newRow("no doe") << "V1  111" << "" << "01.02.2011" << QString::fromUtf8("Bitte wählen Sie die Häsin aus.");
    QTest::newRow("no date") << "V1  111" << "M1  211" << "" << QStringLiteral("Bitte geben Sie das Deckdatum ein.");
    // Month 13 and 31 February fail as dates; the expected text comes from NoDateMessage with the
    // typed input.
    QTest::newRow("month 13") << "V1  111" << "M1  211" << "1.13.2011" << NoDateMessage("1.13.2011");
    QTest::newRow("31 February") << "V1  111" << "M1  211" << "31.2.2011" << NoDateMessage("31.2.2011");
}

void TestMatings::AddNeedsBuckDoeAndDate()
{
    QFETCH(QString, buck);
    QFETCH(QString, doe);
    QFETCH(QString, date);
    QFETCH(QString, message);
    SMatingFixture f;
    const int before = f.Count(QStringLiteral("1=1"));
    f.Mark(f.screen->m_lbRammler, buck);
    f.Mark(f.screen->m_lbHaesin, doe);
    f.TypeEntry(date, QStringLiteral("Bemerkung"));
    // A refused add returns false, stores nothing and leaves both fields as typed.
    QVERIFY(!f.screen->OnAddMating());
    QCOMPARE(f.messages.shown, QStringList{message});
    QCOMPARE(f.Count(QStringLiteral("1=1")), before);
    QCOMPARE(f.screen->m_pBemerkung->toPlainText(), QStringLiteral("Bemerkung"));
    QCOMPARE(f.screen->m_pDeckdatum->text(), date);
}

void TestMatings::FailedWritesKeepInput_data()
{
    QTest::addColumn<QString>("trigger"); // the statement the database refuses
    QTest::addColumn<QString>("date");
    QTest::addColumn<bool>("bDelete");
    QTest::addColumn<QString>("message");
    const QString notStored = QStringLiteral("Die Paarung wurde nicht gespeichert: gesperrt");
    // The insert row uses a new day, so the add inserts. The update row uses 10.10.2010 with V1
    // and M1, the stored mating ramid 1 and hasid 3, so the add becomes a remark update.
    QTest::newRow("insert") << "INSERT" << "01.02.2011" << false << notStored;
    QTest::newRow("update of the remark") << "UPDATE" << "10.10.2010" << false << notStored;
    // An empty trigger renames the table instead, so the check for an existing mating fails. Only
    // the message prefix is fixed then, not its whole text.
    QTest::newRow("count") << "" << "01.02.2011" << false << QString();
    // 'gesperrt' is the trigger's RAISE text, which the message repeats after the colon.
    QTest::newRow("delete") << "DELETE" << "" << true << QString::fromUtf8("Die Paarung wurde nicht gelöscht: gesperrt");
}

// A refused write says so, changes nothing and leaves the input as it was.
void TestMatings::FailedWritesKeepInput()
{
    QFETCH(QString, trigger);
    QFETCH(QString, date);
    QFETCH(bool, bDelete);
    QFETCH(QString, message);
    SMatingFixture f;
    // group_concat of date and remark over all rows captures the table's content; the end of the
    // test compares it to show that nothing was written.
    const QString before = f.Text(QStringLiteral("SELECT group_concat(datum || bemerkung) FROM Deckliste"));
    if (trigger.isEmpty()) {
        // No table to count in: the add must not pass for an update.
        f.Exec(QStringLiteral("ALTER TABLE Deckliste RENAME TO Deckliste_weg"));
    } else {
        // A temporary trigger that aborts the named statement makes the database refuse only that
        // kind of write. Reads still work, so the list can be filled.
        f.Exec(QStringLiteral("CREATE TEMP TRIGGER sperre BEFORE %1 ON Deckliste BEGIN SELECT RAISE(ABORT, 'gesperrt'); END")
                   .arg(trigger));
    }
    const QStringList rowsBefore = f.Rows();
    if (bDelete) {
        // Row 1 is the 20.10.2009 mating. Focusing it fills the date field, which is written back
        // unchanged while only the remark changes.
        f.FocusRow(1);
        f.TypeEntry(f.screen->m_pDeckdatum->text(), QStringLiteral("noch da"));
        QVERIFY(!f.screen->OnDeleteMating());
        QCOMPARE(f.Rows(), rowsBefore);
        // After the refused delete, the same row is still current.
        QCOMPARE(f.screen->m_listDeckliste->currentItem(), f.screen->m_listDeckliste->topLevelItem(1));
    } else {
        f.Mark(f.screen->m_lbRammler, QStringLiteral("V1  111"));
        f.Mark(f.screen->m_lbHaesin, QStringLiteral("M1  211"));
        f.TypeEntry(date, QStringLiteral("noch da"));
        QVERIFY(!f.screen->OnAddMating());
        QCOMPARE(f.screen->m_pDeckdatum->text(), date);
    }
    QCOMPARE(f.messages.shown.size(), 1);
    if (message.isEmpty())
        QVERIFY2(f.messages.shown.first().startsWith(QStringLiteral("Die Paarung wurde nicht gespeichert: ")),
                 qPrintable(f.messages.shown.first()));
    else
        QCOMPARE(f.messages.shown.first(), message);
    QCOMPARE(f.screen->m_pBemerkung->toPlainText(), QStringLiteral("noch da"));
    // The table gets its name back before the final read, because that query names Deckliste.
    if (trigger.isEmpty())
        f.Exec(QStringLiteral("ALTER TABLE Deckliste_weg RENAME TO Deckliste"));
    QCOMPARE(f.Text(QStringLiteral("SELECT group_concat(datum || bemerkung) FROM Deckliste")),
             before);
}

void TestMatings::RowIntoFields()
{
    SMatingFixture f;
    // Row 2 in date order is 31.01.2010, V2 with M1. Focusing it fills the date and remark and
    // marks both parents.
    f.FocusRow(2);
    QCOMPARE(f.screen->m_pDeckdatum->text(), QStringLiteral("31.01.2010"));
    QCOMPARE(f.screen->m_pBemerkung->toPlainText(), QStringLiteral("Januar 2010"));
    QCOMPARE(f.screen->m_lbRammler->currentItem()->text(), QStringLiteral("V2  112"));
    QCOMPARE(f.screen->m_lbHaesin->currentItem()->text(), QStringLiteral("M1  211"));
    // Under the doe's filter the marks set by the row do not refill the list.
    f.ChooseFilter(2);
    f.Mark(f.screen->m_lbHaesin, QStringLiteral("M1  211"));
    f.Mark(f.screen->m_lbRammler, QString());
    QCOMPARE(f.Rows(), (QStringList{kJan10, kOct10}));
    // Row 1 is now 10.10.2010 with V1. Its marks move the buck to V1 but leave the doe M1, so the
    // list keeps the same rows.
    f.FocusRow(1);
    QCOMPARE(f.Rows(), (QStringList{kJan10, kOct10}));
    QCOMPARE(f.screen->m_lbRammler->selectedItems().first()->text(), QStringLiteral("V1  111"));
    QCOMPARE(f.screen->m_pDeckdatum->text(), QStringLiteral("10.10.2010"));
}

// Opened from the menu the list gets the focus, which makes a row current: no mating is
// loaded by that, so what the breeder types next is a new mating, not a change of an old one.
void TestMatings::OpenedFromMenuAddsANewMating()
{
    SMatingFixture f;
    f.rechts->ShowView(EScreen::Startbild);
    // QApplication::focusWidget only reports a widget of the active window, hence the show and the
    // wait.
    f.frame->resize(1200, 800);
    f.frame->show();
    QVERIFY(QTest::qWaitForWindowActive(f.frame.get()));
    // The list is opened from Startbild through the menu action, the way the breeder reaches it.
    f.frame->CommandAction(CMainFrame::ID_DECKLISTE)->trigger();
    QCOMPARE(QApplication::focusWidget(), f.screen->m_listDeckliste);
    QCOMPARE(f.screen->m_pDeckdatum->text(), QString());
    QCOMPARE(f.screen->m_pBemerkung->toPlainText(), QString());
    QCOMPARE(f.screen->m_lbRammler->selectedItems().size(), 0);
    QCOMPARE(f.screen->m_lbHaesin->selectedItems().size(), 0);

    // Nor is a mating chosen for deletion.
    const int before = f.Count(QStringLiteral("1=1"));
    // With no mating loaded, the delete button removes nothing.
    f.Click("1025");
    QCOMPARE(f.Count(QStringLiteral("1=1")), before);

    f.Mark(f.screen->m_lbRammler, QStringLiteral("V1  111"));
    f.Mark(f.screen->m_lbHaesin, QStringLiteral("M1  211"));
    f.screen->m_pDeckdatum->setFocus();
    // keyClicks types key by key, so the fields' change signals fire as for real input.
    QTest::keyClicks(f.screen->m_pDeckdatum, QStringLiteral("12.12.2010"));
    f.screen->m_pBemerkung->setFocus();
    QTest::keyClicks(f.screen->m_pBemerkung, QStringLiteral("Nachdeckung"));
    // "1024" adds; the total rises by exactly one.
    f.Click("1024");
    QCOMPARE(f.messages.shown, QStringList());
    QCOMPARE(f.Count(QStringLiteral("1=1")), before + 1);
    QCOMPARE(f.Count(QStringLiteral("ramid=1 AND hasid=3 AND datum='2010-12-12' AND bemerkung='Nachdeckung'")), 1);
    // The earliest mating keeps its remark, so the typed remark went into a new row and did not
    // change an old one.
    QCOMPARE(f.Text(QStringLiteral("SELECT bemerkung FROM Deckliste WHERE datum='2009-09-15'")),
             QStringLiteral("September 2009"));
}

void TestMatings::LeavingAsksForTheTypedMating_data()
{
    QTest::addColumn<int>("row");         // the list row chosen first, -1 for none
    QTest::addColumn<QString>("doe");     // marked before typing
    QTest::addColumn<QString>("date");    // typed; a null text types nothing
    QTest::addColumn<QString>("remark");
    QTest::addColumn<int>("answer");      // to the question, if it comes
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("bStays");
    QTest::addColumn<QString>("stored");  // the condition of the matings typed, counted after

    const QString question = QString::fromUtf8("Die Änderungen wurden nicht gespeichert. Jetzt speichern?");
    const QString typed = QStringLiteral("datum='2011-02-01' AND bemerkung='Nachdeckung'");
    // Answer 1 is Ja, 0 is Nein and -1 is Abbrechen. The stored condition counts rows with the
    // typed date and remark; for Ja it also names the pair.
    QTest::newRow("Ja adds it") << -1 << "M1  211" << "01.02.2011" << "Nachdeckung" << 1 << QStringList{question} << false
                                << typed + QStringLiteral(" AND ramid=1 AND hasid=3");
    QTest::newRow("Nein drops it") << -1 << "M1  211" << "01.02.2011" << "Nachdeckung" << 0 << QStringList{question}
                                   << false << typed;
    QTest::newRow("Abbrechen stays") << -1 << "M1  211" << "01.02.2011" << "Nachdeckung" << -1 << QStringList{question}
                                     << true << typed;
    // With no doe marked, Ja runs the same checks as adding. The doe message follows the question,
    // and the screen stays.
    QTest::newRow("Ja checks as adding does")
        << -1 << "" << "01.02.2011" << "Nachdeckung" << 1
        << QStringList{question, QString::fromUtf8("Bitte wählen Sie die Häsin aus.")} << true << typed;
    // A remark without a date still counts as typed input and is asked for; Nein leaves no such
    // row.
    QTest::newRow("a remark alone") << -1 << "" << QString() << "Nachdeckung" << 0 << QStringList{question} << false
                                    << QStringLiteral("bemerkung='Nachdeckung'");
    // Row 2 is 31.01.2010, V2 with M1. Chosen and left unchanged, it asks nothing. With a new
    // remark, Ja replaces that mating's remark instead of adding a row.
    QTest::newRow("chosen row unchanged") << 2 << "" << QString() << QString() << 1 << QStringList() << false
                                          << QStringLiteral("bemerkung='Januar 2010'");
    QTest::newRow("chosen row, remark changed")
        << 2 << "" << QString() << "Nachdeckung" << 1 << QStringList{question} << false
        << QStringLiteral("ramid=2 AND hasid=3 AND datum='2010-01-31' AND bemerkung='Nachdeckung'");
}

// A mating typed and not added yet is asked for before the screen is left, as typed input
// is everywhere; a row chosen from the list and left as it was is no input.
void TestMatings::LeavingAsksForTheTypedMating()
{
    QFETCH(int, row);
    QFETCH(QString, doe);
    QFETCH(QString, date);
    QFETCH(QString, remark);
    QFETCH(int, answer);
    QFETCH(QStringList, shown);
    QFETCH(bool, bStays);
    QFETCH(QString, stored);
    SMatingFixture f;
    const int before = f.Count(QStringLiteral("1=1"));
    const int storedBefore = f.Count(stored);
    if (row >= 0)
        f.FocusRow(row);
    // For a chosen row the buck is marked again with the row's own buck, so only the remark can
    // differ; otherwise V1 is marked.
    f.Mark(f.screen->m_lbRammler, row >= 0 ? f.screen->m_lbRammler->currentItem()->text() : QStringLiteral("V1  111"));
    if (!doe.isEmpty())
        f.Mark(f.screen->m_lbHaesin, doe);
    // A null date types nothing, so a chosen row keeps the date it filled in.
    if (!date.isNull())
        f.screen->m_pDeckdatum->setText(date);
    if (!remark.isNull())
        f.screen->m_pBemerkung->setPlainText(remark);
    // Kept for the Abbrechen case, where the field must still show it afterwards.
    const QString shownDate = f.screen->m_pDeckdatum->text();
    // A single queued answer, used only if the question comes.
    f.messages.answers = {answer};

    // ShowView returns false when the screen is kept.
    QCOMPARE(f.rechts->ShowView(EScreen::Zuechter), !bStays);
    QCOMPARE(f.messages.shown, shown);
    QCOMPARE(f.rechts->CurrentView(), bStays ? EScreen::Deckliste : EScreen::Zuechter);
    // A row is written only when the question came, was answered Ja and the screen was left. "Ja
    // checks as adding does" answers Ja but stays, so nothing is stored.
    const bool bAdded = answer == 1 && !bStays && !shown.isEmpty();
    // A chosen row only gets its remark replaced, so the total rises only for a typed mating with
    // row -1.
    QCOMPARE(f.Count(QStringLiteral("1=1")), before + (bAdded && row < 0 ? 1 : 0));
    // The stored count becomes 1 after a write and otherwise stays as before, e.g. "Nein drops it"
    // keeps 0.
    QCOMPARE(f.Count(stored), bAdded ? 1 : storedBefore);
    if (bStays) {
        QCOMPARE(f.screen->m_pDeckdatum->text(), shownDate);
        QCOMPARE(f.screen->m_pBemerkung->toPlainText(), remark);
        return;
    }
    // Shown again, the screen starts with empty fields and asks nothing when left.
    f.messages.shown.clear();
    QVERIFY(f.rechts->ShowView(EScreen::Deckliste));
    QCOMPARE(f.screen->m_pDeckdatum->text(), QString());
    QCOMPARE(f.screen->m_pBemerkung->toPlainText(), QString());
    QVERIFY(f.rechts->ShowView(EScreen::Zuechter));
    QCOMPARE(f.messages.shown, QStringList());
}

// A mating whose buck is gone shows no name for it, marks no buck, and can still be deleted.
void TestMatings::MatingOfDeletedAnimal()
{
    SMatingFixture f;
    // Deletes V2, the buck of the 31.01.2010 and 05.11.2010 matings; the two switches of the view
    // reload the list.
    f.Exec(QStringLiteral("DELETE FROM Vidovuzev WHERE id=2"));
    f.rechts->ShowView(EScreen::Startbild);
    f.rechts->ShowView(EScreen::Deckliste);
    // The missing buck leaves its column empty while the row stays in date order.
    QCOMPARE(f.Rows().at(2), QStringLiteral("31.01.2010 |  | M1  211 | Januar 2010"));
    QCOMPARE(f.Rows().at(4), QStringLiteral("05.11.2010 |  | M2  212 | November 2010"));
    f.FocusRow(2);
    QCOMPARE(f.screen->m_lbRammler->selectedItems().size(), 0);
    QCOMPARE(f.screen->m_lbHaesin->selectedItems().first()->text(), QStringLiteral("M1  211"));
    // Deleting the focused row removes only that mating. V2's 05.11.2010 mating remains, as the
    // ramid=2 counts show.
    QVERIFY(f.screen->OnDeleteMating());
    QCOMPARE(f.Count(QStringLiteral("ramid=2")), 1);
    QCOMPARE(f.Count(QStringLiteral("ramid=2 AND datum='2010-11-05'")), 1);
    QCOMPARE(f.Rows(), (QStringList{kSep09, kOct09, kOct10, QStringLiteral("05.11.2010 |  | M2  212 | November 2010")}));
    QCOMPARE(f.messages.shown, QStringList());
}

void TestMatings::MatingToLitter_data()
{
    QTest::addColumn<QString>("mating");
    QTest::addColumn<QString>("litter");
    // The same 31-day rule as in LitterDate, checked here through the litter entry.
    QTest::newRow("end of January") << "31.01.2010" << "03.03.2010";
    QTest::newRow("December") << "01.12.2009" << "01.01.2010";
}

// The litter entry opens with the litter date and the pair; the overview lists young animals.
void TestMatings::MatingToLitter()
{
    QFETCH(QString, mating);
    QFETCH(QString, litter);
    SMatingFixture f;
    // A breed without young animals keeps its parents in the litter entry.
    f.Exec(QStringLiteral("DELETE FROM Vidovuzev WHERE status='J'"));
    // Leaving and showing the list again reloads the parent lists after the deletion.
    f.rechts->ShowView(EScreen::Startbild);
    f.rechts->ShowView(EScreen::Deckliste);
    f.Mark(f.screen->m_lbRammler, QStringLiteral("V2  112"));
    f.Mark(f.screen->m_lbHaesin, QStringLiteral("M2  212"));
    // The date is typed but not added, so the click on "1026" asks first.
    f.TypeEntry(mating, QString());
    // The typed mating is not lost on the way: Ja stores it.
    f.messages.answers = {1};
    f.Click("1026");
    QCOMPARE(f.messages.shown, QStringList{QString::fromUtf8("Die Änderungen wurden nicht gespeichert. Jetzt speichern?")});
    // The typed dd.MM.yyyy date is turned into ISO form for the query, e.g. 31.01.2010 into
    // 2010-01-31.
    QCOMPARE(f.Count(QStringLiteral("ramid=2 AND hasid=4 AND datum=?"),
                     {QDate::fromString(mating, QStringLiteral("dd.MM.yyyy")).toString(Qt::ISODate)}),
             1);
    // The litter entry is shown, and the overview has switched to young animals.
    QCOMPARE(f.rechts->CurrentView(), EScreen::Jungtiere);
    QCOMPARE(f.overview->ListMode(), EListMode::Jungtiere);
    auto* pJungtier = qobject_cast<CJungtier*>(f.rechts->View(EScreen::Jungtiere));
    // The entry is prefilled with the litter date, the list's breed, and the pair as father and
    // mother.
    QCOMPARE(pJungtier->m_pWurfdatum->text(), litter);
    QCOMPARE(pJungtier->m_pRasse->currentText(), kRex);
    QCOMPARE(pJungtier->m_pVater->currentText(), QStringLiteral("V2  112"));
    QCOMPARE(pJungtier->m_pMutter->currentText(), QStringLiteral("M2  212"));
    QCOMPARE(f.messages.shown.size(), 1);

    // A mating chosen from the list is no input to ask for.
    f.messages.shown.clear();
    f.rechts->ShowView(EScreen::Deckliste);
    // Row 0 is loaded from the list, not typed, so opening the litter entry asks nothing.
    f.FocusRow(0);
    f.Click("1026");
    QCOMPARE(f.rechts->CurrentView(), EScreen::Jungtiere);
    QCOMPARE(f.messages.shown, QStringList());

    // Without a date nothing happens.
    f.rechts->ShowView(EScreen::Deckliste);
    // With empty fields the click leaves the mating list as it is.
    f.TypeEntry(QString(), QString());
    f.Click("1026");
    QCOMPARE(f.rechts->CurrentView(), EScreen::Deckliste);
}

// Every listed mating is printed with its remark; a remark of two lines prints as two lines.
void TestMatings::PrintPdf()
{
    // The PDF's text is read with pdftotext; without that tool the test is skipped.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils are not installed");
    SMatingFixture f;
    // A remark with CR LF must print as two lines.
    f.Exec(QStringLiteral("UPDATE Deckliste SET bemerkung=? WHERE datum='2010-01-31'"),
           {QStringLiteral("erste Zeile\r\nzweite Zeile")});
    f.ChooseFilter(1);
    // Filter 1 with the overview's 2010 leaves 20.10.2009, 31.01.2010 and 10.10.2010, so
    // 15.09.2009 must be missing from the print.
    QCOMPARE(f.Rows().size(), 3);

    QTemporaryDir out;
    // The report settings ask for a PDF written into the temporary dir, which is removed when out
    // goes out of scope.
    CTestReportUi ui;
    ui.output = EReportOutput::Pdf;
    ui.strFile = out.filePath(QStringLiteral("deckliste.pdf"));
    f.Click("1027");
    QCOMPARE(f.messages.shown, QStringList());
    QVERIFY(QFile::exists(ui.strFile));

    // -layout keeps each table row on one text line, and "-" sends the text to standard output.
    const QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), ui.strFile, QStringLiteral("-")});
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Returns the first line containing the text, or -1.
    auto lineOf = [&](const QString& part) {
        for (int i = 0; i < lines.size(); ++i) {
            if (lines[i].contains(part))
                return i;
        }
        return -1;
    };
    QVERIFY2(lineOf(QStringLiteral("Rasse: Rex")) >= 0, qPrintable(text));
    int last = -1;
    for (const QStringList& row : {QStringList{"20.10.2009", "V1 111", "M2 212", "Oktober 2009"},
                                   QStringList{"31.01.2010", "V2 112", "M1 211", "erste Zeile"},
                                   QStringList{"10.10.2010", "V1 111", "M1 211", "Oktober 2010"}}) {
        const int line = lineOf(row[0]);
        // Each date must sit on a later line than the previous row's, which checks both presence
        // and order.
        QVERIFY2(line > last, qPrintable(row[0] + " missing or out of order in:\n" + text));
        for (const QString& cell : row)
            QVERIFY2(lines[line].simplified().contains(cell), qPrintable(cell + " not in: " + lines[line]));
        last = line;
    }
    const int first = lineOf(QStringLiteral("erste Zeile"));
    // The second remark line must be the very next line, not part of the first.
    QCOMPARE(lineOf(QStringLiteral("zweite Zeile")), first + 1);
    QVERIFY(!lines[first].contains(QStringLiteral("zweite")));
    QVERIFY(!text.contains(QStringLiteral("September 2009")));
}

QTEST_MAIN(TestMatings)
#include "TestMatings.moc"

// The user dialog, the backup dialog and how the main frame runs them.
#include "TestSupport.h"
#include "app/Benutzerverwaltung.h"
#include "app/Datensicherung.h"
#include "app/MainFrame.h"
#include "app/Rechts.h"
#include "app/Screens.h"
#include "kit/Screen.h"
#include "kit/VidovuzevDoc.h"
#include "db/Database.h"
#include "register/VidovuzevUebersicht.h"
#include "store/Backup.h"
#include "store/UserFiles.h"

#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QtTest>

namespace {

// Every file these tests open, create or copy is opened with this connection suffix, which is
// built from the password the build defines.
const QString kConnect = QStringLiteral(";PWD=") + QStringLiteral(VIDOVUZEV_DB_PASSWORD);

// A user file with its breeder and a number of parent animals of breed Rex.
void MakeUser(const CTestProgramDir& dir, int nNumber, const QString& breeder, int nAnimals)
{
    // User 1's path is the main database that the program directory already holds, so only later
    // users are copied from the template neu.mdb. QFile::copy refuses to overwrite, so a second
    // call for the same number keeps the first file.
    const QString path = CUserFiles(dir.Path(), kConnect).GetUserPath(nNumber);
    if (nNumber > 1)
        QFile::copy(dir.File(QStringLiteral("daten/neu.mdb")), path);
    CDatabase db;
    db.Open(path, kConnect);
    // The breeder name on settings row 1 is the text the user dialog lists for this file.
    db.Execute(QString::fromUtf8("UPDATE Einstellungen SET züchter=?, rasse='Rex' WHERE id=1"), {breeder});
    // Each animal's right ear is "U<number>-<id>", so user 3's second animal is "U3-2". Rows from
    // different users therefore never look alike.
    for (int id = 1; id <= nAnimals; ++id)
        db.Execute(QStringLiteral("INSERT INTO Vidovuzev (id, status, geschlecht, rechts, links, sortlinks, rasse) "
                                  "VALUES (?, 'E', 0, ?, '1.1', 1, 'Rex')"),
                   {id, QStringLiteral("U%1-%2").arg(nNumber).arg(id)});
}

// The item texts in row order, for comparing with the expected lists.
QStringList Texts(const QListWidget* pList)
{
    QStringList texts;
    for (int i = 0; i < pList->count(); ++i)
        texts << pList->item(i)->text();
    return texts;
}

// A screen with typed input that records whether it was saved, and into which database.
class CTypedScreen : public CScreen
{
public:
    using CScreen::CScreen;
    // The frame asks this before it switches databases. A test sets m_bTyped by hand to pretend a
    // breeder has typed something.
    bool HasUnsavedInput() const override { return m_bTyped; }
    // Records the path of the database open at the moment of saving. TypedInputBeforeSwitch
    // compares it with the path from before the switch, which shows that the save came first.
    // Returning true lets the caller go on.
    bool SaveInput() override
    {
        m_strSavedInto = m_pDoc->m_db.Path();
        m_bTyped = false;
        return true;
    }
    // Clears the input without recording a path, so m_strSavedInto stays empty.
    void DiscardInput() override { m_bTyped = false; }

    bool m_bTyped = false;
    QString m_strSavedInto;
};

// Handed to CMainFrame as its screen factory, so every screen the frame shows is a CTypedScreen.
// The screen info is ignored.
CScreen* MakeTypedScreen(const CScreenInfo&, CVidovuzevDoc* pDoc, QWidget* parent)
{
    return new CTypedScreen(pDoc, parent);
}

// The current item is the user that OnOpen and OnDelete then act on. The test fails here when no
// item has exactly this text.
void Select(CBenutzerverwaltung& dlg, const QString& text)
{
    const auto items = dlg.m_list->findItems(text, Qt::MatchExactly);
    QVERIFY(!items.isEmpty());
    dlg.m_list->setCurrentItem(items.first());
}

} // namespace

class TestUserDialogs : public QObject
{
    Q_OBJECT

private slots:
    void StartAsksOnlyForSeveralUsers_data();
    void StartAsksOnlyForSeveralUsers();
    void OpeningUserSwitchesFrame();
    void TypedInputBeforeSwitch_data();
    void TypedInputBeforeSwitch();
    void BadUserKeepsCurrentOpen();
    void DeletingMainUserClosesNothing();
    void DeletingOpenUser();
    void DeletingOtherUserKeepsNumbers();
    void NoFifthUser();
    void BackupTarget_data();
    void BackupTarget();
    void Restore_data();
    void Restore();
    void FrameAfterRestore();
};

// users lists the user numbers that get a file, and number 1 is "Hans Meier", so 3 is "Udo 3". An
// empty listed means no dialog may run: at start a single user is opened without asking, but the
// menu shows the dialog even for one user.
void TestUserDialogs::StartAsksOnlyForSeveralUsers_data()
{
    QTest::addColumn<QList<int>>("users");
    QTest::addColumn<bool>("atStart");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("one user at start") << QList<int>{1} << true << QStringList();
    QTest::newRow("one user from the menu") << QList<int>{1} << false << QStringList{"Hans Meier"};
    QTest::newRow("two users at start") << QList<int>{1, 3} << true << QStringList{"Hans Meier", "Udo 3"};
}

void TestUserDialogs::StartAsksOnlyForSeveralUsers()
{
    QFETCH(QList<int>, users);
    QFETCH(bool, atStart);
    QFETCH(QStringList, listed);
    CTestDb db;
    for (int n : users)
        MakeUser(db.Dir(), n, n == 1 ? QStringLiteral("Hans Meier") : QStringLiteral("Udo %1").arg(n), 0);
    CTestMessages messages;
    QStringList shown;
    int nMode = -1;
    // Records what the dialog lists and its mode, then rejects it. When no dialog runs, shown
    // stays empty.
    messages.onExec = [&](QDialog& dialog) {
        auto& dlg = static_cast<CBenutzerverwaltung&>(dialog);
        shown = Texts(dlg.m_list);
        nMode = dlg.m_nMode;
        return int(QDialog::Rejected);
    };
    CMainFrame frame(&db.Doc());
    frame.Login(atStart);
    QCOMPARE(shown, listed);
    // The mode is only known when the dialog ran: 1 at start, 0 from the menu.
    if (!listed.isEmpty())
        QCOMPARE(nMode, atStart ? 1 : 0);
    // Whether no dialog ran or the dialog was rejected, the main database stays the one in use.
    QCOMPARE(db.Doc().m_strDbPath, db.Dir().File(QStringLiteral("daten/tovik.mdb")));
}

void TestUserDialogs::OpeningUserSwitchesFrame()
{
    CTestDb db;
    MakeUser(db.Dir(), 1, QStringLiteral("Hans Meier"), 1);
    MakeUser(db.Dir(), 3, QStringLiteral("Udo Kern"), 2);
    CTestMessages messages;
    CMainFrame frame(&db.Doc());
    // Moving away from the start screen first lets the test see that the switch goes back to
    // Startbild.
    frame.Rechts()->ShowView(EScreen::Einstellungen);
    // Counts the main database's single animal, before the switch.
    frame.Overview()->Refill();
    QCOMPARE(frame.Overview()->TotalCount(), 1);

    // Chooses user 3 inside the running dialog. OnOpen sets the dialog's result, which is handed
    // back as the answer to Exec.
    messages.onExec = [&](QDialog& dialog) {
        auto& dlg = static_cast<CBenutzerverwaltung&>(dialog);
        Select(dlg, QStringLiteral("Udo Kern"));
        dlg.OnOpen();
        return dlg.result();
    };
    frame.CommandAction(CMainFrame::ID_BENUTZER)->trigger();

    QCOMPARE(db.Doc().m_strDbPath, db.Dir().File(QStringLiteral("daten/tovik3.mdb")));
    QCOMPARE(db.Doc().m_db.Path(), db.Doc().m_strDbPath);
    // Users keep their number, so their pictures keep their names.
    QCOMPARE(db.Doc().m_nUser, 2);
    QCOMPARE(frame.Rechts()->CurrentView(), EScreen::Startbild);
    // After the switch the overview is refilled from tovik3.mdb, which holds user 3's two animals.
    QCOMPARE(frame.Overview()->TotalCount(), 2);
    QVERIFY(frame.CommandAction(CMainFrame::ID_BENUTZER)->isEnabled());
    QVERIFY(frame.CommandAction(CMainFrame::ID_DATENSICHERUNG)->isEnabled());
}

// The answer goes to the "save changes?" question: 1 saves and -1 cancels. With cancel, the
// command must stop before its dialog.
void TestUserDialogs::TypedInputBeforeSwitch_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("dialogRuns");
    QTest::newRow("users, save") << int(CMainFrame::ID_BENUTZER) << 1 << true;
    QTest::newRow("users, cancel") << int(CMainFrame::ID_BENUTZER) << -1 << false;
    QTest::newRow("backup, save") << int(CMainFrame::ID_DATENSICHERUNG) << 1 << true;
    QTest::newRow("backup, cancel") << int(CMainFrame::ID_DATENSICHERUNG) << -1 << false;
}

void TestUserDialogs::TypedInputBeforeSwitch()
{
    QFETCH(int, command);
    QFETCH(int, answer);
    QFETCH(bool, dialogRuns);
    CTestDb db;
    MakeUser(db.Dir(), 2, QStringLiteral("Eva Roth"), 0);
    CTestMessages messages;
    CMainFrame frame(&db.Doc(), nullptr, &MakeTypedScreen);
    frame.Rechts()->ShowView(EScreen::Einstellungen);
    // The cast holds because MakeTypedScreen builds every screen of this frame.
    auto* pScreen = static_cast<CTypedScreen*>(frame.Rechts()->CurrentScreen());
    pScreen->m_bTyped = true;

    // The input belongs to the database open while it was typed.
    const QString typedIn = db.Doc().m_db.Path();
    bool bRan = false;
    messages.answers = {answer};
    // For the user dialog, Eva Roth is opened so that the database really changes. The backup
    // dialog is only run and left as it is.
    messages.onExec = [&](QDialog& dialog) {
        bRan = true;
        if (auto* pUsers = qobject_cast<CBenutzerverwaltung*>(&dialog)) {
            Select(*pUsers, QStringLiteral("Eva Roth"));
            pUsers->OnOpen();
        }
        return dialog.result();
    };
    frame.CommandAction(command)->trigger();
    // The question comes first, before any dialog, because the answers list holds one answer for
    // it.
    QCOMPARE(messages.shown.value(0), QStringLiteral("Die Änderungen wurden nicht gespeichert. Jetzt speichern?"));
    QCOMPARE(bRan, dialogRuns);
    // A save must go into the database that was open while typing (typedIn), not into Eva Roth's
    // file. A cancel saves nothing and keeps the input.
    QCOMPARE(pScreen->m_strSavedInto, dialogRuns ? typedIn : QString());
    QCOMPARE(pScreen->m_bTyped, !dialogRuns);
}

void TestUserDialogs::BadUserKeepsCurrentOpen()
{
    CTestDb db;
    MakeUser(db.Dir(), 1, QStringLiteral("Hans Meier"), 1);
    // A file that exists under user 2's name but is no database, so the list can still show user 2
    // and user 3.
    WriteFile(db.Dir().File(QStringLiteral("daten/tovik2.mdb")), "kein Datenbankinhalt");
    MakeUser(db.Dir(), 3, QStringLiteral("Udo Kern"), 0);
    CTestMessages messages;
    CBenutzerverwaltung dlg(nullptr, &db.Doc());
    QCOMPARE(Texts(dlg.m_list), (QStringList{"Hans Meier", "Benutzer 2 (Datei nicht lesbar)", "Udo Kern"}));
    // The list starts on the user that is open, which here is the main user.
    QCOMPARE(dlg.m_list->currentRow(), 0);

    Select(dlg, QStringLiteral("Benutzer 2 (Datei nicht lesbar)"));
    dlg.OnOpen();
    // Exactly one message comes, the reason the file cannot be opened. The main database stays
    // open with m_nUser 0 and its single animal.
    QCOMPARE(messages.shown.size(), 1);
    QVERIFY2(messages.shown[0].contains(QStringLiteral("kann nicht geöffnet werden")), qPrintable(messages.shown[0]));
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QVERIFY(db.Doc().m_db.IsOpen());
    QCOMPARE(db.Doc().m_strDbPath, db.Dir().File(QStringLiteral("daten/tovik.mdb")));
    QCOMPARE(db.Doc().m_nUser, 0);
    QCOMPARE(db.Count(QStringLiteral("Vidovuzev")), 1);
}

void TestUserDialogs::DeletingMainUserClosesNothing()
{
    CTestDb db;
    MakeUser(db.Dir(), 1, QStringLiteral("Hans Meier"), 1);
    MakeUser(db.Dir(), 2, QStringLiteral("Eva Roth"), 0);
    CTestMessages messages;
    CBenutzerverwaltung dlg(nullptr, &db.Doc());
    // Nothing is selected, so the delete applies to the current row, the open main user. It is
    // refused with one message and no question.
    dlg.OnDelete();
    QCOMPARE(messages.shown, QStringList{"Der Hauptbenutzer kann nicht gelöscht werden!"});
    QVERIFY(db.Doc().m_db.IsOpen());
    QVERIFY(QFile::exists(db.Dir().File(QStringLiteral("daten/tovik.mdb"))));
    // The dialog can still be left as it came.
    dlg.reject();
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(messages.shown.size(), 1);
}

void TestUserDialogs::DeletingOpenUser()
{
    CTestDb db;
    MakeUser(db.Dir(), 1, QStringLiteral("Hans Meier"), 1);
    MakeUser(db.Dir(), 2, QStringLiteral("Eva Roth"), 3);
    CVidovuzevDoc& doc = db.Doc();
    // Switches the document to user 2 by hand: its path, its number 1, then opening it.
    doc.m_strDbPath = db.Dir().File(QStringLiteral("daten/tovik2.mdb"));
    doc.m_nUser = 1;
    doc.OpenDatabase();

    CTestMessages messages;
    CBenutzerverwaltung dlg(nullptr, &doc);
    // The current row follows the open user, row 1.
    QCOMPARE(dlg.m_list->currentRow(), 1);
    // 0 answers No to the delete question, so nothing is removed. takeLast then drops that
    // question from the record.
    messages.answers = {0};
    dlg.OnDelete();
    QCOMPARE(messages.shown.takeLast(), QStringLiteral("Möchten Sie den Benutzer 'Eva Roth' wirklich löschen?"));
    QVERIFY(doc.m_db.IsOpen());
    QVERIFY(QFile::exists(doc.m_strDbPath));

    // The answers list is now empty, so the default Yes applies.
    dlg.OnDelete(); // answered Yes
    // Deleting the open user closes its database and removes its file, so no user is open any
    // more.
    QVERIFY(!doc.m_db.IsOpen());
    QVERIFY(!QFile::exists(db.Dir().File(QStringLiteral("daten/tovik2.mdb"))));
    QCOMPARE(Texts(dlg.m_list), QStringList{"Hans Meier"});

    // Now a user must be opened before the dialog may end.
    messages.shown.clear();
    // Neither rejecting nor opening with nothing selected ends the dialog. Each gives the same
    // prompt.
    dlg.reject();
    dlg.OnOpen();
    QCOMPARE(messages.shown, (QStringList{"Bitte wählen Sie einen Benutzer aus!", "Bitte wählen Sie einen Benutzer aus!"}));
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QVERIFY(!doc.m_db.IsOpen());

    // Opening the main user accepts the dialog and reopens tovik.mdb with its one animal.
    Select(dlg, QStringLiteral("Hans Meier"));
    dlg.OnOpen();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(doc.m_db.IsOpen());
    QCOMPARE(doc.m_nUser, 0);
    QCOMPARE(db.Count(QStringLiteral("Vidovuzev")), 1);
}

void TestUserDialogs::DeletingOtherUserKeepsNumbers()
{
    CTestDb db;
    MakeUser(db.Dir(), 1, QStringLiteral("Hans Meier"), 0);
    MakeUser(db.Dir(), 2, QStringLiteral("Eva Roth"), 0);
    MakeUser(db.Dir(), 3, QStringLiteral("Udo Kern"), 2);
    MakeUser(db.Dir(), 4, QStringLiteral("Karl Zorn"), 0);
    CTestMessages messages;
    CBenutzerverwaltung dlg(nullptr, &db.Doc());
    Select(dlg, QStringLiteral("Eva Roth"));
    // No answer is queued, so the default Yes confirms the delete.
    dlg.OnDelete();
    QCOMPARE(Texts(dlg.m_list), (QStringList{"Hans Meier", "Udo Kern", "Karl Zorn"}));
    // Another user's file goes without closing the open one.
    QVERIFY(db.Doc().m_db.IsOpen());

    // Udo Kern keeps number 3 after user 2 is gone, so opening him gives m_nUser 2 and the two
    // animals of tovik3.mdb.
    Select(dlg, QStringLiteral("Udo Kern"));
    dlg.OnOpen();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(db.Doc().m_nUser, 2);
    QCOMPARE(db.Count(QStringLiteral("Vidovuzev")), 2);
}

void TestUserDialogs::NoFifthUser()
{
    CTestDb db;
    // Users 2 to 4 plus the main user make four.
    for (int n = 2; n <= 4; ++n)
        MakeUser(db.Dir(), n, QString(), 0);
    CTestMessages messages;
    // One file name is queued. Since it is still there afterwards, OnTakeOver refused before it
    // showed a file dialog.
    messages.fileNames = {db.Dir().File(QStringLiteral("daten/neu.mdb"))};
    CBenutzerverwaltung dlg(nullptr, &db.Doc());
    dlg.OnNewUser();
    dlg.OnTakeOver();
    QCOMPARE(messages.shown, (QStringList{"Sie können maximal 4 Benutzer anlegen!", "Sie können maximal 4 Benutzer anlegen!"}));
    QCOMPARE(messages.fileNames.size(), 1); // no file dialog came up
    QCOMPARE(dlg.m_list->count(), 4);
}

// chosen is relative to the program directory, and exists makes a file there first. answer goes to
// the overwrite question. written is the file that must then hold the backup, or empty when none
// may be written. said is a piece of the one expected message. A name without an extension gets
// ".dat", so "sicherung" becomes "sicherung.dat".
void TestUserDialogs::BackupTarget_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("said");
    QTest::newRow("new file") << "daten/tovik-sicherung.dat" << false << 1 << "daten/tovik-sicherung.dat" << "";
    QTest::newRow("no extension") << "sicherung" << false << 1 << "sicherung.dat" << "";
    QTest::newRow("existing file, Yes") << "alt.dat" << true << 1 << "alt.dat" << "besteht bereits";
    QTest::newRow("existing file, No") << "alt.dat" << true << 0 << "" << "besteht bereits";
    QTest::newRow("open database") << "daten/tovik.mdb" << true << 1 << "" << "wird nicht überschrieben";
    QTest::newRow("folder missing") << "fehlt/sicherung.dat" << false << 1 << "" << "nicht geschrieben";
}

void TestUserDialogs::BackupTarget()
{
    QFETCH(QString, chosen);
    QFETCH(bool, exists);
    QFETCH(int, answer);
    QFETCH(QString, written);
    QFETCH(QString, said);
    CTestDb db;
    db.AddAnimal(1, QStringLiteral("E"), QStringLiteral("A1"), QStringLiteral("1.1"));
    const QString path = db.Dir().File(chosen);
    // The open database already exists and must not be replaced by the text.
    if (exists && !QFile::exists(path))
        WriteFile(path, "alte Sicherung");
    // The live file's bytes, for checking that a refused backup onto it changed nothing.
    const QByteArray dbBefore = ReadFile(db.Doc().m_strDbPath);

    CTestMessages messages;
    messages.fileNames = {path};
    messages.answers = {answer};
    CDatensicherung dlg(nullptr, &db.Doc());
    dlg.OnBackup();

    QCOMPARE(messages.shown.size(), said.isEmpty() ? 0 : 1);
    if (!said.isEmpty())
        QVERIFY2(messages.shown[0].contains(said), qPrintable(messages.shown[0]));
    // The program asks about an existing file itself, so the save dialog must not ask first.
    QCOMPARE(messages.saveDialogs, QList<CMessages::EOverwrite>{CMessages::EOverwrite::CallerAsks});
    // The backup is a database with the one animal A1.
    if (!written.isEmpty()) {
        CDatabase backup;
        backup.OpenReadOnly(db.Dir().File(written), kConnect);
        QCOMPARE(backup.Query(QStringLiteral("SELECT rechts FROM Vidovuzev")).rows.value(0).value(0).toString(),
                 QStringLiteral("A1"));
    } else if (exists) {
        // When no backup is written, an existing target keeps its bytes: the live database, or the
        // old text when the overwrite was declined.
        QCOMPARE(ReadFile(path), path == db.Doc().m_strDbPath ? dbBefore : QByteArray("alte Sicherung"));
    }
    QVERIFY(db.Doc().m_db.IsOpen());
}

void TestUserDialogs::Restore_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("ears");
    QTest::addColumn<QString>("said");
    // kind chooses the source: a real backup, a text file, or "" for a cancelled file dialog.
    // answer goes to the confirmation question, and ears is the right ears found afterwards.
    QTest::newRow("backup, Yes") << "backup" << 1 << QStringList{"A1"} << "werden durch die Sicherung";
    QTest::newRow("backup, No") << "backup" << 0 << QStringList{"A1", "B2"} << "werden durch die Sicherung";
    QTest::newRow("text file") << "text" << 1 << QStringList{"A1", "B2"} << "nicht zurückgesichert";
    QTest::newRow("cancelled") << "" << 1 << QStringList{"A1", "B2"} << "";
}

void TestUserDialogs::Restore()
{
    QFETCH(QString, kind);
    QFETCH(int, answer);
    QFETCH(QStringList, ears);
    QFETCH(QString, said);
    CTestDb db;
    CVidovuzevDoc& doc = db.Doc();
    db.AddAnimal(1, QStringLiteral("E"), QStringLiteral("A1"), QStringLiteral("1.1"));
    const QString source = db.Dir().File(QStringLiteral("sicherung.dat"));
    // The backup is written before B2 is added, so a restore must leave only A1.
    if (kind == QLatin1String("backup"))
        CBackup(doc.m_db, doc.m_strProgDir, doc.m_strConnect).Write(source);
    else if (kind == QLatin1String("text"))
        WriteFile(source, "Tierliste\n");
    db.AddAnimal(2, QStringLiteral("E"), QStringLiteral("B2"), QStringLiteral("1.2"));

    CTestMessages messages;
    // With no file name queued, the file dialog answers cancel.
    if (!kind.isEmpty())
        messages.fileNames = {source};
    messages.answers = {answer};
    CDatensicherung dlg(nullptr, &doc);
    dlg.OnRestore();

    QCOMPARE(messages.shown.size(), said.isEmpty() ? 0 : 1);
    if (!said.isEmpty())
        QVERIFY2(messages.shown[0].contains(said), qPrintable(messages.shown[0]));
    QVERIFY(doc.m_db.IsOpen());
    QStringList now;
    for (const QVariantList& row : doc.m_db.Query(QStringLiteral("SELECT rechts FROM Vidovuzev ORDER BY id")).rows)
        now << row[0].toString();
    QCOMPARE(now, ears);
    // Restored() is true only after a real backup was confirmed with Yes.
    QCOMPARE(dlg.Restored(), kind == QLatin1String("backup") && answer == 1);
}

void TestUserDialogs::FrameAfterRestore()
{
    CTestDb db;
    CVidovuzevDoc& doc = db.Doc();
    // For user 1 this fills the main database itself, adding animal 1 ("U1-1").
    MakeUser(db.Dir(), 1, QStringLiteral("Hans Meier"), 1);
    const QString source = db.Dir().File(QStringLiteral("sicherung.dat"));
    CBackup(doc.m_db, doc.m_strProgDir, doc.m_strConnect).Write(source);
    db.AddAnimal(2, QStringLiteral("E"), QStringLiteral("B2"), QStringLiteral("1.2"));

    CTestMessages messages;
    CMainFrame frame(&doc);
    frame.Rechts()->ShowView(EScreen::Einstellungen);
    frame.Overview()->Refill();
    QCOMPARE(frame.Overview()->TotalCount(), 2);
    messages.fileNames = {source};
    // The restore runs inside the dialog, yet the dialog is rejected. The frame must still refill
    // the overview and go back to Startbild.
    messages.onExec = [](QDialog& dialog) {
        static_cast<CDatensicherung&>(dialog).OnRestore();
        return int(QDialog::Rejected);
    };
    frame.CommandAction(CMainFrame::ID_DATENSICHERUNG)->trigger();
    QCOMPARE(frame.Overview()->TotalCount(), 1);
    QCOMPARE(frame.Rechts()->CurrentView(), EScreen::Startbild);
}

QTEST_MAIN(TestUserDialogs)
#include "TestUserDialogs.moc"

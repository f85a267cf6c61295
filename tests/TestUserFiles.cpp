// The users' database files, backup and restore, without widgets.
#include "TestSupport.h"
#include "kit/VidovuzevDoc.h"
#include "db/Database.h"
#include "db/Transaction.h"
#include "store/Backup.h"
#include "store/DatabaseFiles.h"
#include "store/UserFiles.h"
#include "db/SchemaUpgrade.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Every file these tests open, create or copy is opened with this connection suffix, which is
// built from the password the build defines.
const QString kConnect = QStringLiteral(";PWD=") + QStringLiteral(VIDOVUZEV_DB_PASSWORD);

// The user list shows the name stored on settings row 1.
void SetBreeder(const QString& path, const QString& name)
{
    CDatabase db;
    db.Open(path, kConnect);
    db.Execute(QString::fromUtf8("UPDATE Einstellungen SET züchter=? WHERE id=1"), {name});
}

// Adds an animal by file path, for files that no CTestDb owns.
void AddAnimal(const QString& path, int id, const QString& rechts)
{
    CDatabase db;
    db.Open(path, kConnect);
    db.Execute(QStringLiteral("INSERT INTO Vidovuzev (id, status, rechts, links, rasse) VALUES (?, 'E', ?, '1.1', 'Rex')"),
               {id, rechts});
}

// Right ears ordered by id, read without opening the file for writing. This gives a stable list
// for comparisons.
QStringList Ears(const QString& path)
{
    CDatabase db;
    db.OpenReadOnly(path, kConnect);
    QStringList ears;
    for (const QVariantList& row : db.Query(QStringLiteral("SELECT rechts FROM Vidovuzev ORDER BY id")).rows)
        ears << row[0].toString();
    return ears;
}

QStringList Texts(const QVector<CUserEntry>& entries)
{
    QStringList texts;
    for (const CUserEntry& entry : entries)
        texts << entry.Text();
    return texts;
}

// A file of the kind a breeder might pick by mistake.
void MakeBadFile(const QString& kind, const QString& path, const CTestProgramDir& dir)
{
    // Builds a file by kind: a text file; the template under another password; the first half of a
    // filled database; a new database made by CDatabase::Create without the breeder's tables; the
    // export template; and a copy of the main database marked one layout newer. "missing" matches
    // no branch, so no file is made for it.
    if (kind == QLatin1String("text")) {
        WriteFile(path, "Liste der Tiere\nK12 1.1 Rex\n");
    } else if (kind == QLatin1String("password")) {
        QFile::copy(dir.File(QStringLiteral("daten/neu.mdb")), path);
        CDatabase db;
        db.Open(path, kConnect);
        db.SetPassword(QStringLiteral(";PWD=anders"));
    } else if (kind == QLatin1String("truncated")) {
        // The full copy goes to path + ".voll" in the same folder as path. Only its first half is
        // written to path.
        const QString full = path + QStringLiteral(".voll");
        QFile::copy(dir.File(QStringLiteral("daten/neu.mdb")), full);
        {
            CDatabase db;
            db.Open(full, kConnect);
            CTransaction transaction(db);
            // 2000 rows make the file large enough that its first half lacks part of the database.
            for (int id = 1; id <= 2000; ++id)
                db.Execute(QStringLiteral("INSERT INTO Vidovuzev (id, rechts, links) VALUES (?, ?, '1.1')"),
                           {id, QStringLiteral("K%1").arg(id)});
            transaction.Commit();
        }
        const QByteArray bytes = ReadFile(full);
        // Keeps half the bytes, rounded down, so the file ends in the middle of the database.
        WriteFile(path, bytes.left(bytes.size() / 2));
    } else if (kind == QLatin1String("foreign")) {
        CDatabase::Create(path, kConnect);
    } else if (kind == QLatin1String("export file")) {
        QFile::copy(dir.File(QStringLiteral("daten/export.mdb")), path);
    } else if (kind == QLatin1String("newer layout")) {
        QFile::copy(dir.File(QStringLiteral("daten/tovik.mdb")), path);
        CDatabase db;
        db.Open(path, kConnect);
        // One past kLayout, the newest layout this program knows.
        db.Execute(QStringLiteral("PRAGMA user_version = %1").arg(CSchemaUpgrade::kLayout + 1));
    }
}

// All file names of daten, hidden ones included, sorted by name. A leftover journal or temporary
// file then shows up as a difference.
QStringList DatenFiles(const CTestProgramDir& dir)
{
    return QDir(dir.File(QStringLiteral("daten"))).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Many animals with long remarks, so a copy of the file takes a while to write.
void AddManyAnimals(CDatabase& db, int count)
{
    // One transaction, so all the inserts commit together. Each row carries a 400-character note.
    CTransaction transaction(db);
    for (int id = 100; id < 100 + count; ++id)
        db.Execute(QStringLiteral("INSERT INTO Vidovuzev (id, status, rechts, links, rasse, notiz) "
                                  "VALUES (?, 'E', ?, '1.1', 'Rex', ?)"),
                   {id, QStringLiteral("V%1").arg(id), QString(400, QLatin1Char('n'))});
    transaction.Commit();
}

// A disk that is full beyond the given size: longer files cannot be written.
class CFullDisk
{
public:
    // Lowers the process's soft file-size limit to nBytes. SIGXFSZ is ignored, so a write past the
    // limit fails with an error instead of ending the process. The destructor restores both the
    // limit and the handler.
    explicit CFullDisk(qint64 nBytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = m_before;
        limit.rlim_cur = rlim_t(nBytes);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~CFullDisk()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    struct rlimit m_before;
    void (*m_oldHandler)(int);
};

// The kill test's child dies at its step number g_nKillAt.
int g_nStep = 0;
int g_nKillAt = 0;

// Called by CDatabaseFiles at each of its steps. The child kills itself at call number g_nKillAt,
// so each run of the loop stops one step later than the one before.
void KillAtStep()
{
    if (++g_nStep == g_nKillAt)
        ::raise(SIGKILL);
}

} // namespace

class TestUserFiles : public QObject
{
    Q_OBJECT

private slots:
    void UserList_data();
    void UserList();
    void DeletingUserRemovesItsJournal();
    void TakeOverFromOtherProgramDir();
    void BadFilesChangeNothing_data();
    void BadFilesChangeNothing();
    void BackupChangeRestore();
    void RestoreUpgradesOlderBackup();
    void FailedRestoreKeepsDatabase();
    void BackupTargets_data();
    void BackupTargets();
    void RestoreRollsBackLeftJournal();
    void FullDiskLeavesNoFiles_data();
    void FullDiskLeavesNoFiles();
    void SystemReasonsInGerman_data();
    void SystemReasonsInGerman();
    void KilledAtEveryStep_data();
    void KilledAtEveryStep();
};

void TestUserFiles::UserList_data()
{
    // names: the breeder of users 1 to 4; absent for no file, "#bad" for a text file.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("created");

    const QString none = QStringLiteral("#none");
    // The lowest free number is used, so with 1, 2 and 4 taken the new user is 3.
    QTest::newRow("users 1, 2, 4: new user is 3")
        << QStringList{"Hans Meier", "Eva Roth", none, "Karl Zorn"} << "new"
        << QStringList{"Hans Meier", "Eva Roth", "Benutzer 3", "Karl Zorn"} << 3;
    QTest::newRow("deleting user 2 lists 1, 3, 4")
        << QStringList{"Hans Meier", "Eva Roth", "Udo Kern", "Karl Zorn"} << "delete 2"
        << QStringList{"Hans Meier", "Udo Kern", "Karl Zorn"} << 0;
    // A file with an empty breeder is listed as "Benutzer N". A number without a file is left out
    // of the list.
    QTest::newRow("empty breeder name")
        << QStringList{"Hans Meier", "", none, none} << ""
        << QStringList{"Hans Meier", "Benutzer 2"} << 0;
    QTest::newRow("name shown as it is")
        << QStringList{"", " Grete \"Kuhn\" 's ", none, none} << ""
        << QStringList{"Benutzer 1", " Grete \"Kuhn\" 's "} << 0;
    QTest::newRow("bad file hides no later user")
        << QStringList{"Hans Meier", "#bad", "Udo Kern", none} << ""
        << QStringList{"Hans Meier", "Benutzer 2 (Datei nicht lesbar)", "Udo Kern"} << 0;
    QTest::newRow("four users: no fifth")
        << QStringList{"Hans Meier", "Eva Roth", "Udo Kern", "Karl Zorn"} << "new"
        << QStringList{"Hans Meier", "Eva Roth", "Udo Kern", "Karl Zorn"} << 0;
    QTest::newRow("main user is never deleted")
        << QStringList{"Hans Meier", "Eva Roth", none, none} << "delete 1"
        << QStringList{"Hans Meier", "Eva Roth"} << 0;
}

void TestUserFiles::UserList()
{
    QFETCH(QStringList, names);
    QFETCH(QString, action);
    QFETCH(QStringList, expected);
    QFETCH(int, created);

    CTestProgramDir dir;
    CUserFiles users(dir.Path(), kConnect);
    // User 1's file is always present in a new program directory. Later users are copied from the
    // template and then get their breeder.
    for (int n = 1; n <= 4; ++n) {
        const QString name = names[n - 1];
        const QString path = users.GetUserPath(n);
        if (name == QLatin1String("#none"))
            continue;
        if (name == QLatin1String("#bad")) {
            WriteFile(path, "kein Datenbankinhalt");
            continue;
        }
        if (n > 1)
            QVERIFY(QFile::copy(users.TemplatePath(), path));
        SetBreeder(path, name);
    }

    int nCreated = 0;
    QString error;
    try {
        if (action == QLatin1String("new"))
            nCreated = users.CreateFromTemplate();
        else if (action.startsWith(QLatin1String("delete ")))
            users.Remove(action.mid(7).toInt());
    } catch (const CDbError& e) {
        error = e.Text();
    }
    QCOMPARE(nCreated, created);
    QCOMPARE(Texts(users.Entries()), expected);
    if (action == QLatin1String("delete 1"))
        QCOMPARE(error, QStringLiteral("Der Hauptbenutzer kann nicht gelöscht werden!"));
    // A user made from the template has no breeder name, so it is listed as "Benutzer 3".
    if (created)
        QCOMPARE(users.GetUserName(users.GetUserPath(created)), QString());
    // No half-made copy stays behind.
    QCOMPARE(DatenFiles(dir).filter(QStringLiteral(".tmp")), QStringList());
}

void TestUserFiles::DeletingUserRemovesItsJournal()
{
    // A journal left beside a deleted file would be played into the next user 2.
    CTestProgramDir dir;
    CUserFiles users(dir.Path(), kConnect);
    // Only the main user exists, so the new user is 2.
    QCOMPARE(users.CreateFromTemplate(), 2);
    // The name SQLite gives a rollback journal: the database path with "-journal" appended.
    const QString journal = users.GetUserPath(2) + QStringLiteral("-journal");
    WriteFile(journal, QByteArray(512, 'x'));
    users.Remove(2);
    QVERIFY(!QFile::exists(users.GetUserPath(2)));
    QVERIFY(!QFile::exists(journal));
}

void TestUserFiles::TakeOverFromOtherProgramDir()
{
    CTestProgramDir dir;
    CTestProgramDir other;
    // The other program directory's main database, with a breeder and one animal set.
    const QString source = other.File(QStringLiteral("daten/tovik.mdb"));
    SetBreeder(source, QStringLiteral("Anna Berger"));
    AddAnimal(source, 7, QStringLiteral("B44"));
    const QByteArray sourceBytes = ReadFile(source);

    CUserFiles users(dir.Path(), kConnect);
    // The copy becomes user 2 and is listed under the source's breeder. The new directory's main
    // user has none, so it shows as "Benutzer 1".
    QCOMPARE(users.TakeOver(source), 2);
    QCOMPARE(Texts(users.Entries()), (QStringList{"Benutzer 1", "Anna Berger"}));
    QCOMPARE(Ears(users.GetUserPath(2)), QStringList{"B44"});
    // Taking over only reads the source.
    QCOMPARE(ReadFile(source), sourceBytes);
}

void TestUserFiles::BadFilesChangeNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("text file renamed to .dat") << "text" << "keine Datenbank";
    QTest::newRow("other password") << "password" << "Kennwort";
    QTest::newRow("truncated file") << "truncated" << "beschädigt";
    QTest::newRow("database of another program") << "foreign" << "keine Datenbank eines Züchters";
    QTest::newRow("export file") << "export file" << "Kennwort";
    QTest::newRow("missing file") << "missing" << "nicht gefunden";
    QTest::newRow("newer layout") << "newer layout" << "Die Datei stammt von einer neueren Programmversion";
}

// The bad file lies outside the program directory. Restore and TakeOver must both fail with the
// expected reason and leave the daten listing and the live file's bytes as they were.
void TestUserFiles::BadFilesChangeNothing()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    CTestDb db;
    const CTestProgramDir& dir = db.Dir();
    db.AddAnimal(1, QStringLiteral("E"), QStringLiteral("K12"), QStringLiteral("1.1"));
    QTemporaryDir elsewhere;
    const QString bad = elsewhere.filePath(QStringLiteral("tovik-sicherung.dat"));
    MakeBadFile(kind, bad, dir);
    // Read after the animal is added, so any later change to the live file shows.
    const QByteArray before = ReadFile(db.Doc().m_strDbPath);
    const QStringList filesBefore = DatenFiles(dir);

    QString restoreError;
    try {
        CBackup(db.Doc().m_db, dir.Path(), db.Doc().m_strConnect).Restore(bad);
    } catch (const CDbError& e) {
        restoreError = e.Text();
    }
    QVERIFY2(restoreError.contains(reason), qPrintable(restoreError));
    QVERIFY(db.Doc().m_db.IsOpen());
    QCOMPARE(db.Count(QStringLiteral("Vidovuzev")), 1);

    QString takeOverError;
    try {
        CUserFiles(dir.Path(), db.Doc().m_strConnect).TakeOver(bad);
    } catch (const CDbError& e) {
        takeOverError = e.Text();
    }
    QVERIFY2(takeOverError.contains(reason), qPrintable(takeOverError));

    QCOMPARE(DatenFiles(dir), filesBefore);
    QCOMPARE(ReadFile(db.Doc().m_strDbPath), before);
}

void TestUserFiles::BackupChangeRestore()
{
    CTestDb db;
    CVidovuzevDoc& doc = db.Doc();
    db.AddAnimal(1, QStringLiteral("E"), QStringLiteral("A1"), QStringLiteral("1.1"));
    db.AddAnimal(2, QStringLiteral("E"), QStringLiteral("A2"), QStringLiteral("1.2"));
    // Users who share the folder keep their access to the files.
    const QFile::Permissions shared = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
                                      | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther;
    QVERIFY(QFile::setPermissions(doc.m_strDbPath, shared));
    CBackup backup(doc.m_db, doc.m_strProgDir, doc.m_strConnect);
    // tovik.mdb gives tovik-sicherung.dat in the same folder.
    const QString target = CBackup::DefaultName(doc.m_strDbPath);
    QCOMPARE(target, db.Dir().File(QStringLiteral("daten/tovik-sicherung.dat")));
    backup.Write(target);
    // The backup takes over the database file's permissions.
    QCOMPARE(QFile::permissions(target), shared);

    db.Exec(QStringLiteral("DELETE FROM Vidovuzev WHERE id=1"));
    // After this change the live database holds A2 and B3, while the backup holds A1 and A2.
    db.AddAnimal(3, QStringLiteral("E"), QStringLiteral("B3"), QStringLiteral("1.3"));
    backup.Restore(target);

    QVERIFY(doc.m_db.IsOpen());
    QCOMPARE(doc.m_db.Path(), doc.m_strDbPath);
    QCOMPARE(Ears(doc.m_strDbPath), (QStringList{"A1", "A2"}));
    QCOMPARE(QFile::permissions(doc.m_strDbPath), shared);
    QCOMPARE(db.Count(QStringLiteral("Vidovuzev")), 2);
    // The state before the restore stays beside the database.
    const QString before = CBackup::BeforeRestorePath(doc.m_strDbPath);
    // The database name with "-vorher" before the extension, so tovik.mdb gives tovik-vorher.mdb.
    QCOMPARE(before, db.Dir().File(QStringLiteral("daten/tovik-vorher.mdb")));
    QCOMPARE(Ears(before), (QStringList{"A2", "B3"}));
    QCOMPARE(Ears(target), (QStringList{"A1", "A2"}));
    QCOMPARE(DatenFiles(db.Dir()).filter(QStringLiteral(".tmp")), QStringList());
}

void TestUserFiles::RestoreUpgradesOlderBackup()
{
    CTestDb db;
    CVidovuzevDoc& doc = db.Doc();
    // The template is the layout before the herd book and the ledger came.
    QTemporaryDir elsewhere;
    const QString old = elsewhere.filePath(QStringLiteral("alt-sicherung.dat"));
    QVERIFY(QFile::copy(db.Dir().File(QStringLiteral("daten/neu.mdb")), old));
    {
        CDatabase file;
        file.Open(old, kConnect);
        // Removing this column and lacking Herdbuch make the file an older layout. The restore
        // must bring in both tables and the column while keeping the animal H9.
        file.Execute(QStringLiteral("ALTER TABLE Deckliste DROP COLUMN bemerkung"));
        QVERIFY(!file.HasTable(QStringLiteral("Herdbuch")));
    }
    AddAnimal(old, 5, QStringLiteral("H9"));

    CBackup(doc.m_db, doc.m_strProgDir, doc.m_strConnect).Restore(old);
    QVERIFY(doc.m_db.HasTable(QStringLiteral("Herdbuch")));
    QVERIFY(doc.m_db.HasTable(QStringLiteral("Bilanz")));
    QVERIFY(doc.m_db.Columns(QStringLiteral("Deckliste")).contains(QStringLiteral("bemerkung")));
    QCOMPARE(Ears(doc.m_strDbPath), QStringList{"H9"});
}

void TestUserFiles::FailedRestoreKeepsDatabase()
{
    CTestDb db;
    CVidovuzevDoc& doc = db.Doc();
    db.AddAnimal(1, QStringLiteral("E"), QStringLiteral("A1"), QStringLiteral("1.1"));
    CBackup backup(doc.m_db, doc.m_strProgDir, doc.m_strConnect);
    const QString target = CBackup::DefaultName(doc.m_strDbPath);
    backup.Write(target);
    db.AddAnimal(2, QStringLiteral("E"), QStringLiteral("A2"), QStringLiteral("1.2"));

    // The place of the state before is taken by a folder that is not empty.
    const QString before = CBackup::BeforeRestorePath(doc.m_strDbPath);
    // A folder with content at that path cannot be replaced by a file, so keeping the state before
    // the restore fails. The restore must then fail too and leave the live database open with A1
    // and A2.
    QVERIFY(QDir().mkpath(before + QStringLiteral("/inhalt")));
    QString error;
    try {
        backup.Restore(target);
    } catch (const CDbError& e) {
        error = e.Text();
    }
    QVERIFY2(error.contains(QStringLiteral("kann nicht geschrieben werden")), qPrintable(error));
    QVERIFY(doc.m_db.IsOpen());
    QCOMPARE(Ears(doc.m_strDbPath), (QStringList{"A1", "A2"}));
    QCOMPARE(DatenFiles(db.Dir()).filter(QStringLiteral(".tmp")), QStringList());
}

void TestUserFiles::BackupTargets_data()
{
    // Only a new file or an older backup may be written. Refused are the open database (also when
    // reached through ".."), another user's file, a user file not yet made, both templates, and a
    // folder.
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("default name") << "daten/tovik-sicherung.dat" << true;
    QTest::newRow("older backup") << "alte.dat" << true;
    QTest::newRow("open database") << "daten/tovik.mdb" << false;
    QTest::newRow("open database by another path") << "daten/../daten/tovik.mdb" << false;
    QTest::newRow("another user's database") << "daten/tovik3.mdb" << false;
    QTest::newRow("free user number") << "daten/tovik4.mdb" << false;
    QTest::newRow("template of new users") << "daten/neu.mdb" << false;
    QTest::newRow("export template") << "daten/export.mdb" << false;
    QTest::newRow("folder") << "bilder" << false;
}

void TestUserFiles::BackupTargets()
{
    QFETCH(QString, target);
    QFETCH(bool, allowed);
    CTestDb db;
    CVidovuzevDoc& doc = db.Doc();
    db.AddAnimal(1, QStringLiteral("E"), QStringLiteral("A1"), QStringLiteral("1.1"));
    CUserFiles users(doc.m_strProgDir, doc.m_strConnect);
    // Users 2 and 3 exist after these two calls, so tovik3.mdb is taken and tovik4.mdb is free.
    QCOMPARE(users.CreateFromTemplate(), 2);
    QCOMPARE(users.CreateFromTemplate(), 3);
    const QString path = db.Dir().File(target);
    WriteFile(db.Dir().File(QStringLiteral("alte.dat")), "alte Sicherung");
    // The target's bytes when it is a file, and empty for a folder or a missing file.
    const QByteArray before = QFileInfo(path).isFile() ? ReadFile(path) : QByteArray();

    CBackup backup(doc.m_db, doc.m_strProgDir, doc.m_strConnect);
    // RefusedTarget is empty exactly for allowed targets, and Write throws exactly for the refused
    // ones.
    QCOMPARE(backup.RefusedTarget(path).isEmpty(), allowed);
    QString error;
    try {
        backup.Write(path);
    } catch (const CDbError& e) {
        error = e.Text();
    }
    QCOMPARE(error.isEmpty(), allowed);
    if (allowed) {
        QCOMPARE(Ears(path), QStringList{"A1"});
    } else {
        QCOMPARE(QFileInfo(path).isFile() ? ReadFile(path) : QByteArray(), before);
        // A refused write must not create the free user file either.
        QVERIFY(!QFileInfo::exists(db.Dir().File(QStringLiteral("daten/tovik4.mdb"))));
    }
    QVERIFY(doc.m_db.IsOpen());
}

void TestUserFiles::RestoreRollsBackLeftJournal()
{
    CTestDb db;
    CVidovuzevDoc& doc = db.Doc();
    db.AddAnimal(1, QStringLiteral("E"), QStringLiteral("A1"), QStringLiteral("1.1"));
    QTemporaryDir elsewhere;
    const QString written = elsewhere.filePath(QStringLiteral("geschrieben.dat"));
    CBackup backup(doc.m_db, doc.m_strProgDir, doc.m_strConnect);
    backup.Write(written);

    // The backup was copied with its journal while a transaction was still writing to it.
    const QString source = elsewhere.filePath(QStringLiteral("tovik-sicherung.dat"));
    {
        CDatabase file;
        file.Open(written, kConnect);
        // A cache of 10 pages makes SQLite write changed pages into the file before commit. The
        // copy made below then holds half a transaction, and only its journal can undo that.
        file.Execute(QStringLiteral("PRAGMA cache_size = 10"));
        file.Begin();
        file.Execute(QStringLiteral("DELETE FROM Vidovuzev"));
        // Rows 2 to 399 with 400-character notes overflow the small cache.
        for (int id = 2; id < 400; ++id)
            file.Execute(QStringLiteral("INSERT INTO Vidovuzev (id, rechts, links, notiz) VALUES (?, 'U', '1.1', ?)"),
                         {id, QString(400, QLatin1Char('u'))});
        QVERIFY(QFile::exists(written + QStringLiteral("-journal")));
        QVERIFY(QFile::copy(written, source));
        QVERIFY(QFile::copy(written + QStringLiteral("-journal"), source + QStringLiteral("-journal")));
        file.Rollback();
    }
    const QByteArray sourceBytes = ReadFile(source);
    const QByteArray journalBytes = ReadFile(source + QStringLiteral("-journal"));
    db.AddAnimal(2, QStringLiteral("E"), QStringLiteral("B2"), QStringLiteral("1.2"));

    // The restore must roll back the copied journal and find the A1 of the backup, not the B2
    // added to the live database afterwards.
    backup.Restore(source);
    QCOMPARE(Ears(doc.m_strDbPath), QStringList{"A1"});
    QCOMPARE(doc.m_db.Query(QStringLiteral("PRAGMA integrity_check")).rows.value(0).value(0).toString(),
             QStringLiteral("ok"));
    // The chosen file is never changed, its journal not played into it.
    QCOMPARE(ReadFile(source), sourceBytes);
    QCOMPARE(ReadFile(source + QStringLiteral("-journal")), journalBytes);
}

void TestUserFiles::FullDiskLeavesNoFiles_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("compaction") << "compaction";
    QTest::newRow("backup") << "backup";
    QTest::newRow("restore") << "restore";
}

void TestUserFiles::FullDiskLeavesNoFiles()
{
    QFETCH(QString, operation);
    CTestDb db;
    CVidovuzevDoc& doc = db.Doc();
    // 3000 animals with long notes make the file large. A limit of half its size then stops any
    // full copy.
    AddManyAnimals(doc.m_db, 3000);
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("tovik-sicherung.dat"));
    CBackup backup(doc.m_db, doc.m_strProgDir, doc.m_strConnect);
    // The backup for the restore is written before the limit applies.
    if (operation == QLatin1String("restore"))
        backup.Write(target);
    const QStringList datenBefore = DatenFiles(db.Dir());
    const QStringList elsewhereBefore = FilesIn(elsewhere.path());
    const QByteArray live = ReadFile(doc.m_strDbPath);

    QString error;
    try {
        // The limit holds only within this block, so it is lifted again before the checks, whether
        // or not the operation threw.
        const CFullDisk full(live.size() / 2);
        if (operation == QLatin1String("compaction"))
            doc.CompactAndReopen();
        else if (operation == QLatin1String("backup"))
            backup.Write(target);
        else
            backup.Restore(target);
    } catch (const CDbError& e) {
        error = e.Text();
    }
    // Each operation must fail, leave both folders without new files, and leave the live database
    // open and unchanged to the byte.
    QVERIFY(!error.isEmpty());
    QCOMPARE(DatenFiles(db.Dir()), datenBefore);
    QCOMPARE(FilesIn(elsewhere.path()), elsewhereBefore);
    QVERIFY(doc.m_db.IsOpen());
    QVERIFY(ReadFile(doc.m_strDbPath) == live);
}

void TestUserFiles::SystemReasonsInGerman_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing folder") << "fehlt" << "Die Datei oder der Ordner besteht nicht.";
    QTest::newRow("write-protected folder") << "gesperrt" << "Zugriff verweigert.";
}

void TestUserFiles::SystemReasonsInGerman()
{
    QFETCH(QString, folder);
    QFETCH(QString, reason);
    CTestDb db;
    CVidovuzevDoc& doc = db.Doc();
    QTemporaryDir elsewhere;
    // "fehlt" is never created. "gesperrt" gets only read and enter rights for its owner.
    const QString path = elsewhere.filePath(folder);
    // Write protection must hold for root too, so the folder is made immutable.
    const bool immutable = folder == QLatin1String("gesperrt") && geteuid() == 0;
    if (folder == QLatin1String("gesperrt")) {
        QVERIFY(QDir().mkpath(path));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner));
        if (immutable && QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) != 0)
            QSKIP("chattr cannot protect the folder from root");
    }
    QString error;
    try {
        // The backup goes into the chosen folder, which is missing or cannot be written.
        CBackup(doc.m_db, doc.m_strProgDir, doc.m_strConnect).Write(path + QStringLiteral("/tovik-sicherung.dat"));
    } catch (const CDbError& e) {
        error = e.Text();
    }
    // The protection is lifted before the checks, so a failing check does not leave a folder that
    // cannot be removed.
    if (immutable)
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path});
    QVERIFY2(error.endsWith(reason), qPrintable(error));
    // The German text replaces the system's own message and is not added to it.
    for (const int nErrno : {ENOENT, EACCES, EPERM})
        QVERIFY2(!error.contains(QString::fromLocal8Bit(std::strerror(nErrno))), qPrintable(error));
}

void TestUserFiles::KilledAtEveryStep_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("restore") << "restore";
    QTest::newRow("compaction") << "compaction";
}

void TestUserFiles::KilledAtEveryStep()
{
    QFETCH(QString, operation);
    const bool restore = operation == QLatin1String("restore");
    bool bDone = false;
    bool bKilledBefore = false; // killed with the old state in place
    bool bKilledAfter = false;
    // Each run kills the child one step later. The loop ends with the first run whose child
    // finishes, and reaching 50 fails the test.
    for (int nKillAt = 1; !bDone; ++nKillAt) {
        QVERIFY(nKillAt < 50);
        CTestProgramDir dir;
        QTemporaryDir elsewhere;
        const QString source = elsewhere.filePath(QStringLiteral("tovik-sicherung.dat"));
        QStringList before;
        QStringList after;
        {
            // Animals 100 to 399 are added, then those from 200 on are deleted. For a restore, the
            // backup holds 100 to 199 (after), and deleting below 150 leaves 150 to 199 (before).
            // A compaction changes no rows, so before and after are the same. The block closes the
            // document before the fork.
            CVidovuzevDoc doc(dir.Path());
            AddManyAnimals(doc.m_db, 300);
            doc.m_db.Execute(QStringLiteral("DELETE FROM Vidovuzev WHERE id >= 200"));
            if (restore) {
                CBackup(doc.m_db, doc.m_strProgDir, doc.m_strConnect).Write(source);
                after = Ears(doc.m_strDbPath);
                doc.m_db.Execute(QStringLiteral("DELETE FROM Vidovuzev WHERE id < 150"));
            }
            before = Ears(doc.m_strDbPath);
            if (!restore)
                after = before;
        }

        // The child runs the operation in its own process, so SIGKILL ends only the child. _exit
        // skips the destructors and the test framework's output.
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            g_nStep = 0;
            g_nKillAt = nKillAt;
            CDatabaseFiles::SetStepHook(&KillAtStep);
            try {
                CVidovuzevDoc doc(dir.Path());
                if (restore)
                    CBackup(doc.m_db, doc.m_strProgDir, doc.m_strConnect).Restore(source);
                else
                    doc.CompactAndReopen();
            } catch (const CDbError&) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        // Only a run that was not killed exits normally, and that ends the loop.
        bDone = WIFEXITED(status);
        if (bDone)
            QCOMPARE(WEXITSTATUS(status), 0);
        else
            QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        // The next start finds the database whole, with the state before or after.
        const QString dbPath = dir.File(QStringLiteral("daten/tovik.mdb"));
        QVERIFY2(QFile::exists(dbPath), qPrintable(QStringLiteral("killed at step %1").arg(nKillAt)));
        // Runs before the next open, as a start of the program would.
        CDatabaseFiles::RemoveLeftovers(dir.File(QStringLiteral("daten")));
        CVidovuzevDoc doc(dir.Path());
        QCOMPARE(doc.m_db.Query(QStringLiteral("PRAGMA integrity_check")).rows.value(0).value(0).toString(),
                 QStringLiteral("ok"));
        const QStringList ears = Ears(dbPath);
        QVERIFY2(ears == before || ears == after, qPrintable(QStringLiteral("killed at step %1").arg(nKillAt)));
        // A finished run must give the state after. A killed run notes which state it left.
        if (bDone)
            QCOMPARE(ears, after);
        else if (ears == before)
            bKilledBefore = true;
        else
            bKilledAfter = true;
        // After RemoveLeftovers, no temporary, compaction or journal file may be left in daten.
        QCOMPARE(DatenFiles(dir).filter(QRegularExpression(QStringLiteral("tmp|kompakt|journal"))), QStringList());
    }
    // The steps reach past the swap: some kills left the new state.
    QVERIFY(bKilledBefore);
    // A compaction may keep the same rows at every step, so only a restore must show both states.
    QVERIFY(bKilledAfter || !restore);
}

QTEST_MAIN(TestUserFiles)
#include "TestUserFiles.moc"

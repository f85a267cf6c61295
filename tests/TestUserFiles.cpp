// The users' database files, backup and restore, without widgets.
#include "TestSupport.h"
#include "kit/VidovuzevDoc.h"
#include "db/Database.h"
#include "db/Transaction.h"
#include "store/Backup.h"
#include "store/UserFiles.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

const QString kConnect = QStringLiteral(";PWD=") + QStringLiteral(VIDOVUZEV_DB_PASSWORD);

void SetBreeder(const QString& path, const QString& name)
{
    CDatabase db;
    db.Open(path, kConnect);
    db.Execute(QString::fromUtf8("UPDATE Einstellungen SET züchter=? WHERE id=1"), {name});
}

void AddAnimal(const QString& path, int id, const QString& rechts)
{
    CDatabase db;
    db.Open(path, kConnect);
    db.Execute(QStringLiteral("INSERT INTO Vidovuzev (id, status, rechts, links, rasse) VALUES (?, 'E', ?, '1.1', 'Rex')"),
               {id, rechts});
}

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
    if (kind == QLatin1String("text")) {
        WriteFile(path, "Liste der Tiere\nK12 1.1 Rex\n");
    } else if (kind == QLatin1String("password")) {
        QFile::copy(dir.File(QStringLiteral("daten/neu.mdb")), path);
        CDatabase db;
        db.Open(path, kConnect);
        db.SetPassword(QStringLiteral(";PWD=anders"));
    } else if (kind == QLatin1String("truncated")) {
        const QString full = path + QStringLiteral(".voll");
        QFile::copy(dir.File(QStringLiteral("daten/neu.mdb")), full);
        {
            CDatabase db;
            db.Open(full, kConnect);
            CTransaction transaction(db);
            for (int id = 1; id <= 2000; ++id)
                db.Execute(QStringLiteral("INSERT INTO Vidovuzev (id, rechts, links) VALUES (?, ?, '1.1')"),
                           {id, QStringLiteral("K%1").arg(id)});
            transaction.Commit();
        }
        const QByteArray bytes = ReadFile(full);
        WriteFile(path, bytes.left(bytes.size() / 2));
    } else if (kind == QLatin1String("foreign")) {
        CDatabase::Create(path, kConnect);
    } else if (kind == QLatin1String("export file")) {
        QFile::copy(dir.File(QStringLiteral("daten/export.mdb")), path);
    }
}

QStringList DatenFiles(const CTestProgramDir& dir)
{
    return QDir(dir.File(QStringLiteral("daten"))).entryList(QDir::Files | QDir::Hidden, QDir::Name);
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
};

void TestUserFiles::UserList_data()
{
    // names: the breeder of users 1 to 4; absent for no file, "#bad" for a text file.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("created");

    const QString none = QStringLiteral("#none");
    QTest::newRow("users 1, 2, 4: new user is 3")
        << QStringList{"Hans Meier", "Eva Roth", none, "Karl Zorn"} << "new"
        << QStringList{"Hans Meier", "Eva Roth", "Benutzer 3", "Karl Zorn"} << 3;
    QTest::newRow("deleting user 2 lists 1, 3, 4")
        << QStringList{"Hans Meier", "Eva Roth", "Udo Kern", "Karl Zorn"} << "delete 2"
        << QStringList{"Hans Meier", "Udo Kern", "Karl Zorn"} << 0;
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
    QCOMPARE(users.CreateFromTemplate(), 2);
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
    const QString source = other.File(QStringLiteral("daten/tovik.mdb"));
    SetBreeder(source, QStringLiteral("Anna Berger"));
    AddAnimal(source, 7, QStringLiteral("B44"));
    const QByteArray sourceBytes = ReadFile(source);

    CUserFiles users(dir.Path(), kConnect);
    QCOMPARE(users.TakeOver(source), 2);
    QCOMPARE(Texts(users.Entries()), (QStringList{"Benutzer 1", "Anna Berger"}));
    QCOMPARE(Ears(users.GetUserPath(2)), QStringList{"B44"});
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
}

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
    const QString target = CBackup::DefaultName(doc.m_strDbPath);
    QCOMPARE(target, db.Dir().File(QStringLiteral("daten/tovik-sicherung.dat")));
    backup.Write(target);
    QCOMPARE(QFile::permissions(target), shared);

    db.Exec(QStringLiteral("DELETE FROM Vidovuzev WHERE id=1"));
    db.AddAnimal(3, QStringLiteral("E"), QStringLiteral("B3"), QStringLiteral("1.3"));
    backup.Restore(target);

    QVERIFY(doc.m_db.IsOpen());
    QCOMPARE(doc.m_db.Path(), doc.m_strDbPath);
    QCOMPARE(Ears(doc.m_strDbPath), (QStringList{"A1", "A2"}));
    QCOMPARE(QFile::permissions(doc.m_strDbPath), shared);
    QCOMPARE(db.Count(QStringLiteral("Vidovuzev")), 2);
    // The state before the restore stays beside the database.
    const QString before = CBackup::BeforeRestorePath(doc.m_strDbPath);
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
    QCOMPARE(users.CreateFromTemplate(), 2);
    QCOMPARE(users.CreateFromTemplate(), 3);
    const QString path = db.Dir().File(target);
    WriteFile(db.Dir().File(QStringLiteral("alte.dat")), "alte Sicherung");
    const QByteArray before = QFileInfo(path).isFile() ? ReadFile(path) : QByteArray();

    CBackup backup(doc.m_db, doc.m_strProgDir, doc.m_strConnect);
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
        QVERIFY(!QFileInfo::exists(db.Dir().File(QStringLiteral("daten/tovik4.mdb"))));
    }
    QVERIFY(doc.m_db.IsOpen());
}

QTEST_MAIN(TestUserFiles)
#include "TestUserFiles.moc"

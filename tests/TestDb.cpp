// The engine layer, the schema with its upgrade, and compaction.
#include "TestSupport.h"
#include "kit/ProgramSettings.h"
#include "kit/VidovuzevDoc.h"
#include "db/Database.h"
#include "db/ErrorText.h"
#include "db/Schema.h"
#include "db/SchemaUpgrade.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

// Tests for the database layer: CDatabase, the German error texts from FileReason and
// EngineReason, CSchemaUpgrade, and the compaction and folder handling of CVidovuzevDoc. Helpers
// in the anonymous namespace build password-protected files with older table layouts. The
// OlderLayouts rows pass these files to the upgrade and then check the column count and one value
// that was written before it. Other tests check which files Open refuses, that compaction keeps
// the previous state and the file mode, and how passwords are read from the ini file. Each test
// works in its own QTemporaryDir or CTestProgramDir, so no state carries over between tests.
// kConnect is the connection string for every file here: ";PWD=" followed by the whole password.
const QString kConnect = QStringLiteral(";PWD=") + QStringLiteral(VIDOVUZEV_DB_PASSWORD);

// Takes column 0 of row 0. Because value() returns a default for a missing index, an empty result
// gives 0 instead of failing.
int Count(CDatabase& db, const QString& sql, const QVariantList& params = {})
{
    return db.Query(sql, params).rows.value(0).value(0).toInt();
}

// A file with the password check and the given tables, as an older version wrote it.
void MakeOldFile(const QString& path, const QStringList& statements)
{
    // Create writes the file and a separate connection runs the statements in order, so a CREATE
    // TABLE must come before its INSERT. A failing statement throws out of the helper.
    CDatabase::Create(path, kConnect);
    CDatabase db;
    db.Open(path, kConnect);
    for (const QString& sql : statements)
        db.Execute(sql);
}

// Builds a column list such as ("lp", 3) giving "lp1 TEXT, lp2 TEXT, lp3 TEXT". A count of 0 gives
// an empty string.
QString Numbered(const QString& stem, int count)
{
    QStringList parts;
    for (int i = 1; i <= count; ++i)
        parts << QStringLiteral("%1%2 TEXT").arg(stem).arg(i);
    return parts.join(QStringLiteral(", "));
}

// Angora as older versions had it: the 43 columns without besitzer, plus or minus some.
QString OldAngora(int fields)
{
    // The template alone has 42 columns: 9 leading ones, 7 bew, 3 more, 4 each of schur, jwe and
    // wrz, gewicht, 3 lp, then the 7 closing ones ending with notestr.
    QString sql = QStringLiteral("CREATE TABLE Angora (id INTEGER, name TEXT, llbnr TEXT, pruefstelle TEXT, von TEXT, "
                                 "bis TEXT, ort TEXT, am TEXT, richter TEXT, %1, bewges TEXT, bewbemerk TEXT, "
                                 "intervall INTEGER, %2, %3, %4, gewicht TEXT, %5, ejwe TEXT, ewrz TEXT, gjwe TEXT, "
                                 "gwrz TEXT, leistpkt TEXT, gespkt TEXT, notestr TEXT")
                      .arg(Numbered(QStringLiteral("bew"), 7), Numbered(QStringLiteral("schur"), 4),
                           Numbered(QStringLiteral("jwe"), 4), Numbered(QStringLiteral("wrz"), 4),
                           Numbered(QStringLiteral("lp"), 3));
    // Adds fields−42 columns named from extra42 on, so 43 gives one extra column, extra42.
    for (int extra = 42; extra < fields; ++extra)
        sql += QStringLiteral(", extra%1 TEXT").arg(extra);
    // For any count below 42 only notestr is dropped, so every such count gives 41 columns.
    if (fields < 42)
        sql.replace(QStringLiteral(", notestr TEXT"), QString());
    return sql + QLatin1Char(')');
}

QString OldVidovuzev(bool withHidden, bool withReason)
{
    // The base layout has 16 columns, cid 0 to 15. This is why the upgrade rows inspect cid>=16
    // for the columns that come later.
    QString sql = QString::fromUtf8("CREATE TABLE Vidovuzev (id INTEGER PRIMARY KEY, status TEXT, geschlecht BOOLEAN, "
                                    "rechts TEXT, links TEXT, sortlinks INTEGER, rasse TEXT, farbe TEXT, züchter TEXT, "
                                    "geburt DATE, wurf TEXT, kurzbemerk TEXT, stallnummer TEXT, vaterid INTEGER, "
                                    "mutterid INTEGER, notiz TEXT");
    // The two optional flags give 17 or 18 columns. Either can be present without the other.
    if (withHidden)
        sql += QStringLiteral(", ausblenden BOOLEAN");
    if (withReason)
        sql += QStringLiteral(", ausblendgrund TEXT");
    return sql + QLatin1Char(')');
}

} // namespace

// Each private slot runs as a test case, and a slot ending in _data supplies the rows for the slot
// of the same name.
class TestDb : public QObject
{
    Q_OBJECT

private slots:
    void RefusesWhatIsNoDatabase_data();
    void RefusesWhatIsNoDatabase();
    void DoubleQuotedLiteralsFail();
    void ReasonsInGerman_data();
    void ReasonsInGerman();
    void MissingTableNamedInGerman();
    void TemplateGainsLaterTables();
    void OlderLayouts_data();
    void OlderLayouts();
    void RelationsCascade();
    void CompactionKeepsStateBefore();
    void FailedCompactionKeepsDatabase();
    void CompactionKeepsMode_data();
    void CompactionKeepsMode();
    void DocumentCreatesPictureFolder();
    void PasswordTakenWhole_data();
    void PasswordTakenWhole();
};

// Each row names what is placed at the path before Open. The reason is matched as a substring of
// the error text, so only a stable part of each message is given.
void TestDb::RefusesWhatIsNoDatabase_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason"); // German, never the engine's English
    QTest::newRow("missing") << "missing" << "wurde nicht gefunden";
    QTest::newRow("directory") << "directory" << "ist keine Datenbankdatei";
    QTest::newRow("text file") << "text" << "Die Datei ist keine Datenbank";
    QTest::newRow("empty file") << "empty" << "keine Datenbank dieses Programms";
    QTest::newRow("other password") << "password" << QString::fromUtf8("Ungültiges Kennwort");
    QTest::newRow("foreign database") << "foreign" << "keine Datenbank dieses Programms";
    QTest::newRow("two damaged pages") << "pages" << QString::fromUtf8("beschädigt");
}

// File rows go to FileReason and ignore code, so it is set to 0. The other rows go to EngineReason
// with the SQLite result code. The trigger row expects a trigger message to be passed through
// unchanged.
void TestDb::ReasonsInGerman_data()
{
    QTest::addColumn<bool>("file"); // a file error, else the engine's
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("german");

    QTest::newRow("not a database") << false << SQLITE_NOTADB << "file is not a database"
                                    << "Die Datei ist keine Datenbank.";
    QTest::newRow("malformed") << false << SQLITE_CORRUPT << "database disk image is malformed"
                               << QString::fromUtf8("Die Datenbankdatei ist beschädigt.");
    QTest::newRow("missing table") << false << SQLITE_ERROR << "no such table: Angora"
                                   << QString::fromUtf8("Die Tabelle „Angora“ fehlt in der Datenbank.");
    QTest::newRow("missing column") << false << SQLITE_ERROR << "no such column: besitzer"
                                    << QString::fromUtf8("Die Spalte „besitzer“ fehlt in der Datenbank.");
    QTest::newRow("read-only") << false << SQLITE_READONLY_DBMOVED << "attempt to write a readonly database"
                               << QString::fromUtf8("Die Datenbank ist schreibgeschützt.");
    QTest::newRow("locked") << false << SQLITE_BUSY << "database is locked"
                            << QString::fromUtf8("Die Datenbank wird gerade von einem anderen Programm benutzt.");
    QTest::newRow("disk full") << false << SQLITE_FULL << "database or disk is full"
                               << QString::fromUtf8("Der Datenträger ist voll.");
    QTest::newRow("trigger keeps its text") << false << SQLITE_CONSTRAINT_TRIGGER << "gesperrt" << "gesperrt";
    // strerror supplies the platform's own wording, so the row matches whatever text the C library
    // produces for EACCES.
    QTest::newRow("permission") << true << 0 << QString::fromLocal8Bit(std::strerror(EACCES))
                                << "Zugriff verweigert.";
    QTest::newRow("directory") << true << 0 << QString::fromLocal8Bit(std::strerror(EISDIR))
                               << "Das ist ein Ordner, keine Datei.";
    // Qt's wording for the same case has to map to the same German text as EISDIR.
    QTest::newRow("directory, Qt's text") << true << 0 << "file to open is a directory"
                                          << "Das ist ein Ordner, keine Datei.";
    QTest::newRow("unknown file error") << true << 0 << "Unknown error"
                                        << "Die Datei konnte nicht gelesen oder geschrieben werden.";
}

void TestDb::ReasonsInGerman()
{
    QFETCH(bool, file);
    QFETCH(int, code);
    QFETCH(QString, original);
    QFETCH(QString, german);
    QCOMPARE(file ? FileReason(original) : EngineReason(code, original), german);
}

void TestDb::MissingTableNamedInGerman()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tovik.mdb"));
    // An empty statement list leaves a valid, openable file that has no Angora table. The query
    // must therefore throw, and the table name must appear inside German quotation marks.
    MakeOldFile(path, {});
    CDatabase db;
    db.Open(path, kConnect);
    try {
        db.Query(QStringLiteral("SELECT * FROM Angora"));
        // Reached only if the query did not throw.
        QFAIL("no table, no rows");
    } catch (const CDbError& e) {
        QCOMPARE(e.Text(), QString::fromUtf8("Die Tabelle „Angora“ fehlt in der Datenbank."));
    }
}

void TestDb::RefusesWhatIsNoDatabase()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tovik.mdb"));
    // For the missing, directory, password and empty cases, before stays null, so the byte
    // comparison at the end is skipped for them.
    QByteArray before;
    if (kind == QLatin1String("directory")) {
        // A directory takes the file's name, so Open meets a folder instead of a file.
        QDir(dir.path()).mkdir(QStringLiteral("tovik.mdb"));
    } else if (kind == QLatin1String("text") || kind == QLatin1String("empty")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        before = kind == QLatin1String("text") ? QByteArray("Das ist keine Datenbank.\n") : QByteArray();
        file.write(before);
    } else if (kind == QLatin1String("password")) {
        // A file that opens correctly, but only with another password, so opening it with kConnect
        // must fail.
        CDatabase::Create(path, QStringLiteral(";PWD=anders"));
    } else if (kind == QLatin1String("foreign")) {
        MakeOldFile(path, {});
        CDatabase db;
        db.Open(path, kConnect);
        // Leaves a database with the right password but without the vidovuzev_zugang table. Open
        // is expected to reject it as not belonging to this program.
        db.Execute(QStringLiteral("DROP TABLE vidovuzev_zugang"));
    }
    if (kind == QLatin1String("foreign"))
        before = [&] { QFile f(path); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    if (kind == QLatin1String("pages")) {
        MakeOldFile(path, {OldVidovuzev(true, true)});
        // DamageTwoPages returns the damaged file contents. An empty result would mean there is
        // nothing to compare, so it fails the test.
        before = DamageTwoPages(path, kConnect);
        QVERIFY(!before.isEmpty());
    }

    CDatabase db;
    bool refused = false;
    try {
        db.Open(path, kConnect);
    } catch (const CDbError& e) {
        refused = true;
        QVERIFY2(e.Text().contains(reason), qPrintable(e.Text()));
    }
    // Open must both throw and leave the object closed. A throw that left a half-open connection
    // would fail at the next line.
    QVERIFY(refused);
    QVERIFY(!db.IsOpen());
    if (kind == QLatin1String("missing"))
        QVERIFY(!QFile::exists(path)); // never created
    if (!before.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before); // nothing written into a file that was refused
    }
}

void TestDb::DoubleQuotedLiteralsFail()
{
    CTestProgramDir dir;
    CDatabase db;
    db.Open(dir.File(QStringLiteral("daten/tovik.mdb")), kConnect);
    // A double-quoted word in a comparison must raise CDbError here instead of being accepted as a
    // string. The single-quoted form of the same query finds exactly one row.
    QVERIFY_THROWS_EXCEPTION(CDbError, db.Query(QStringLiteral("SELECT rasse FROM Rassen_Standard WHERE rasse = \"Alaska\"")));
    QCOMPARE(Count(db, QStringLiteral("SELECT count(*) FROM Rassen_Standard WHERE rasse = 'Alaska'")), 1);
}

void TestDb::TemplateGainsLaterTables()
{
    CTestProgramDir dir;
    // Copy to a temporary name, remove, then rename, so that tovik.mdb is the bare template
    // neu.mdb.
    QVERIFY(QFile::copy(dir.File(QStringLiteral("daten/neu.mdb")), dir.File(QStringLiteral("daten/tovik.mdb.neu"))));
    QVERIFY(QFile::remove(dir.File(QStringLiteral("daten/tovik.mdb"))));
    QVERIFY(QFile::rename(dir.File(QStringLiteral("daten/tovik.mdb.neu")), dir.File(QStringLiteral("daten/tovik.mdb"))));
    {
        // The raw connection lives in its own block, so it is closed before the document opens the
        // same file.
        CDatabase raw;
        raw.Open(dir.File(QStringLiteral("daten/tovik.mdb")), kConnect);
        QVERIFY(!raw.HasTable(QStringLiteral("Bilanz")));
        QVERIFY(!raw.HasTable(QStringLiteral("Herdbuch")));
        QCOMPARE(Count(raw, QStringLiteral("SELECT count(*) FROM Einstellungen WHERE id=1")), 1);
        QCOMPARE(Count(raw, QStringLiteral("SELECT count(*) FROM Impfnamen WHERE id=1")), 1);
        QVERIFY(Count(raw, QStringLiteral("SELECT count(*) FROM Rassen_Standard")) > 50);
    }

    QString schemaAfterFirst;
    {
        CVidovuzevDoc doc(dir.Path());
        // Opening through the document must add Bilanz and Herdbuch. Herdbuch must match CSchema
        // column for column, with 34 columns, and Vidovuzev must have 20.
        QVERIFY(doc.m_db.HasTable(QStringLiteral("Bilanz")));
        QCOMPARE(doc.m_db.Columns(QStringLiteral("Herdbuch")), CSchema::Columns(QStringLiteral("Herdbuch")));
        QCOMPARE(doc.m_db.Columns(QStringLiteral("Herdbuch")).size(), 34);
        QCOMPARE(doc.m_db.Columns(QStringLiteral("Vidovuzev")).size(), 20);
        doc.m_db.Execute(QStringLiteral("INSERT INTO Vidovuzev (id, rechts, links, rasse) VALUES (2, 'T1', '3012', 'Alaska')"));
        doc.m_db.Execute(QStringLiteral("INSERT INTO Herdbuch (id, datum) VALUES (2, '01.02.2010')"));
        // The primary index refuses a second row of the same buck.
        QVERIFY_THROWS_EXCEPTION(CDbError, doc.m_db.Execute(QStringLiteral("INSERT INTO Herdbuch (id) VALUES (2)")));
        // group_concat joins every schema definition into one string. Comparing that string after
        // a second open shows that reopening changes no definition and keeps the rows.
        schemaAfterFirst = doc.m_db.Query(QStringLiteral("SELECT group_concat(sql, ';') FROM sqlite_master")).rows[0][0].toString();
    }
    CVidovuzevDoc again(dir.Path());
    QCOMPARE(again.m_db.Query(QStringLiteral("SELECT group_concat(sql, ';') FROM sqlite_master")).rows[0][0].toString(),
             schemaAfterFirst);
    QCOMPARE(Count(again.m_db, QStringLiteral("SELECT count(*) FROM Herdbuch")), 1);
    QCOMPARE(Count(again.m_db, QStringLiteral("SELECT count(*) FROM Vidovuzev")), 1);
}

void TestDb::OlderLayouts_data()
{
    // statements go to MakeOldFile; table and columnsAfter are checked after the upgrade. The
    // ifnull(..., '-') parts show that columns added by the upgrade are NULL in old rows.
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("columnsAfter");
    QTest::addColumn<QString>("checkSql"); // a row written before the upgrade, read after it
    QTest::addColumn<QString>("expected");

    const QString angoraRow = QStringLiteral("INSERT INTO Angora (id, name, llbnr, notestr) VALUES (7, 'Flocke', 'L1', 'gut')");
    // 42 columns become 43 by adding besitzer, and the old values survive: "Flocke/L1/gut/-".
    QTest::newRow("Angora with 42 fields") << QStringList{OldAngora(42), angoraRow} << "Angora" << 43
        << "SELECT name || '/' || llbnr || '/' || notestr || '/' || ifnull(besitzer, '-') FROM Angora WHERE id=7"
        << "Flocke/L1/gut/-";
    // A 43-column table already has the count and must not gain besitzer.
    QTest::newRow("Angora with 43 fields") << QStringList{OldAngora(43), angoraRow} << "Angora" << 43
        << "SELECT count(*) FROM pragma_table_info('Angora') WHERE name='besitzer'" << "0";
    // 41 columns stay at 41. The row sets only id and name because this layout has no notestr.
    QTest::newRow("Angora with 41 fields")
        << QStringList{OldAngora(41), QStringLiteral("INSERT INTO Angora (id, name) VALUES (7, 'Flocke')")} << "Angora" << 41
        << "SELECT name FROM Angora" << "Flocke";
    const QString animalRow = QString::fromUtf8("INSERT INTO Vidovuzev (id, rechts, links, rasse, züchter, notiz) "
                                                "VALUES (5, 'T1', '3012', 'Alaska', 'Meier', 'ruhig')");
    // 16 columns become 20. The check concatenates 'T1', '3012', 'ruhig' and two NULL replacements
    // into "T13012ruhig--".
    QTest::newRow("Vidovuzev without the four later columns") << QStringList{OldVidovuzev(false, false), animalRow}
        << "Vidovuzev" << 20
        << "SELECT rechts || links || notiz || ifnull(stammfarbe, '-') || ifnull(verkaufzüchter, '-') FROM Vidovuzev"
        << "T13012ruhig--";
    // With only ausblenden present, the four later columns still end up at cid 16 to 19 in this
    // order.
    QTest::newRow("Vidovuzev with ausblenden only") << QStringList{OldVidovuzev(true, false), animalRow}
        << "Vidovuzev" << 20 << "SELECT group_concat(name, ',') FROM pragma_table_info('Vidovuzev') WHERE cid>=16"
        << QString::fromUtf8("ausblenden,ausblendgrund,stammfarbe,verkaufzüchter");
    // Here ausblendgrund sat at cid 16 before the upgrade. Afterwards it must follow ausblenden,
    // so the table is rebuilt in the fixed order.
    QTest::newRow("Vidovuzev without ausblenden but with ausblendgrund") << QStringList{OldVidovuzev(false, true), animalRow}
        << "Vidovuzev" << 20 << "SELECT group_concat(name, ',') FROM pragma_table_info('Vidovuzev') WHERE cid>=16"
        << QString::fromUtf8("ausblenden,ausblendgrund,stammfarbe,verkaufzüchter");
    // 8 columns become 10 by adding handy and verein, and the old ort value survives: "Celle--".
    QTest::newRow("Adressen without handy and verein")
        << QStringList{QString::fromUtf8("CREATE TABLE Adressen (name TEXT PRIMARY KEY, straße TEXT, ort TEXT, telefon TEXT, "
                                         "fax TEXT, email TEXT, homepage TEXT, notiz TEXT)"),
                       QStringLiteral("INSERT INTO Adressen (name, ort) VALUES ('Meier', 'Celle')")}
        << "Adressen" << 10 << "SELECT ort || ifnull(handy, '-') || ifnull(verein, '-') FROM Adressen" << "Celle--";
    // The INSERT without a column list depends on the 4-column layout. After the upgrade there are
    // 5 columns.
    QTest::newRow("Deckliste without bemerkung")
        << QStringList{QStringLiteral("CREATE TABLE Deckliste (ramid INTEGER, hasid INTEGER, datum DATE, rasse TEXT)"),
                       QStringLiteral("INSERT INTO Deckliste VALUES (2, 3, '2010-03-01', 'Alaska')")}
        << "Deckliste" << 5 << "SELECT datum || rasse || ifnull(bemerkung, '-') FROM Deckliste" << "2010-03-01Alaska-";
    // Columns added with another tool survive a rebuild with their type and values.
    QTest::newRow("Vidovuzev with a column of its own")
        << QStringList{OldVidovuzev(false, true), QStringLiteral("ALTER TABLE Vidovuzev ADD COLUMN farbschlag INTEGER"),
                       QStringLiteral("INSERT INTO Vidovuzev (id, rechts, farbschlag) VALUES (5, 'T1', 42)")}
        << "Vidovuzev" << 21
        << "SELECT rechts || '/' || farbschlag || '/' || (SELECT type || cid FROM pragma_table_info('Vidovuzev') "
           "WHERE name='farbschlag') FROM Vidovuzev"
        << "T1/42/INTEGER20";
    // A quoted column name containing a space is kept with its value alongside the schema's 10
    // columns, giving 11 in total.
    QTest::newRow("Adressen with a column of its own")
        << QStringList{QString::fromUtf8("CREATE TABLE Adressen (name TEXT PRIMARY KEY, straße TEXT, ort TEXT, telefon TEXT, "
                                         "fax TEXT, email TEXT, homepage TEXT, notiz TEXT, \"Mitglied Nr\" TEXT)"),
                       QString::fromUtf8("INSERT INTO Adressen VALUES ('Meier', '', 'Celle', '', '', '', '', '', 'M-7')")}
        << "Adressen" << 11 << "SELECT ort || \"Mitglied Nr\" || ifnull(verein, '-') FROM Adressen" << "CelleM-7-";
}

void TestDb::OlderLayouts()
{
    QFETCH(QStringList, statements);
    QFETCH(QString, table);
    QFETCH(int, columnsAfter);
    QFETCH(QString, checkSql);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("alt.mdb"));
    MakeOldFile(path, statements);
    CDatabase db;
    db.Open(path, kConnect);
    // Open alone is not expected to upgrade; the upgrade runs explicitly on the open connection.
    CSchemaUpgrade::Run(db);

    QCOMPARE(db.Columns(table).size(), columnsAfter);
    QCOMPARE(db.Query(checkSql).rows.value(0).value(0).toString(), expected);
    // A file without Herdbuch or Bilanz gains both.
    QVERIFY(db.HasTable(QStringLiteral("Herdbuch")));
    QVERIFY(db.HasTable(QStringLiteral("Bilanz")));
    // Only for the 42-column row: besitzer must sit at index 2, right after id and name, not at
    // the end.
    if (QByteArray(QTest::currentDataTag()) == "Angora with 42 fields")
        QCOMPARE(db.Columns(table).value(2), QStringLiteral("besitzer"));

    // A second run changes nothing.
    const QString schema = db.Query(QStringLiteral("SELECT group_concat(sql, ';') FROM sqlite_master")).rows[0][0].toString();
    // Running the upgrade again on an upgraded file must leave every definition text unchanged.
    CSchemaUpgrade::Run(db);
    QCOMPARE(db.Query(QStringLiteral("SELECT group_concat(sql, ';') FROM sqlite_master")).rows[0][0].toString(), schema);
}

void TestDb::RelationsCascade()
{
    CTestProgramDir dir;
    CVidovuzevDoc doc(dir.Path());
    CDatabase& db = doc.m_db;
    db.Execute(QStringLiteral("INSERT INTO Vidovuzev (id, rechts, links, rasse) VALUES (2, 'T1', '3012', 'Alaska')"));
    db.Execute(QStringLiteral("INSERT INTO Herdbuch (id, datum) VALUES (2, '01.02.2010')"));
    db.Execute(QStringLiteral("INSERT INTO Adressen (name) VALUES ('Meier')"));
    db.Execute(QStringLiteral("INSERT INTO Angora (id, name, besitzer) VALUES (2, 'Flocke', 'Meier')"));

    // Renaming the address must carry over to Angora.besitzer.
    db.Execute(QStringLiteral("UPDATE Adressen SET name='Meier-Lutz' WHERE name='Meier'"));
    QCOMPARE(db.Query(QStringLiteral("SELECT besitzer FROM Angora")).rows[0][0].toString(), QStringLiteral("Meier-Lutz"));

    // Deleting the animal must also remove its Herdbuch row.
    db.Execute(QStringLiteral("DELETE FROM Vidovuzev WHERE id=2"));
    QCOMPARE(Count(db, QStringLiteral("SELECT count(*) FROM Herdbuch")), 0);
}

void TestDb::CompactionKeepsStateBefore()
{
    CTestProgramDir dir;
    CVidovuzevDoc doc(dir.Path());
    const QString alt = dir.File(QStringLiteral("daten/alt.mdb"));

    doc.m_db.Execute(QStringLiteral("INSERT INTO Adressen (name) VALUES ('Erster')"));
    // After each compaction the document must be open again and writable.
    doc.CompactAndReopen();
    QVERIFY(doc.m_db.IsOpen());
    doc.m_db.Execute(QStringLiteral("INSERT INTO Adressen (name) VALUES ('Zweiter')"));
    doc.CompactAndReopen();

    QCOMPARE(Count(doc.m_db, QStringLiteral("SELECT count(*) FROM Adressen")), 2);
    CDatabase before;
    // alt.mdb opens with the document's own connection string, so the copy keeps the database
    // password.
    before.Open(alt, doc.m_strConnect); // same password as the database
    QCOMPARE(Count(before, QStringLiteral("SELECT count(*) FROM Adressen")), 2);
    // Closed before the next compaction, so no connection holds alt.mdb while it is replaced.
    before.Close();

    // Compacting twice keeps in alt.mdb the state before the second compaction.
    doc.m_db.Execute(QStringLiteral("DELETE FROM Adressen WHERE name='Erster'"));
    // alt.mdb holds the state just before the latest compaction. After the delete that is 1 row,
    // not the 2 from earlier.
    doc.CompactAndReopen();
    before.Open(alt, doc.m_strConnect);
    QCOMPARE(Count(before, QStringLiteral("SELECT count(*) FROM Adressen")), 1);
    QCOMPARE(Count(doc.m_db, QStringLiteral("SELECT count(*) FROM Adressen")), 1);
    // The intermediate .kompakt file must be gone afterwards.
    QVERIFY(!QFile::exists(doc.m_strDbPath + QStringLiteral(".kompakt")));
}

void TestDb::FailedCompactionKeepsDatabase()
{
    CTestProgramDir dir;
    CVidovuzevDoc doc(dir.Path());
    doc.m_db.Execute(QStringLiteral("INSERT INTO Adressen (name) VALUES ('Meier')"));
    // alt.mdb cannot be replaced: a folder of that name with something in it.
    QVERIFY(QDir().mkpath(dir.File(QStringLiteral("daten/alt.mdb/inhalt"))));

    // The compaction must throw, yet leave the database open with its row intact.
    QVERIFY_THROWS_EXCEPTION(CDbError, doc.CompactAndReopen());
    QVERIFY(doc.m_db.IsOpen());
    QVERIFY(QFile::exists(doc.m_strDbPath));
    QCOMPARE(Count(doc.m_db, QStringLiteral("SELECT count(*) FROM Adressen")), 1);
}

void TestDb::CompactionKeepsMode_data()
{
    QTest::addColumn<int>("mode");
    // The modes are octal permission bits, set on the file before compacting.
    QTest::newRow("owner only") << 0600;
    QTest::newRow("group writes too") << 0660;
}

void TestDb::CompactionKeepsMode()
{
    QFETCH(int, mode);
    CTestProgramDir dir;
    CVidovuzevDoc doc(dir.Path());
    // QFile::encodeName gives the byte path that the POSIX calls need.
    const QByteArray path = QFile::encodeName(doc.m_strDbPath);
    QCOMPARE(::chmod(path.constData(), mode_t(mode)), 0);
    doc.CompactAndReopen();
    struct stat info;
    QCOMPARE(::stat(path.constData(), &info), 0);
    // The mask 07777 drops the file-type bits, so only the permission and special bits are
    // compared with the mode that was set.
    QCOMPARE(int(info.st_mode & 07777), mode);
}

void TestDb::DocumentCreatesPictureFolder()
{
    CTestProgramDir dir;
    // rmdir removes only an empty folder. Constructing the document must create bilder again.
    QDir(dir.Path()).rmdir(QStringLiteral("bilder"));
    CVidovuzevDoc doc(dir.Path());
    QVERIFY(QFileInfo(dir.File(QStringLiteral("bilder"))).isDir());
    QVERIFY(doc.m_strProgDir.endsWith(QLatin1Char('/')));
    QCOMPARE(doc.m_strDbPath, dir.File(QStringLiteral("daten/tovik.mdb")));
    QCOMPARE(doc.m_strVersion, QStringLiteral("5.7"));
}

void TestDb::PasswordTakenWhole_data()
{
    // Each line goes into the [Datenbank] section exactly as written, quotes included.
    QTest::addColumn<QByteArray>("line"); // as it stands in vidovuzev.ini
    QTest::addColumn<QString>("password");
    QTest::newRow("semicolon") << QByteArray("Kennwort=ab;cd") << "ab;cd";
    QTest::newRow("comma") << QByteArray("Kennwort=ab,cd") << "ab,cd";
    QTest::newRow("quoted") << QByteArray("Kennwort=\"x;y, z\"") << "x;y, z";
    QTest::newRow("plain") << QByteArray("Kennwort=geheim") << "geheim";
    QTest::newRow("PWD= inside") << QByteArray("Kennwort=a;PWD=b") << "a;PWD=b";
}

void TestDb::PasswordTakenWhole()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, password);
    QTemporaryDir dir;
    QFile ini(dir.filePath(QStringLiteral("vidovuzev.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // A different Kennwort in [Export] shows that each section's key is read on its own.
    ini.write("[Datenbank]\n" + line + "\n[Export]\nKennwort=anders\n");
    ini.close();
    QCOMPARE(CProgramSettings::DatabasePassword(dir.path()), password);
    QCOMPARE(CProgramSettings::ExportPassword(dir.path()), QStringLiteral("anders"));

    const QString connect = QStringLiteral(";PWD=") + password;
    // PasswordOf must return everything after ";PWD=", even when it contains ";", "," or a second
    // "PWD=".
    QCOMPARE(CDatabase::PasswordOf(connect), password);
    const QString path = dir.filePath(QStringLiteral("tovik.mdb"));
    CDatabase::Create(path, connect);
    CDatabase db;
    db.Open(path, connect);
    db.Close();
    // Only the whole password opens the file, not the part before a ";".
    const QString part = QStringLiteral(";PWD=") + password.section(QLatin1Char(';'), 0, 0);
    // Without a ';' the part equals the whole password, as in the comma and plain rows, so there
    // is nothing to reject.
    if (part != connect)
        QVERIFY_THROWS_EXCEPTION(CDbError, db.Open(path, part));
}

// Runs the tests without a GUI application. The moc include is needed because TestDb declares
// Q_OBJECT in this .cpp file.
QTEST_GUILESS_MAIN(TestDb)
#include "TestDb.moc"

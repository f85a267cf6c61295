/*
 * Backs up, restores and compacts the open user database through CDatabaseFiles. Each operation
 * first writes a complete copy in the destination folder and then puts it in place by rename.
 * Restore and Compact share SwapIn, which closes m_db and lets Replace keep the previous file
 * under a before-path. SwapIn then reopens m_db whether or not the swap succeeded. StateBefore and
 * PutBack read those before-paths back when the database file itself is missing.
 */
#include "store/Backup.h"
#include "store/DatabaseFiles.h"
#include "store/UserFiles.h"
#include "db/Database.h"
#include "db/SchemaUpgrade.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTemporaryDir>

CBackup::CBackup(CDatabase& db, const QString& progDir, const QString& connect)
    : m_db(db), m_strProgDir(progDir), m_strConnect(connect)
{
}

QString CBackup::DefaultName(const QString& dbPath)
{
    // Drops the last four characters, the extension: "daten/anna.mdb" gives
    // "daten/anna-sicherung.dat".
    return dbPath.left(dbPath.size() - 4) + QStringLiteral("-sicherung.dat");
}

QString CBackup::BeforeRestorePath(const QString& dbPath)
{
    return dbPath.left(dbPath.size() - 4) + QStringLiteral("-vorher.mdb");
}

QString CBackup::BeforeCompactionPath(const QString& progDir)
{
    // There is one path for every user, and Replace removes any earlier file there first, so each
    // compaction overwrites the previous one's state.
    return progDir + QStringLiteral("daten/alt.mdb");
}

QString CBackup::StateBefore(const QString& progDir, const QString& dbPath)
{
    // A database that exists needs nothing put back.
    if (QFileInfo::exists(dbPath))
        return {};
    QString newest;
    for (const QString& path : {BeforeRestorePath(dbPath), BeforeCompactionPath(progDir)}) {
        const QFileInfo info(path);
        // Of the two candidates, the file modified later wins; a candidate that is not a file is
        // skipped.
        if (info.isFile() && (newest.isEmpty() || info.lastModified() > QFileInfo(newest).lastModified()))
            newest = path;
    }
    return newest;
}

void CBackup::PutBack(const QString& stateBefore, const QString& dbPath, const QString& connect)
{
    {
        // Opening it rolls back what a transaction left unfinished in it.
        CDatabase file;
        file.Open(stateBefore, connect);
    }
    // Without replace, Move refuses a dbPath that exists, so a database that has reappeared is
    // never overwritten.
    CDatabaseFiles::Move(stateBefore, dbPath, false);
}

QString CBackup::RefusedTarget(const QString& target) const
{
    if (QFileInfo(target).isDir())
        return QStringLiteral("\"%1\" ist ein Ordner. Bitte wählen Sie einen Dateinamen.").arg(target);
    // The protected files are the open database, the two template files and every possible user's
    // database, whether or not that user exists.
    QStringList protectedFiles = {m_db.Path(), m_strProgDir + QStringLiteral("daten/neu.mdb"),
                                  m_strProgDir + QStringLiteral("daten/export.mdb")};
    const CUserFiles users(m_strProgDir, m_strConnect);
    for (int n = 1; n <= CUserFiles::kMaxUsers; ++n)
        protectedFiles << users.GetUserPath(n);
    for (const QString& file : protectedFiles) {
        if (CDatabaseFiles::SameFile(target, file))
            return QStringLiteral("Die Datei \"%1\" ist eine Datenbank des Programms und wird nicht überschrieben. "
                                  "Bitte wählen Sie einen anderen Namen.")
                .arg(target);
    }
    return {};
}

void CBackup::Write(const QString& target)
{
    const QString refusal = RefusedTarget(target);
    if (!refusal.isEmpty())
        throw CDbError(refusal);
    // The copy is written in target's folder so that the final rename stays on one file system.
    const QString copy = CDatabaseFiles::WriteCopy(m_db, QFileInfo(target).absolutePath(), m_strConnect);
    try {
        CDatabaseFiles::Move(copy, target, true);
    } catch (const CDbError&) {
        CDatabaseFiles::Remove(copy);
        throw;
    }
}

void CBackup::Restore(const QString& source)
{
    const QString dbPath = m_db.Path();
    QString copy;
    {
        // This scope ends the scratch folder and the handle on source before the swap; source
        // itself is only read.
        const QTemporaryDir scratch;
        CDatabase backup;
        CDatabaseFiles::OpenUserDatabase(backup, source, m_strConnect, scratch);
        copy = CDatabaseFiles::WriteCopy(backup, QFileInfo(dbPath).absolutePath(), m_strConnect);
    }
    CDatabaseFiles::Step();
    try {
        CDatabase restored;
        restored.Open(copy, m_strConnect);
        // The upgrade runs on the copy, never on the live file, so a failing upgrade leaves the
        // database untouched.
        CSchemaUpgrade::Run(restored);
    } catch (const CDbError&) {
        CDatabaseFiles::Remove(copy);
        throw;
    }
    CDatabaseFiles::Step();
    SwapIn(copy, BeforeRestorePath(dbPath));
}

void CBackup::Compact()
{
    const QString copy = m_db.Path() + QStringLiteral(".kompakt");
    // WriteCopyAs expects its path to be absent.
    CDatabaseFiles::Remove(copy); // left by a run that ended before it was done
    CDatabaseFiles::WriteCopyAs(m_db, copy, m_strConnect);
    CDatabaseFiles::Step();
    SwapIn(copy, BeforeCompactionPath(m_strProgDir));
}

void CBackup::SwapIn(const QString& copy, const QString& before)
{
    const QString dbPath = m_db.Path();
    // The file is closed before it is renamed over. It is reopened on both paths: the new file
    // after success, the old one after failure.
    m_db.Close();
    CDatabaseFiles::Step();
    try {
        CDatabaseFiles::Replace(copy, dbPath, before);
    } catch (const CDbError&) {
        CDatabaseFiles::Remove(copy);
        m_db.Open(dbPath, m_strConnect);
        throw;
    }
    m_db.Open(dbPath, m_strConnect);
}

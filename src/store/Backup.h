#pragma once

#include <QString>

class CDatabase;

// Backup, restore and compaction of the open user database. Each writes a complete, checked
// file beside its place first and swaps it in with one rename at the end, so a failure, or
// the process dying at any moment, leaves a whole database in place.
class CBackup
{
public:
    // db: the open user database; progDir and connect as the document holds them.
    CBackup(CDatabase& db, const QString& progDir, const QString& connect);

    // The database path without its extension, followed by "-sicherung.dat".
    static QString DefaultName(const QString& dbPath);
    // Where a restore keeps the state it replaced: the database path without its
    // extension, followed by "-vorher.mdb".
    static QString BeforeRestorePath(const QString& dbPath);
    // Where a compaction keeps the state it replaced: "daten/alt.mdb", one for all users.
    static QString BeforeCompactionPath(const QString& progDir);
    // For a missing database at dbPath, the newest file beside it that holds a state before
    // a restore or compaction; empty when there is none or the database is there.
    static QString StateBefore(const QString& progDir, const QString& dbPath);
    // Puts the state before back as the database at dbPath, once it opens with connect.
    // Throws CDbError; nothing is moved then.
    static void PutBack(const QString& stateBefore, const QString& dbPath, const QString& connect);

    // Why target must not receive a backup (a folder, the open database, a user's
    // database or a template); empty when it may.
    QString RefusedTarget(const QString& target) const;
    // Writes a compacted copy of the open database to target, replacing an existing file
    // only once the copy is complete. Throws CDbError.
    void Write(const QString& target);
    // Replaces the open database by the backup source, brought up to the current layout;
    // the state before is kept in BeforeRestorePath. The source is checked first and never
    // changed. Throws CDbError; the database is then as it was and open again.
    void Restore(const QString& source);
    // Compacts the open database; the state before is kept in BeforeCompactionPath. Throws
    // CDbError; the database is then as it was and open again.
    void Compact();

private:
    // Swaps copy in for the closed database, keeping the state before in before, and opens
    // the database again; a failure removes copy.
    void SwapIn(const QString& copy, const QString& before);

    CDatabase& m_db;
    QString m_strProgDir;
    QString m_strConnect;
};

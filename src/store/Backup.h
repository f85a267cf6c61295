#pragma once

#include <QString>

class CDatabase;

// Backup and restore of the open user database. Both write a complete, checked file
// beside its place first and swap it in at the end, so a failure leaves every file as it was.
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

    // Why target must not receive a backup (a folder, the open database, a user's
    // database or a template); empty when it may.
    QString RefusedTarget(const QString& target) const;
    // Writes a compacted copy of the open database to target, replacing an existing file
    // only once the copy is complete. Throws CDbError.
    void Write(const QString& target);
    // Replaces the open database by the backup source, brought up to the current layout;
    // the state before is kept in BeforeRestorePath. The source is checked first. Throws
    // CDbError; the database is then as it was and open again.
    void Restore(const QString& source);

private:
    CDatabase& m_db;
    QString m_strProgDir;
    QString m_strConnect;
};

#include "store/Backup.h"
#include "store/DatabaseFiles.h"
#include "store/UserFiles.h"
#include "db/Database.h"
#include "db/SchemaUpgrade.h"

#include <QFileInfo>

CBackup::CBackup(CDatabase& db, const QString& progDir, const QString& connect)
    : m_db(db), m_strProgDir(progDir), m_strConnect(connect)
{
}

QString CBackup::DefaultName(const QString& dbPath)
{
    return dbPath.left(dbPath.size() - 4) + QStringLiteral("-sicherung.dat");
}

QString CBackup::BeforeRestorePath(const QString& dbPath)
{
    return dbPath.left(dbPath.size() - 4) + QStringLiteral("-vorher.mdb");
}

QString CBackup::RefusedTarget(const QString& target) const
{
    if (QFileInfo(target).isDir())
        return QStringLiteral("\"%1\" ist ein Ordner. Bitte wählen Sie einen Dateinamen.").arg(target);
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
    const QString before = BeforeRestorePath(dbPath);
    CDatabaseFiles::CheckUserDatabase(source, m_strConnect);

    QString copy;
    {
        CDatabase backup;
        backup.OpenReadOnly(source, m_strConnect);
        copy = CDatabaseFiles::WriteCopy(backup, QFileInfo(dbPath).absolutePath(), m_strConnect);
    }
    try {
        CDatabase restored;
        restored.Open(copy, m_strConnect);
        CSchemaUpgrade::Run(restored);
    } catch (const CDbError&) {
        CDatabaseFiles::Remove(copy);
        throw;
    }

    m_db.Close();
    bool bBeforeAside = false;
    QString failure;
    try {
        CDatabaseFiles::Move(dbPath, before, true);
        bBeforeAside = true;
        CDatabaseFiles::Move(copy, dbPath, true);
        copy.clear();
        m_db.Open(dbPath, m_strConnect);
        return;
    } catch (const CDbError& e) {
        failure = e.Text();
    }
    // The state before goes back in place, so the breeder keeps working on it.
    if (!copy.isEmpty())
        CDatabaseFiles::Remove(copy);
    if (bBeforeAside) {
        try {
            CDatabaseFiles::Move(before, dbPath, true);
        } catch (const CDbError&) {
            throw CDbError(QStringLiteral("%1\nDer bisherige Stand liegt in \"%2\".").arg(failure, before));
        }
    }
    m_db.Open(dbPath, m_strConnect);
    throw CDbError(failure);
}

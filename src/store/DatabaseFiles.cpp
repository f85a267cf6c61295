#include "store/DatabaseFiles.h"
#include "db/Database.h"
#include "db/Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>

void CDatabaseFiles::CheckUserDatabase(const QString& path, const QString& connect)
{
    CDatabase file;
    file.OpenReadOnly(path, connect);
    QStringList missing;
    for (const QString& table : CSchema::MainTables()) {
        // Older files lack these two; the schema upgrade adds them.
        if (table == QLatin1String("Bilanz") || table == QLatin1String("Herdbuch"))
            continue;
        if (!file.HasTable(table))
            missing << table;
    }
    if (!missing.isEmpty())
        throw CDbError(QStringLiteral("Die Datei \"%1\" ist keine Datenbank eines Züchters (es fehlen die Tabellen %2).")
                           .arg(path, missing.join(QStringLiteral(", "))));
}

QString CDatabaseFiles::WriteCopy(CDatabase& source, const QString& folder, const QString& connect)
{
    QTemporaryFile temp(QDir(folder).filePath(QStringLiteral(".vidovuzev-XXXXXX.tmp")));
    if (!temp.open())
        throw CDbError(QStringLiteral("Im Ordner \"%1\" kann keine Datei angelegt werden: %2")
                           .arg(QDir::toNativeSeparators(folder), temp.errorString()));
    const QString path = temp.fileName();
    temp.close();
    try {
        // The engine's own copy reads one consistent state, even of a file in use.
        source.CompactInto(path);
        CDatabase copy;
        copy.OpenReadOnly(path, connect);
    } catch (const CDbError& e) {
        throw CDbError(QStringLiteral("Die Kopie der Datenbank kann nicht geschrieben werden: %1").arg(e.Text()));
    }
    temp.setAutoRemove(false);
    // A temporary file is private to its owner; the copy gets the access its source had.
    QFile::setPermissions(path, QFile::permissions(source.Path()));
    return path;
}

void CDatabaseFiles::Move(const QString& file, const QString& target, bool bReplace)
{
    bool bMoved;
    if (bReplace && QFileInfo::exists(target))
        QFile::setPermissions(file, QFile::permissions(target));
    if (bReplace)
        bMoved = std::rename(QFile::encodeName(file).constData(), QFile::encodeName(target).constData()) == 0;
    else
        bMoved = !QFileInfo::exists(target) && QFile::rename(file, target);
    if (!bMoved)
        throw CDbError(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(target));
}

bool CDatabaseFiles::Remove(const QString& path)
{
    if (QFileInfo::exists(path) && !QFile::remove(path))
        return false;
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
    return true;
}

bool CDatabaseFiles::SameFile(const QString& a, const QString& b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return QDir::cleanPath(first.absoluteFilePath()) == QDir::cleanPath(second.absoluteFilePath());
}

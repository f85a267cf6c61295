/*
 * Implements CDatabaseFiles with POSIX calls beneath the Qt file classes. Copies are made by the
 * engine's CompactInto, proved by opening them, flushed with fsync and renamed into place. Replace
 * keeps the previous file by a hard link, or a plain copy, before Move renames the new file over
 * it. Remove deletes a file together with its journal, WAL and shared-memory companions. Step runs
 * between the stages so that a hook set by SetStepHook can act there; without a hook it does
 * nothing.
 */
#include "store/DatabaseFiles.h"
#include "db/Database.h"
#include "db/ErrorText.h"
#include "db/Schema.h"
#include "db/SchemaUpgrade.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void (*g_pStepHook)() = nullptr;

// Hidden, so the breeder does not take a half copy for a database; removed at the next start.
const char* const kTempPattern = ".vidovuzev-XXXXXX.tmp";

// Paths are passed to the POSIX calls in the file system's encoding, the same one QFile uses.
QByteArray Native(const QString& path)
{
    return QFile::encodeName(path);
}

CDbError CannotWrite(const QString& path, int nErrno)
{
    return CDbError(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2").arg(path, FileReason(nErrno)));
}

// A new empty file in folder; returns its path.
QString NewTempFile(const QString& folder)
{
    QByteArray name = Native(QDir(folder).filePath(QLatin1String(kTempPattern)));
    // mkstemps keeps the last four characters, ".tmp", and replaces the six X characters with a
    // suffix that gives a file that did not exist before, creating it.
    const int fd = ::mkstemps(name.data(), 4);
    if (fd < 0)
        throw CDbError(QStringLiteral("Im Ordner \"%1\" kann keine Datei angelegt werden: %2")
                           .arg(QDir::toNativeSeparators(folder), FileReason(errno)));
    ::close(fd);
    return QFile::decodeName(name);
}

// The file's access rights onto another file.
void CopyMode(const QString& from, const QString& to)
{
    struct stat info;
    // The mask keeps the permission, setuid, setgid and sticky bits and drops the file type.
    if (::stat(Native(from).constData(), &info) != 0 || ::chmod(Native(to).constData(), info.st_mode & 07777) != 0)
        throw CannotWrite(to, errno);
}

// Data written but still in the system's cache is lost when the power fails.
void FlushFile(const QString& path)
{
    const int fd = ::open(Native(path).constData(), O_RDONLY);
    if (fd < 0 || ::fsync(fd) != 0) {
        // errno is saved before close, which could overwrite it.
        const int nErrno = errno;
        if (fd >= 0)
            ::close(fd);
        throw CannotWrite(path, nErrno);
    }
    ::close(fd);
}

// A rename is on the disk only once its folder is; some file systems cannot flush a folder.
void FlushFolderOf(const QString& path)
{
    const int fd = ::open(Native(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    // A folder that cannot be opened is not flushed, and a failing fsync is ignored.
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// For a file system without hard links: a plain copy, written beside to and renamed.
void CopyFile(const QString& from, const QString& to)
{
    // The temporary file sits in the target's folder so that the closing rename stays on one file
    // system.
    const QString temp = NewTempFile(QFileInfo(to).absolutePath());
    QFile source(from);
    QFile target(temp);
    QString failure;
    if (!source.open(QIODevice::ReadOnly))
        failure = FileReason(source.errorString());
    else if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate))
        failure = FileReason(target.errorString());
    while (failure.isEmpty() && !source.atEnd()) {
        // Reads in blocks of one MiB (1 << 20 bytes); an empty block before the end counts as a
        // read error.
        const QByteArray block = source.read(1 << 20);
        if (block.isEmpty())
            failure = FileReason(source.errorString());
        else if (target.write(block) != block.size())
            failure = FileReason(target.errorString());
    }
    // Closing writes out QFile's buffer before the file is renamed into place.
    target.close();
    if (failure.isEmpty() && ::rename(Native(temp).constData(), Native(to).constData()) != 0)
        failure = FileReason(errno);
    if (!failure.isEmpty()) {
        // On any failure the temporary file is removed, and to keeps whatever it held before.
        QFile::remove(temp);
        throw CDbError(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2").arg(to, failure));
    }
}

} // namespace

void CDatabaseFiles::CheckUserDatabase(const QString& path, const QString& connect)
{
    const QTemporaryDir scratch;
    CDatabase file;
    OpenUserDatabase(file, path, connect, scratch);
}

void CDatabaseFiles::OpenUserDatabase(CDatabase& db, const QString& path, const QString& connect,
                                      const QTemporaryDir& scratch)
{
    const QString journal = path + QStringLiteral("-journal");
    if (QFileInfo(path).isFile() && QFileInfo(journal).isFile()) {
        // File and journal are copied under matching names so that the engine finds the journal
        // beside the copy.
        const QString copy = scratch.filePath(QStringLiteral("datei"));
        QFile file(path);
        QFile copyJournal(journal);
        if (!file.copy(copy) || !copyJournal.copy(copy + QStringLiteral("-journal")))
            throw CDbError(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: %2")
                               .arg(path, FileReason(file.error() != QFileDevice::NoError ? file.errorString()
                                                                                        : copyJournal.errorString())));
        // Owner read and write let the copy be opened writable even when the original is
        // read-only.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        try {
            // Write access lets the engine roll the unfinished transaction back.
            db.Open(copy, connect);
        } catch (const CDbError& e) {
            // The message names the file the caller gave, not the scratch copy.
            throw CDbError(QString(e.Text()).replace(copy, path));
        }
    } else {
        db.OpenReadOnly(path, connect);
    }

    QStringList missing;
    for (const QString& table : CSchema::MainTables()) {
        // Older files lack these two; the schema upgrade adds them.
        if (table == QLatin1String("Bilanz") || table == QLatin1String("Herdbuch"))
            continue;
        if (!db.HasTable(table))
            missing << table;
    }
    if (!missing.isEmpty()) {
        db.Close();
        throw CDbError(QStringLiteral("Die Datei \"%1\" ist keine Datenbank eines Züchters (es fehlen die Tabellen %2).")
                           .arg(path, missing.join(QStringLiteral(", "))));
    }
    // The layout is read only after the table check has passed, so it is read from a file known to
    // hold the main tables.
    if (CSchemaUpgrade::Layout(db) > CSchemaUpgrade::kLayout) {
        db.Close();
        throw CDbError(QStringLiteral("Die Datei stammt von einer neueren Programmversion und kann mit dieser "
                                      "Version nicht übernommen werden (\"%1\").")
                           .arg(path));
    }
}

QString CDatabaseFiles::WriteCopy(CDatabase& source, const QString& folder, const QString& connect)
{
    const QString path = NewTempFile(folder);
    WriteCopyAs(source, path, connect);
    return path;
}

void CDatabaseFiles::WriteCopyAs(CDatabase& source, const QString& path, const QString& connect)
{
    try {
        // The engine's own copy reads one consistent state, even of a file in use.
        source.CompactInto(path);
        // Opening the copy read-only proves that the engine accepts it with connect.
        CDatabase copy;
        copy.OpenReadOnly(path, connect);
        copy.Close();
        // CopyMode throws CDbError too, so a failure to set the rights also removes the copy.
        CopyMode(source.Path(), path);
    } catch (const CDbError& e) {
        Remove(path);
        throw CDbError(QStringLiteral("Die Kopie der Datenbank kann nicht geschrieben werden: %1").arg(e.Text()));
    }
}

void CDatabaseFiles::Move(const QString& file, const QString& target, bool bReplace)
{
    // The replaced target's rights are carried onto file, so the replacement keeps them.
    if (bReplace && QFileInfo::exists(target))
        CopyMode(target, file);
    // The data reaches the disk before the rename, so the name never points at an unflushed file.
    FlushFile(file);
    Step();
    if (bReplace) {
        // rename replaces an existing target in one step; the old file stays in place until then.
        if (::rename(Native(file).constData(), Native(target).constData()) != 0)
            throw CannotWrite(target, errno);
    } else {
        QFile moved(file);
        // The existing target is checked first because QFile::rename does not overwrite; EEXIST
        // supplies the reason text.
        if (QFileInfo::exists(target))
            throw CannotWrite(target, EEXIST);
        if (!moved.rename(target))
            throw CDbError(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2")
                               .arg(target, FileReason(moved.errorString())));
    }
    Step();
    // Flushing the folder makes the rename itself reach the disk.
    FlushFolderOf(target);
}

void CDatabaseFiles::Replace(const QString& copy, const QString& live, const QString& before)
{
    // A missing before counts as removed; any other failure stops the replacement before live is
    // touched.
    if (!Remove(before))
        throw CannotWrite(before, errno);
    Step();
    // The state before gets its own name while live still has its own: no moment without a file.
    if (::link(Native(live).constData(), Native(before).constData()) != 0)
        CopyFile(live, before);
    // By now before holds the old state, so the rename of copy over live can fail without losing
    // it.
    Step();
    Move(copy, live, true);
}

bool CDatabaseFiles::Remove(const QString& path)
{
    // ENOENT counts as success, so removing an absent file returns true.
    if (::unlink(Native(path).constData()) != 0 && errno != ENOENT)
        return false;
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        ::unlink(Native(path + QLatin1String(suffix)).constData());
    return true;
}

void CDatabaseFiles::RemoveLeftovers(const QString& folder)
{
    const QDir dir(folder);
    // The copies of backup, restore and new users, and the compaction's beside its database.
    const QStringList patterns = {QStringLiteral(".vidovuzev-*.tmp*"), QStringLiteral("*.mdb.kompakt*")};
    // QDir::Hidden is needed because the temporary names begin with a dot; the trailing asterisk
    // also takes their journals.
    for (const QString& name : dir.entryList(patterns, QDir::Files | QDir::Hidden))
        QFile::remove(dir.filePath(name));
}

bool CDatabaseFiles::SameFile(const QString& a, const QString& b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    // canonicalFilePath resolves links but is empty for a missing file, so it is compared only
    // when both files exist.
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    // Otherwise the cleaned absolute paths are compared as text.
    return QDir::cleanPath(first.absoluteFilePath()) == QDir::cleanPath(second.absoluteFilePath());
}

void CDatabaseFiles::SetStepHook(void (*hook)())
{
    g_pStepHook = hook;
}

void CDatabaseFiles::Step()
{
    if (g_pStepHook)
        g_pStepHook();
}

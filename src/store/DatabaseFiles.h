#pragma once

#include <QString>

class CDatabase;
class QTemporaryDir;

// Whole database files of the program: looking into one without changing it, and writing
// a consistent copy of one that takes its place in one step when it is complete. Whatever
// moment the process dies, the file in place is whole, old or new.
class CDatabaseFiles
{
public:
    // Refuses with CDbError (a German reason) what is no user database of this program:
    // a missing file, another password, a damaged file, one without the main tables, or
    // one of a newer layout. The file stays as it is.
    static void CheckUserDatabase(const QString& path, const QString& connect);
    // The same checks, leaving db open on the file for reading. A journal beside the file
    // belongs to a transaction that never finished: the engine rolls it back on a copy of
    // both in scratch, never on the file itself.
    static void OpenUserDatabase(CDatabase& db, const QString& path, const QString& connect,
                                 const QTemporaryDir& scratch);

    // A compacted copy of the open source in a new hidden file in folder, opened once with
    // connect to prove it whole, with the source's access rights. Returns its path; the
    // caller moves it into place or removes it. A failure leaves no file behind.
    static QString WriteCopy(CDatabase& source, const QString& folder, const QString& connect);
    // The same at path, which must not exist yet.
    static void WriteCopyAs(CDatabase& source, const QString& path, const QString& connect);
    // Moves file to target once it is on the disk. With bReplace an existing target is
    // swapped in one step and its access rights kept, otherwise an existing target is
    // refused. Throws CDbError; file then stays where it was.
    static void Move(const QString& file, const QString& target, bool bReplace);
    // Puts copy in the place of live in one step; the state before stays in before (a hard
    // link, or a copy where the file system has none). Throws CDbError; live is then as it was.
    static void Replace(const QString& copy, const QString& live, const QString& before);
    // Removes a database file with the engine's journal beside it, which would otherwise
    // be played into the next file of that name. False (errno tells why) when the file stays.
    static bool Remove(const QString& path);
    // Removes from folder the temporary copies, with their journals, of runs that ended
    // before they were done.
    static void RemoveLeftovers(const QString& folder);

    // True when both paths name the same file (links followed); missing files by their path.
    static bool SameFile(const QString& a, const QString& b);

    // A test stops the process at each step of a replacement through this hook; nothing
    // else sets it. Step() calls it.
    static void SetStepHook(void (*hook)());
    static void Step();
};

#pragma once

#include <QString>

class CDatabase;

// Whole database files of the program: looking into one without changing it, and writing
// a consistent copy of one that takes its place only when it is complete.
class CDatabaseFiles
{
public:
    // Refuses with CDbError (a German reason) what is no user database of this program:
    // a missing file, another password, a damaged file, or one without the main tables.
    // The file is opened read-only and stays as it is.
    static void CheckUserDatabase(const QString& path, const QString& connect);

    // A compacted copy of the open source in a new file in folder, opened once with connect
    // to prove it whole, with the source's access rights. Returns its path; the caller moves
    // it into place or removes it.
    static QString WriteCopy(CDatabase& source, const QString& folder, const QString& connect);
    // Moves file to target. With bReplace an existing target is swapped in one step and its
    // access rights kept, otherwise an existing target is refused. Throws CDbError; file
    // then stays where it was.
    static void Move(const QString& file, const QString& target, bool bReplace);
    // Removes a database file with the engine's journal beside it, which would otherwise
    // be played into the next file of that name.
    static bool Remove(const QString& path);

    // True when both paths name the same file (links followed); missing files by their path.
    static bool SameFile(const QString& a, const QString& b);
};

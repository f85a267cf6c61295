#pragma once

#include "db/DbError.h"

#include <QString>
#include <QStringList>

class CDatabase;

// A database file that could not be brought up to date; the text says why, in German.
class CUpgradeError : public CDbError
{
public:
    using CDbError::CDbError;
};

// Brings a database file written by an older version up to the current tables,
// columns, indexes and relations, keeping every row and every column it does not know.
// A failing step ends the upgrade with CUpgradeError; each step leaves the file whole.
class CSchemaUpgrade
{
public:
    // The layout this program writes, kept in the file's user_version.
    static constexpr int kLayout = 1;

    static void Run(CDatabase& db);
    // The layout of an open file; above kLayout it comes from a newer program.
    static int Layout(CDatabase& db);

private:
    static void AngoraOwner(CDatabase& db);
    static void CreateIfMissing(CDatabase& db, const QString& table);
    static void EnsureColumns(CDatabase& db, const QString& table, const QStringList& wanted);
    static void IdCounter(CDatabase& db);
    static void Indexes(CDatabase& db);
    static void CaseFoldedIndexes(CDatabase& db);
    // Copies a table into its current layout; oldColumns[i] fills newColumns[i]. Columns
    // the layout does not know follow at the end with their values.
    static void Rebuild(CDatabase& db, const QString& table, const QStringList& oldColumns,
                        const QStringList& newColumns);
    static void Guarded(const char* step, CDatabase& db, void (*fn)(CDatabase&));
};

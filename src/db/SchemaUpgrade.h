#pragma once

#include <QString>
#include <QStringList>

class CDatabase;

// Brings a database file written by an older version up to the current tables,
// columns, indexes and relations, keeping every row. Each step stands alone:
// a failing step is logged and skipped, and the database stays usable.
class CSchemaUpgrade
{
public:
    static void Run(CDatabase& db);

private:
    static void AngoraOwner(CDatabase& db);
    static void CreateIfMissing(CDatabase& db, const QString& table);
    static void EnsureColumns(CDatabase& db, const QString& table, const QStringList& wanted);
    // Copies a table into its current layout; oldColumns[i] fills newColumns[i].
    static void Rebuild(CDatabase& db, const QString& table, const QStringList& oldColumns,
                        const QStringList& newColumns);
    static void Guarded(const char* step, CDatabase& db, void (*fn)(CDatabase&));
};

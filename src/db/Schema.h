#pragma once

#include <QString>
#include <QStringList>

class CDatabase;

// The tables of the program's database files, in their binding column order:
// statements elsewhere insert rows without a column list.
class CSchema
{
public:
    // "CREATE TABLE ..." of a table of the main database, or of the export file.
    static QString CreateSql(const QString& table);
    static QString CreateExportSql(const QString& table);
    // Column names of a main table in their order.
    static QStringList Columns(const QString& table);
    // Declared type of a main column without keys or relations, as ALTER TABLE adds it.
    static QString ColumnType(const QString& table, const QString& column);

    // The indexes every main database carries ("CREATE ... IF NOT EXISTS").
    static QStringList IndexSql();
    // Creates the counter of animal ids when it is missing, seeded from the highest id.
    static QStringList IdCounterSql();

    // Fills an empty file: every main table but Bilanz and Herdbuch (the upgrade adds
    // those), the settings row, the vaccination-names row and the standard breeds.
    static void CreateMainTemplate(CDatabase& db);
    // Fills an empty file with the five export tables, empty.
    static void CreateExportTemplate(CDatabase& db);

    static QStringList MainTables();
    static QStringList ExportTables();
};

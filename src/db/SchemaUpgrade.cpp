/*
 * Brings an older database file up to the current layout through a fixed chain of steps in Run,
 * each wrapped by Guarded so an engine error becomes a CUpgradeError naming the file. Each step
 * first checks the file and is harmless when it is already current, so Run can repeat on every
 * open. Missing columns are appended with ALTER TABLE when that yields the current order;
 * otherwise Rebuild copies the table into a fresh one, carries unknown columns along and recreates
 * its indexes. The last step rebuilds NOCASE indexes once and records layout 1 in user_version.
 */
#include "db/SchemaUpgrade.h"
#include "db/Database.h"
#include "db/Schema.h"
#include "db/Transaction.h"

#include <QDebug>

namespace {

// Names read from a file are identifiers, which cannot be bound: quote them.
QString Quoted(const QString& name)
{
    // Doubles each embedded quote, e.g. a"b becomes "a""b".
    QString inner = name;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

QString QuotedList(const QStringList& names)
{
    QStringList quoted;
    for (const QString& name : names)
        quoted << Quoted(name);
    return quoted.join(QStringLiteral(", "));
}

} // namespace

// Only CDbError is caught and converted; other exceptions pass through unchanged. The engine text
// goes to the log, the user sees the file path with the reason.
void CSchemaUpgrade::Guarded(const char* step, CDatabase& db, void (*fn)(CDatabase&))
{
    try {
        fn(db);
    } catch (const CDbError& e) {
        qWarning().noquote() << "schema upgrade:" << step << e.Text();
        // Starting on a half-upgraded file would show an empty program or fail at the first save.
        const QString reason = db.IsReadOnly() ? QStringLiteral("Die Datei ist schreibgeschützt.") : e.Text();
        throw CUpgradeError(QStringLiteral("Die Datenbank \"%1\" kann nicht auf den aktuellen Stand gebracht "
                                           "werden: %2").arg(db.Path(), reason));
    }
}

void CSchemaUpgrade::Run(CDatabase& db)
{
    // Steps run in this order and the first failure stops the rest; Bilanz and Herdbuch are
    // created before Indexes, so their indexes are built in the same run. Captureless lambdas
    // convert to the function pointer Guarded takes.
    Guarded("Angora.besitzer", db, &CSchemaUpgrade::AngoraOwner);
    Guarded("Bilanz", db, [](CDatabase& d) { CreateIfMissing(d, QStringLiteral("Bilanz")); });
    Guarded("Vidovuzev.ausblenden", db, [](CDatabase& d) {
        EnsureColumns(d, QStringLiteral("Vidovuzev"), {QStringLiteral("ausblenden"), QStringLiteral("ausblendgrund")});
    });
    Guarded("Herdbuch", db, [](CDatabase& d) { CreateIfMissing(d, QStringLiteral("Herdbuch")); });
    Guarded("Adressen", db, [](CDatabase& d) {
        EnsureColumns(d, QStringLiteral("Adressen"), {QStringLiteral("handy"), QStringLiteral("verein")});
    });
    Guarded("Deckliste", db, [](CDatabase& d) {
        EnsureColumns(d, QStringLiteral("Deckliste"), {QStringLiteral("bemerkung")});
    });
    Guarded("Vidovuzev.stammfarbe", db, [](CDatabase& d) {
        EnsureColumns(d, QStringLiteral("Vidovuzev"), {QStringLiteral("stammfarbe"), QString::fromUtf8("verkaufzüchter")});
    });
    Guarded("Tiernummer", db, &CSchemaUpgrade::IdCounter);
    Guarded("Indizes", db, &CSchemaUpgrade::Indexes);
    Guarded("Vergleich", db, &CSchemaUpgrade::CaseFoldedIndexes);
}

void CSchemaUpgrade::CaseFoldedIndexes(CDatabase& db)
{
    // Names now compare without regard to case in every letter, umlauts included; indexes
    // written before ordered "Ä" and "ä" apart and are rebuilt once.
    if (Layout(db) >= 1)
        return;
    // REINDEX NOCASE rebuilds every index using the NOCASE collation; the version is written only
    // after it succeeds, so a failure is retried on the next run.
    db.Execute(QStringLiteral("REINDEX NOCASE"));
    db.Execute(QStringLiteral("PRAGMA user_version = 1"));
}

int CSchemaUpgrade::Layout(CDatabase& db)
{
    // Reads user_version from the first column of the first row; SQLite reports 0 for a file that
    // never set it.
    return db.Query(QStringLiteral("PRAGMA user_version")).rows.value(0).value(0).toInt();
}

void CSchemaUpgrade::IdCounter(CDatabase& db)
{
    // Without an animal table there is nothing to seed, and an existing counter is left as it is.
    if (!db.HasTable(QStringLiteral("Vidovuzev")) || db.HasTable(QStringLiteral("vidovuzev_tiernummer")))
        return;
    CTransaction transaction(db);
    for (const QString& sql : CSchema::IdCounterSql())
        db.Execute(sql);
    transaction.Commit();
}

void CSchemaUpgrade::Indexes(CDatabase& db)
{
    // Indexes keep look-ups off full scans; a file lacking one of the tables skips its index.
    for (const QString& sql : CSchema::IndexSql()) {
        // Example: for "... ON Vidovuzev (vaterid)" the name runs from just after " ON " to the
        // next space, giving Vidovuzev.
        const int on = sql.indexOf(QStringLiteral(" ON ")) + 4;
        if (db.HasTable(sql.mid(on, sql.indexOf(QLatin1Char(' '), on) - on)))
            db.Execute(sql);
    }
}

void CSchemaUpgrade::AngoraOwner(CDatabase& db)
{
    const QStringList old = db.Columns(QStringLiteral("Angora"));
    // 42 columns is the Angora layout before besitzer; the current list has 43, and any other
    // count is left alone.
    if (old.size() != 42)
        return;
    // The owner goes in at the third position; every other column keeps its order.
    QStringList target = CSchema::Columns(QStringLiteral("Angora"));
    // Removing besitzer (index 2) leaves 42 names that line up one to one with the old columns, so
    // besitzer starts out null.
    target.removeAt(2);
    Rebuild(db, QStringLiteral("Angora"), old, target);
}

void CSchemaUpgrade::CreateIfMissing(CDatabase& db, const QString& table)
{
    if (db.HasTable(table))
        return;
    db.Execute(CSchema::CreateSql(table));
}

void CSchemaUpgrade::EnsureColumns(CDatabase& db, const QString& table, const QStringList& wanted)
{
    const QStringList existing = db.Columns(table);
    // An empty column list, as for an absent table, ends the step.
    if (existing.isEmpty())
        return;
    QStringList missing;
    for (const QString& column : wanted) {
        if (!existing.contains(column, Qt::CaseInsensitive))
            missing << column;
    }
    if (missing.isEmpty())
        return;

    const QStringList current = CSchema::Columns(table);
    QStringList expected = existing;
    expected << missing;
    // Appending works only when the existing columns followed by the missing ones equal the start
    // of the current layout, compared without case. Example: Adressen with name to notiz (8) plus
    // handy and verein gives the current 10 in order.
    bool appendable = expected.size() <= current.size();
    for (int i = 0; appendable && i < expected.size(); ++i)
        appendable = expected[i].compare(current[i], Qt::CaseInsensitive) == 0;

    if (appendable) {
        // All added columns commit together or not at all.
        CTransaction transaction(db);
        for (const QString& column : missing)
            db.Execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                           .arg(Quoted(table), Quoted(column), CSchema::ColumnType(table, column)));
        transaction.Commit();
        return;
    }
    // A column in the middle is missing: copy the known columns into the current layout.
    QStringList common;
    for (const QString& column : current) {
        if (existing.contains(column, Qt::CaseInsensitive))
            common << column;
    }
    // Both lists hold the same names, so each known column is copied by name; missing ones start
    // empty and unknown ones are carried along by Rebuild.
    Rebuild(db, table, common, common);
}

void CSchemaUpgrade::Rebuild(CDatabase& db, const QString& table, const QStringList& oldColumns,
                             const QStringList& newColumns)
{
    // The copy gets the current CREATE statement under the name table_neu, e.g. Angora_neu.
    const QString temp = table + QStringLiteral("_neu");
    QString create = CSchema::CreateSql(table);
    // The replacement matches only when table is spelled as in the schema list, since CreateSql
    // writes that spelling.
    create.replace(QStringLiteral("CREATE TABLE %1 (").arg(table), QStringLiteral("CREATE TABLE %1 (").arg(Quoted(temp)));

    // A column added with another tool keeps its declared type and its values.
    QStringList from = oldColumns;
    QStringList to = newColumns;
    const QStringList known = CSchema::Columns(table);
    const CDbRows info = db.Query(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {table});
    QString extra;
    for (const QVariantList& column : info.rows) {
        const QString name = column[0].toString();
        // A column is extra when neither the layout nor the copied list knows it.
        if (known.contains(name, Qt::CaseInsensitive) || oldColumns.contains(name, Qt::CaseInsensitive))
            continue;
        extra += QStringLiteral(", %1 %2").arg(Quoted(name), column[1].toString());
        from << name;
        to << name;
    }
    // Extras go just before the closing parenthesis; an added column x of type TEXT appends , "x"
    // TEXT.
    create.insert(create.lastIndexOf(QLatin1Char(')')), extra);

    // Dropping a parent table with relations on would cascade into its children.
    db.Execute(QStringLiteral("PRAGMA foreign_keys=OFF"));
    try {
        CTransaction transaction(db);
        db.Execute(create);
        db.Execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                       .arg(Quoted(temp), QuotedList(to), QuotedList(from), Quoted(table)));
        // Dropping the old table drops its indexes too, so this table's indexes are recreated
        // after the rename.
        db.Execute(QStringLiteral("DROP TABLE %1").arg(Quoted(table)));
        db.Execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(Quoted(temp), Quoted(table)));
        for (const QString& sql : CSchema::IndexSql()) {
            if (sql.contains(QStringLiteral(" ON ") + table + QLatin1Char(' ')))
                db.Execute(sql);
        }
        transaction.Commit();
    } catch (const CDbError&) {
        // By the time this handler runs, the transaction's destructor has rolled back; relations
        // are switched on again before the error leaves.
        db.Execute(QStringLiteral("PRAGMA foreign_keys=ON"));
        throw;
    }
    db.Execute(QStringLiteral("PRAGMA foreign_keys=ON"));
}

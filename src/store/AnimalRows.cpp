/*
 * Reads whole rows of a main table for a set of animal ids, selecting the table's schema columns
 * in order and matching ids through the engine's json_each.
 */
#include "store/AnimalRows.h"
#include "db/Database.h"
#include "db/Schema.h"
#include "store/StoreValues.h"

QVector<QVariantList> RowsOfAnimals(CDatabase& db, const QString& table, const QString& orderBy,
                                    const QVector<qint64>& ids)
{
    const QString columns = CSchema::Columns(table).join(QStringLiteral(", "));
    // table and orderBy are spliced into the SQL text, not bound, so only fixed names may be
    // passed.
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE id IN (SELECT value FROM json_each(?)) ORDER BY %3")
                            .arg(columns, table, orderBy);
    return db.Query(sql, {IdArray(ids)}).rows;
}

#include "store/AnimalRows.h"
#include "db/Database.h"
#include "db/Schema.h"

#include <algorithm>

QVector<QVariantList> RowsOfAnimals(CDatabase& db, const QString& table, const QString& orderBy,
                                    const QVector<qint64>& ids)
{
    constexpr int kBatch = 500;
    const QString columns = CSchema::Columns(table).join(QStringLiteral(", "));
    QVector<QVariantList> rows;
    for (int first = 0; first < ids.size(); first += kBatch) {
        const int count = std::min<int>(kBatch, ids.size() - first);
        QVariantList params;
        params.reserve(count);
        for (int i = first; i < first + count; ++i)
            params << ids[i];
        const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE id IN (%3) ORDER BY %4")
                                .arg(columns, table,
                                     QStringLiteral("?, ").repeated(count - 1) + QStringLiteral("?"), orderBy);
        rows += db.Query(sql, params).rows;
    }
    return rows;
}

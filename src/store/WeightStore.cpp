/*
 * Reads the weights of several animals in one query and writes the change lists built by
 * WeightChanges, with one delete and at most one insert per change.
 */
#include "store/WeightStore.h"
#include "db/Database.h"
#include "store/StoreValues.h"


CWeightStore::CWeightStore(CDatabase& db) : m_db(db) {}

QHash<qint64, QMap<QDate, QString>> CWeightStore::Weights(const QVector<qint64>& ids) const
{
    const CDbRows rows = m_db.Query(QStringLiteral("SELECT id, datum, gewicht FROM Gewichtsliste "
                                                   "WHERE id IN (SELECT value FROM json_each(?)) AND datum IS NOT NULL"),
                                    {IdArray(ids)});
    QHash<qint64, QMap<QDate, QString>> weights;
    weights.reserve(ids.size());
    for (const QVariantList& row : rows.rows) {
        const QDate datum = row[1].toDate();
        // Rows whose date does not convert are dropped; for a repeated id and day, the row read
        // last wins.
        if (datum.isValid())
            weights[row[0].toLongLong()].insert(datum, TextValue(row[2]));
    }
    return weights;
}

void CWeightStore::Apply(const QVector<CWeightChange>& changes)
{
    for (const CWeightChange& change : changes) {
        // Deleting first lets each change replace whatever that day held; an empty weight leaves
        // the day with no weight.
        m_db.Execute(QStringLiteral("DELETE FROM Gewichtsliste WHERE id=? AND datum=?"), {change.id, change.datum});
        if (!change.gewicht.isEmpty())
            m_db.Execute(QStringLiteral("INSERT INTO Gewichtsliste (id, datum, gewicht) VALUES (?, ?, ?)"),
                         {change.id, change.datum, change.gewicht});
    }
}

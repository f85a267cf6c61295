#pragma once

#include "store/WeightRules.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <QString>
#include <QVector>

class CDatabase;

// The table Gewichtsliste: one weight (text as typed) per animal and day.
// Every call binds its values and throws CDbError on failure.
class CWeightStore
{
public:
    explicit CWeightStore(CDatabase& db);

    // The stored weights of the animals ids by day, in one query.
    QHash<qint64, QMap<QDate, QString>> Weights(const QVector<qint64>& ids) const;
    // Writes the changes; the caller holds the transaction.
    void Apply(const QVector<CWeightChange>& changes);

private:
    CDatabase& m_db;
};

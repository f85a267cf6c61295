#pragma once

#include "store/AngoraRecord.h"

#include <QVariantList>
#include <QVector>

#include <optional>

class CDatabase;

// The wool performance records, one per animal id. Every call binds its values and
// throws CDbError on failure; "no record" is an empty optional.
class CAngoraStore
{
public:
    explicit CAngoraStore(CDatabase& db);

    std::optional<CAngoraRecord> Get(qint64 id) const;
    // Writes the record under record.id: updates the stored one or adds it.
    void Save(const CAngoraRecord& record);
    // An ancestor's testing station, totals, evaluation and LLB number.
    std::optional<AngoraSummary> Summary(qint64 id) const;

    // Whole rows for export and import, the table's 43 columns in order: id, name,
    // besitzer (NULL when none), llbnr ... bewbemerk, intervall (a number), schur1 ... notestr.
    // The records of the animals, by animal id.
    QVector<QVariantList> RowsOf(const QVector<qint64>& ids) const;
    bool Has(qint64 id) const;
    void InsertRow(const QVariantList& row);

private:
    CDatabase& m_db;
};

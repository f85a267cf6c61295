#pragma once

#include "store/AngoraRecord.h"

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

private:
    CDatabase& m_db;
};

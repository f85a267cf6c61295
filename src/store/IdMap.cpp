/*
 * Keeps the id map's entries in order, plus a hash from each old id to its first entry, which
 * NewId reads.
 */
#include "store/IdMap.h"

void CIdMap::Append(const IDTRANSFER& entry)
{
    if (!m_index.contains(entry.oldId))
        m_index.insert(entry.oldId, m_entries.size());
    m_entries.append(entry);
}

void CIdMap::Clear()
{
    m_entries.clear();
    m_index.clear();
}

std::optional<qint64> CIdMap::NewId(qint64 oldId) const
{
    const auto it = m_index.constFind(oldId);
    if (it == m_index.constEnd())
        return std::nullopt;
    return m_entries[*it].newId;
}

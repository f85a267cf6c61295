#pragma once

#include <QHash>
#include <QVector>

#include <optional>

// One animal moved between two databases.
struct IDTRANSFER
{
    quint8 flag = 0;     // export: 1 chosen by the user, 0 ancestor added for the pedigree
    qint64 oldId = -1;   // where it comes from
    qint64 newId = -1;   // where it goes
};

// The id map of one export or import, in the order the animals were entered. The first
// entry of an old id counts. Lookups go through an index: a file may carry thousands of animals.
class CIdMap
{
public:
    void Append(const IDTRANSFER& entry);
    void Clear();

    bool Contains(qint64 oldId) const { return m_index.contains(oldId); }
    // The new id of oldId; empty when that animal was not moved.
    std::optional<qint64> NewId(qint64 oldId) const;
    // A parent link: the new id, or -1 (no animal) when the parent was not moved.
    qint64 MapParent(qint64 oldId) const { return NewId(oldId).value_or(-1); }

    const QVector<IDTRANSFER>& Entries() const { return m_entries; }
    int Size() const { return m_entries.size(); }
    bool IsEmpty() const { return m_entries.isEmpty(); }

private:
    QVector<IDTRANSFER> m_entries;
    QHash<qint64, int> m_index; // old id -> its first entry
};

#pragma once

#include <QVariantList>
#include <QVector>

class CDatabase;

// The Angora wool records, one per animal. Whole rows carry the table's 43 columns in order:
// id, name, besitzer (NULL when none), llbnr ... bewbemerk, intervall (a number), schur1 ... notestr.
class CAngoraStore
{
public:
    explicit CAngoraStore(CDatabase& db);

    // The records of the animals, by animal id.
    QVector<QVariantList> RowsOf(const QVector<qint64>& ids) const;
    bool Has(qint64 id) const;
    void InsertRow(const QVariantList& row);

private:
    CDatabase& m_db;
};

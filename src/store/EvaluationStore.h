#pragma once

#include <QDate>
#include <QVariantList>
#include <QVector>

class CDatabase;

// The show evaluations (Bewertungen). Whole rows carry the table's 22 columns in order:
// nr, id, datum (a date), art, bemerkung, preis, pkt1-7, text1-7, gesamtpkt, prädikat.
class CEvaluationStore
{
public:
    explicit CEvaluationStore(CDatabase& db);

    // Every evaluation of the animals, by animal id, then by nr.
    QVector<QVariantList> RowsOf(const QVector<qint64>& ids) const;
    // The animal has an evaluation of that day.
    bool HasOn(qint64 id, const QDate& date) const;
    // Stores whole rows under the next numbers (one above the highest, from 1 in an empty
    // table), whatever nr they carry.
    void InsertRows(const QVector<QVariantList>& rows);

private:
    CDatabase& m_db;
};

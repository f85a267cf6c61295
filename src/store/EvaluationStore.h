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
    // Stores a whole row under the next nr (one above the highest, 1 in an empty table),
    // whatever nr the row carries; returns that nr.
    qint64 InsertRow(QVariantList row);

private:
    CDatabase& m_db;
};

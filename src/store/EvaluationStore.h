#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>
#include <QVector>

#include <array>
#include <optional>

class CDatabase;

// One show evaluation of an animal: seven positions with name and points, the total
// and the grade abbreviation, all texts as typed.
struct CEvaluationRecord
{
    static constexpr int kPositions = 7;

    qint64 nr = 0;        // unique over the table
    qint64 id = -1;       // the animal
    QString datum;        // "%d.%m.%Y"
    QString art;
    QString bemerkung;
    QString preis;
    std::array<QString, kPositions> pkt;
    std::array<QString, kPositions> text;
    QString gesamtpkt;
    QString prädikat;
};

// An evaluation with the animal it belongs to, as the evaluation list prints it.
struct CEvaluationOfAnimal
{
    bool bHaesin = false;
    QString rechts;
    QString links;
    QString rasse;
    CEvaluationRecord evaluation;
};

// The table Bewertungen. Every call binds its values and throws CDbError on failure.
class CEvaluationStore
{
public:
    explicit CEvaluationStore(CDatabase& db);

    // The animal's evaluations by date.
    QVector<CEvaluationRecord> ForAnimal(qint64 id) const;
    std::optional<CEvaluationRecord> Get(qint64 nr) const;
    // The number of the animal's evaluation of that date.
    std::optional<qint64> FindNr(qint64 id, const QString& datum) const;
    // Every evaluation of the animals by date, those of different animals interleaved
    // (an id given twice counts once).
    QVector<CEvaluationOfAnimal> ForAnimals(const QVector<qint64>& ids) const;

    // Stores a new evaluation under the next number and returns it; record.nr is ignored.
    // Call it inside a transaction, so that no other write takes the number between.
    qint64 Insert(const CEvaluationRecord& record);
    // Writes every column of record.nr; throws when that evaluation is gone.
    void Update(const CEvaluationRecord& record);
    // Deletes the animal's evaluations of that date and returns how many there were.
    int DeleteOfDate(qint64 id, const QString& datum);

    // Whole rows for export and import, the table's 22 columns in order: nr, id, datum
    // (a date), art, bemerkung, preis, pkt1-7, text1-7, gesamtpkt, prädikat.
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

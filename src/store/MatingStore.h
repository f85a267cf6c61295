#pragma once

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

class CDatabase;

// One mating as the mating list shows it.
struct CMating
{
    QDate datum;
    qint64 ramid = -1;
    qint64 hasid = -1;
    QString bemerkung;
    // Right ear, two blanks, left ear; empty when the animal no longer exists.
    QString rammler;
    QString haesin;
};

// Which matings of a breed the list shows.
enum class EMatingFilter {
    Alle = 0,       // every mating of the breed
    Zuchtjahr = 1,  // the breeding year's (October to October)
    Haesin = 2,     // the breeding year's of one doe
    Rammler = 3,    // the breeding year's of one buck
};

// The table Deckliste: which buck covered which doe on which day. A mating is
// (ramid, hasid, datum); its breed is the overview's when it was added and never changes.
// Every call binds its values and throws CDbError on failure.
class CMatingStore
{
public:
    explicit CMatingStore(CDatabase& db);

    // The matings of a breed in date order. Filters Haesin and Rammler need the
    // animal: without one the list is empty.
    QVector<CMating> List(const QString& rasse, EMatingFilter filter, int year,
                          std::optional<qint64> animalId = std::nullopt) const;
    int Count(qint64 ramid, qint64 hasid, const QDate& datum) const;
    // A new mating, or only the new remark for one that exists (its breed stays).
    // True when a row was added.
    bool Add(qint64 ramid, qint64 hasid, const QDate& datum, const QString& rasse, const QString& bemerkung);
    // Returns how many rows went.
    int Delete(qint64 ramid, qint64 hasid, const QDate& datum);

private:
    CDatabase& m_db;
};

// The day a litter is due: 31 calendar days after the mating ("%d.%m.%Y" both);
// empty when the mating date is no date.
QString LitterDateOfMating(const QString& datum);

#pragma once

#include <QDate>
#include <QHash>
#include <QStringList>
#include <QVector>

#include <array>

class CDatabase;

// The five vaccination dates of an animal; a null date is no vaccination.
using CVaccinationDates = std::array<QDate, 5>;

// The tables Impfliste (one row of five dates per animal) and Impfnamen (the
// single row id 1 with the five names). Every call binds its values and throws
// CDbError on failure.
class CVaccinationStore
{
public:
    explicit CVaccinationStore(CDatabase& db);

    // The saved dates of the animals ids, in one query; animals never saved are missing.
    QHash<qint64, CVaccinationDates> Dates(const QVector<qint64>& ids) const;
    // Sets the animal's five dates, adding its row when it has none.
    void SetDates(qint64 id, const CVaccinationDates& dates);

    // The five names; empty texts when the row is missing.
    QStringList Names() const;
    // Sets the five names, creating the row when it is missing.
    void SetNames(const QStringList& names);

private:
    CDatabase& m_db;
};

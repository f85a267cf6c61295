/*
 * Reads and writes the per-animal vaccination dates in Impfliste and the five vaccination names in
 * the row id 1 of Impfnamen. Both writers update first and insert only when no row changed, so the
 * first save of an animal or of the names creates its row.
 */
#include "store/VaccinationStore.h"
#include "db/Database.h"
#include "store/StoreValues.h"

CVaccinationStore::CVaccinationStore(CDatabase& db) : m_db(db) {}

QHash<qint64, CVaccinationDates> CVaccinationStore::Dates(const QVector<qint64>& ids) const
{
    const CDbRows rows = m_db.Query(QStringLiteral("SELECT id, datum1, datum2, datum3, datum4, datum5 FROM Impfliste "
                                                   "WHERE id IN (SELECT value FROM json_each(?)) ORDER BY rowid"),
                                    {IdArray(ids)});
    QHash<qint64, CVaccinationDates> dates;
    for (const QVariantList& row : rows.rows) {
        // operator[] creates the entry; if several rows share an id, the last by rowid wins. A
        // NULL column gives an invalid QDate.
        CVaccinationDates& d = dates[row[0].toLongLong()];
        for (int k = 0; k < 5; ++k)
            d[k] = row[k + 1].toDate();
    }
    return dates;
}

void CVaccinationStore::SetDates(qint64 id, const CVaccinationDates& dates)
{
    QVariantList values;
    for (const QDate& date : dates)
        values << (date.isValid() ? QVariant(date) : QVariant());
    m_db.Execute(QStringLiteral("UPDATE Impfliste SET datum1=?, datum2=?, datum3=?, datum4=?, datum5=? WHERE id=?"),
                 values + QVariantList{id});
    // No changed row means there is no row for this id yet; the id goes first here to match the
    // order of the INSERT's placeholders.
    if (m_db.ChangedRows() == 0)
        m_db.Execute(QStringLiteral("INSERT INTO Impfliste (id, datum1, datum2, datum3, datum4, datum5) "
                                    "VALUES (?, ?, ?, ?, ?, ?)"),
                     QVariantList{id} + values);
}

QStringList CVaccinationStore::Names() const
{
    const CDbRows rows =
        m_db.Query(QStringLiteral("SELECT name1, name2, name3, name4, name5 FROM Impfnamen WHERE id=1"));
    QStringList names;
    for (int k = 0; k < 5; ++k)
        names << (rows.IsEmpty() ? QString() : TextValue(rows.rows[0][k]));
    return names;
}

void CVaccinationStore::SetNames(const QStringList& names)
{
    QVariantList values;
    for (int k = 0; k < 5; ++k)
        values << names.value(k);
    m_db.Execute(QStringLiteral("UPDATE Impfnamen SET name1=?, name2=?, name3=?, name4=?, name5=? WHERE id=1"), values);
    if (m_db.ChangedRows() == 0)
        m_db.Execute(QStringLiteral("INSERT INTO Impfnamen (id, name1, name2, name3, name4, name5) VALUES (1, ?, ?, ?, ?, ?)"),
                     values);
}

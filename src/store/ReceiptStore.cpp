/*
 * Reads the animal lists and the breeder for the hand-over receipt and vaccination certificate.
 * Parents and Young build a query from status and year conditions and pass it to Animals, which
 * binds the breed and turns each row into a form animal. Breeder combines the settings' breeder
 * name with the breeder book's address.
 */
#include "store/ReceiptStore.h"
#include "db/Database.h"
#include "store/AnimalStatus.h"
#include "store/BreederStore.h"
#include "store/DateRules.h"
#include "store/SettingsStore.h"
#include "store/StoreValues.h"

CReceiptStore::CReceiptStore(CDatabase& db) : m_db(db) {}

QVector<CFormAnimal> CReceiptStore::Parents(const QString& rasse) const
{
    return Animals(QStringLiteral("SELECT geschlecht, rechts, links FROM Vidovuzev WHERE rasse=? AND ")
                       + StatusCondition(EListMode::Elterntiere)
                       + QStringLiteral(" ORDER BY geschlecht, rechts, sortlinks"),
                   rasse);
}

QVector<CFormAnimal> CReceiptStore::Young(const QString& rasse, int year) const
{
    return Animals(QStringLiteral("SELECT geschlecht, rechts, links FROM Vidovuzev WHERE rasse=? AND ")
                       + StatusCondition(EListMode::Jungtiere) + QStringLiteral(" AND ") + BirthYearFilter(year)
                       + QStringLiteral(" ORDER BY rechts, sortlinks, geburt, mutterid"),
                   rasse);
}

CFormBreeder CReceiptStore::Breeder() const
{
    CFormBreeder breeder;
    breeder.name = CSettingsStore(m_db).Get().züchter;
    // Without a name there is no address to look up.
    if (breeder.name.isEmpty())
        return breeder;
    if (const std::optional<CBreederRecord> address = CBreederStore(m_db).Get(breeder.name)) {
        breeder.straße = address->straße;
        breeder.ort = address->ort;
    }
    return breeder;
}

QVector<CFormAnimal> CReceiptStore::Animals(const QString& sql, const QString& rasse) const
{
    // The breed is the only bound value, for the single '?' in each query.
    const CDbRows rows = m_db.Query(sql, {rasse});
    QVector<CFormAnimal> animals;
    animals.reserve(rows.rows.size());
    for (const QVariantList& row : rows.rows)
        animals.append({row[0].toBool(), TextValue(row[1]), TextValue(row[2])});
    return animals;
}

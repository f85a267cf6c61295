/*
 * Applies the repeated-tattoo suffix to whichever of two animals is older, then inserts or updates
 * the record through CAnimalStore.
 */
#include "store/AnimalSaver.h"
#include "store/AnimalStore.h"

QString RepeatedRightEar(const QString& rechts)
{
    return rechts + QLatin1Char('A');
}

CAnimalSaver::CAnimalSaver(CDatabase& db) : m_db(db) {}

void CAnimalSaver::Save(CAnimalRecord& record, const std::optional<CRepeatedTattoo>& repeated)
{
    CAnimalStore animals(m_db);
    if (repeated) {
        // The saved animal gets the suffix before it is written. Otherwise the stored one is
        // renamed in place, unless it no longer exists.
        if (repeated->older == EOlder::Saved)
            record.rechts = RepeatedRightEar(record.rechts);
        else if (const std::optional<CAnimalRecord> other = animals.Get(repeated->otherId))
            animals.SetRightEar(other->id, RepeatedRightEar(other->rechts));
    }
    if (record.id >= 0)
        animals.Update(record);
    else
        record.id = animals.Insert(record);
}

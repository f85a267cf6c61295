#pragma once

#include "store/AnimalRecord.h"

#include <optional>

class CDatabase;

// Which of two animals of one breed with one tattoo was born first.
enum class EOlder {
    Stored, // the animal already in the herd book
    Saved,  // the animal being saved
};

// Another animal of the breed that carries the tattoo of the one being saved.
struct CRepeatedTattoo
{
    qint64 otherId = -1;
    EOlder older = EOlder::Stored;
};

// The right ear of the older of two equal tattoos: an "A" behind it tells them apart.
QString RepeatedRightEar(const QString& rechts);

// Saves animals for every screen that stores them (master data, litter, pedigree,
// import), inside the caller's transaction; the repeated-tattoo rule lives here once.
class CAnimalSaver
{
public:
    explicit CAnimalSaver(CDatabase& db);

    // Inserts record when its id is -1, else updates it; record.id and record.rechts
    // then hold what was stored. With repeated, the older of the two animals gets
    // RepeatedRightEar. Throws CDbError.
    void Save(CAnimalRecord& record, const std::optional<CRepeatedTattoo>& repeated = std::nullopt);

private:
    CDatabase& m_db;
};

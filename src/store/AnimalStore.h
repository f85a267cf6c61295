#pragma once

#include "store/AnimalRecord.h"
#include "store/TierDaten.h"

#include <QDate>
#include <QHash>
#include <QStringList>
#include <QVector>

#include <optional>

class CDatabase;

// One animal as the overview lists it.
struct CAnimalListEntry
{
    qint64 id = -1;
    bool bHaesin = false;
    QString rechts;
    QString links;
    QString farbe;
    QString kurzbemerk;
    int stammfarbe = 0;
    EStatus status = EStatus::Elterntier;
    QString geburt;       // young animals only: a litter is one birth date and one mother
    qint64 mutterid = -1;
};

// The notes of an animal and the breeder it was sold to.
struct CAnimalNotes
{
    QString notiz;
    QString verkaufzüchter;
};

// What the animal and notes lists print beside the overview's columns.
struct CAnimalPrintDetails
{
    QString geburt;
    QString vater;  // right ear, two blanks, left ear; empty when unknown, never "-1"
    QString mutter;
    QString notiz;  // line ends "\n"
};

// One offspring as the offspring list prints it; a parent not recorded has empty ears.
struct COffspringEntry
{
    bool bHaesin = false;
    QString rechts;
    QString links;
    QString geburt;
    QString farbe;
    QString vaterRechts;
    QString vaterLinks;
    QString mutterRechts;
    QString mutterLinks;
};

// A date that names a breeding year: a young animal's birth or a mating.
struct CBreedingDate
{
    bool bBirth = false;
    QDate date;
};

// The animals table. Every call binds its values and throws CDbError on failure;
// "not found" is an empty optional.
class CAnimalStore
{
public:
    explicit CAnimalStore(CDatabase& db);

    // Several rows with the same ears and breed: the oldest row counts.
    std::optional<qint64> FindId(const QString& rechts, const QString& links, const QString& rasse) const;
    // Another animal with these ears and breed than exceptId.
    std::optional<qint64> FindOther(const QString& rechts, const QString& links, const QString& rasse,
                                    qint64 exceptId) const;
    std::optional<CAnimalRecord> Get(qint64 id) const;
    // The animal in the form the pedigree and the prints use.
    std::optional<TIERDATEN> GetAnimal(qint64 id) const;
    // Several animals in one query, by id; ids without a row are missing.
    QHash<qint64, TIERDATEN> GetAnimals(const QVector<qint64>& ids) const;
    std::optional<EStatus> Status(qint64 id) const;
    qint64 MaxId() const;

    // Stores a new animal under a new id and returns it; record.id is ignored.
    qint64 Insert(const CAnimalRecord& record);
    // Writes every column of record.id.
    void Update(const CAnimalRecord& record);
    void SetStatus(qint64 id, EStatus status);
    void SetRightEar(qint64 id, const QString& rechts);
    // Deletes the animal and forgets it as anybody's parent.
    void Delete(qint64 id);

    // Empty texts for NULL columns; nothing when the animal is not stored.
    std::optional<CAnimalNotes> Notes(qint64 id) const;
    // Writes notes and buyer; throws CDbError when the animal is no longer stored.
    void SetNotes(qint64 id, const CAnimalNotes& notes);

    // The colours used for a breed, sorted; no empty one.
    QStringList Colours(const QString& rasse) const;
    // The parent animals of a breed of one sex as "rechts  links", by right ear and left-ear key.
    QStringList ParentTexts(const QString& rasse, bool bHaesin) const;
    // The highest left-ear key among a breed's young animals of a breeding year.
    std::optional<qint64> HighestYoungSortKey(const QString& rasse, int breedingYear) const;
    // Breeds that have animals in a list.
    QStringList Breeds(EListMode mode) const;

    // The animals of a list: parent animals and ancestors bucks first, young animals of
    // a breeding year (year) by left ear, birth, mother and sex.
    QVector<CAnimalListEntry> List(EListMode mode, const QString& rasse, int year) const;
    int Count(EListMode mode, const QString& rasse, int year, bool bHaesin) const;
    // The distinct birth dates of young animals and the mating dates.
    QVector<CBreedingDate> BreedingDates() const;

    // Birth, parents and notes of the animals ids, in one query.
    QHash<qint64, CAnimalPrintDetails> PrintDetails(const QVector<qint64>& ids) const;
    // The young of a father, of a mother or of the pair, of every status and breed, by
    // birth, right ear and left-ear key. Nothing when neither parent is given.
    QVector<COffspringEntry> Offspring(std::optional<qint64> vaterId, std::optional<qint64> mutterId) const;
    // Buyer and the buyer's "Straße, Ort" (empty when not in the address book) of the animals ids.
    QHash<qint64, QPair<QString, QString>> Buyers(const QVector<qint64>& ids) const;
    // Of the animals ids, in their order, those that exist and are not hidden from the
    // weight and vaccination lists.
    QVector<qint64> NotHidden(const QVector<qint64>& ids) const;

    // The columns of a record, in the order FromRow reads them.
    static QString Columns();
    static CAnimalRecord FromRow(const QVariantList& row);

private:
    CDatabase& m_db;
};

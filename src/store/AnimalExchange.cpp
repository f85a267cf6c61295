/*
 * Copies animals, with their Angora records and evaluations when asked, between the main database
 * and an exchange file. Export builds an id map over the chosen animals, and over their ancestors
 * when asked. It writes each animal with renumbered parents, then the related rows, and finally
 * the breeder addresses and personal breeds those rows mention. Import adds breeders and breeds
 * first, then animals in the order ImportOrder gives, matching existing ones by tattoos and breed.
 * Last come the evaluations and Angora rows of the animals it mapped.
 */
#include "store/AnimalExchange.h"
#include "db/Database.h"
#include "store/AngoraStore.h"
#include "store/AnimalSaver.h"
#include "store/AnimalStore.h"
#include "store/BreedStore.h"
#include "store/BreederStore.h"
#include "store/EvaluationStore.h"
#include "store/ExchangeRules.h"
#include "store/ExportFileStore.h"
#include "store/TattooRules.h"

#include <QHash>
#include <QSet>

#include <utility>

namespace {

// Columns of the whole rows the exchange copies.
constexpr int kEvaluationNr = 0;
constexpr int kEvaluationId = 1;
constexpr int kEvaluationDate = 2;
// Angora rows start with id, then name, so the owner (besitzer) is column 2.
constexpr int kAngoraId = 0;
constexpr int kAngoraOwner = 2;

// An empty text becomes NULL, so owners go out and come in as NULL like stored ones.
QVariant TextOrNull(const QVariant& value)
{
    return value.toString().isEmpty() ? QVariant() : value;
}

void AddUnique(QStringList& list, const QString& text)
{
    if (!list.contains(text))
        list << text;
}

} // namespace

CAnimalExchange::CAnimalExchange(CDatabase& mainDb) : m_db(mainDb) {}

CIdMap CAnimalExchange::Export(CDatabase& file, const QVector<qint64>& chosen, const CExchangeOptions& options)
{
    CAnimalStore animals(m_db);
    // Each animal is read once, though the pedigrees ask for shared ancestors again and again.
    QHash<qint64, std::optional<CAnimalRecord>> records;
    // An animal not in the database is cached as an empty optional, so it is not queried again;
    // the returned reference is used before the next lookup.
    const auto record = [&](qint64 id) -> const std::optional<CAnimalRecord>& {
        auto it = records.find(id);
        if (it == records.end())
            it = records.insert(id, animals.Get(id));
        return *it;
    };
    // The callback gives BuildExportMap the parents of an animal, or nothing when the id is not in
    // the database.
    const CIdMap map = BuildExportMap(chosen, options.bMitAbstammung,
                                      [&](qint64 id) -> std::optional<std::pair<qint64, qint64>> {
                                          const std::optional<CAnimalRecord>& r = record(id);
                                          if (!r)
                                              return std::nullopt;
                                          return std::make_pair(r->vaterid, r->mutterid);
                                      });

    CExportFileStore out(file);
    QStringList breeders;
    QStringList breeds;
    QVector<qint64> oldIds;
    oldIds.reserve(map.Size());
    for (const IDTRANSFER& entry : map.Entries()) {
        const CAnimalRecord r = *record(entry.oldId);
        CExportAnimal a;
        a.id = entry.newId;
        // The map's flag picks the status letter written to the file: 1 gives "E", anything else
        // "A".
        a.status = entry.flag == 1 ? QStringLiteral("E") : QStringLiteral("A");
        a.bHaesin = r.bHaesin;
        a.rechts = r.rechts;
        a.links = r.links;
        a.rasse = r.rasse;
        a.farbe = r.farbe;
        a.züchter = r.züchter;
        a.geburt = r.geburt;
        a.wurf = r.wurf;
        a.kurzbemerk = r.kurzbemerk;
        // Parents go out under their new numbers through MapParent, so links inside the file match
        // the ids written to it.
        a.vaterid = map.MapParent(r.vaterid);
        a.mutterid = map.MapParent(r.mutterid);
        out.InsertAnimal(a);
        if (!r.züchter.isEmpty())
            AddUnique(breeders, r.züchter);
        AddUnique(breeds, r.rasse);
        // oldIds keeps map order, so the Angora and evaluation queries below ask for exactly the
        // exported animals.
        oldIds << entry.oldId;
    }

    if (options.bMitAngoradaten) {
        for (QVariantList row : CAngoraStore(m_db).RowsOf(oldIds)) {
            // The record is renumbered like its animal, and its owner joins the breeders whose
            // addresses are exported.
            row[kAngoraId] = map.MapParent(row[kAngoraId].toLongLong());
            const QString owner = row[kAngoraOwner].toString();
            if (!owner.isEmpty())
                AddUnique(breeders, owner);
            row[kAngoraOwner] = TextOrNull(row[kAngoraOwner]);
            out.InsertAngora(row);
        }
    }
    if (options.bMitBewertungen) {
        int nr = 0;
        for (QVariantList row : CEvaluationStore(m_db).RowsOf(oldIds)) {
            // Evaluation numbers restart at 0 within the file, in the order RowsOf returns the
            // rows.
            row[kEvaluationNr] = nr++;
            row[kEvaluationId] = map.MapParent(row[kEvaluationId].toLongLong());
            out.InsertEvaluation(row);
        }
    }

    // Names compare without regard to case in the address book: one row per address.
    CBreederStore addresses(m_db);
    QSet<QString> written;
    for (const QString& name : std::as_const(breeders)) {
        const std::optional<CBreederRecord> b = addresses.Get(name);
        // written holds lower-case names, so two spellings that Get resolves to the same address
        // give only one row.
        if (b && !written.contains(b->name.toLower())) {
            written.insert(b->name.toLower());
            out.InsertBreeder(*b);
        }
    }
    for (const auto& [rasse, kurz] : CBreedStore(m_db).PersonalBreedsWithShort()) {
        // Only personal breeds that an exported animal uses go into the file, matched without
        // regard to case.
        if (breeds.contains(rasse, Qt::CaseInsensitive))
            out.InsertBreed(rasse, kurz);
    }
    return map;
}

CIdMap CAnimalExchange::Import(CDatabase& file, const CExchangeOptions& options, const AskOverwrite& askOverwrite)
{
    const CExportFileStore in(file);

    // Breeders and breeds first: an Angora owner must be in the address book before a record names it.
    CBreederStore addresses(m_db);
    for (CBreederRecord b : in.Breeders()) {
        // Addresses already in the book stay as they are; imported ones lose their note.
        if (b.name.isEmpty() || addresses.Get(b.name))
            continue;
        b.notiz.clear();
        addresses.Insert(b);
    }
    CBreedStore breedStore(m_db);
    QStringList personal = breedStore.PersonalBreeds();
    for (const auto& [rasse, kurz] : in.Breeds()) {
        if (rasse.isEmpty() || personal.contains(rasse, Qt::CaseInsensitive))
            continue;
        breedStore.AddOrUpdatePersonal(rasse, kurz);
        // Added to the local list, so a second spelling of the same breed later in the file is
        // skipped.
        personal << rasse;
    }

    const QVector<CExportAnimal> fileAnimals = in.Animals();
    QVector<SAncestorNode> links;
    links.reserve(fileAnimals.size());
    for (const CExportAnimal& a : fileAnimals)
        links.append({a.id, a.vaterid, a.mutterid});

    CAnimalStore animals(m_db);
    CAnimalSaver saver(m_db);
    CIdMap map;
    // Parents are looked up in the map built so far; a parent not yet mapped gives no value.
    for (int row : ImportOrder(links)) {
        const CExportAnimal& a = fileAnimals[row];
        const std::optional<qint64> father = map.NewId(a.vaterid);
        const std::optional<qint64> mother = map.NewId(a.mutterid);
        qint64 mainId = -1;
        if (const std::optional<qint64> existing = animals.FindId(a.rechts, a.links, a.rasse)) {
            mainId = *existing;
            const QString question = QString::fromUtf8("Das Vidovuzev \"%1  %2, %3\" ist bereits vorhanden. Überschreiben?")
                                         .arg(a.rechts, a.links, a.rasse);
            // Declining leaves the stored animal untouched but still maps the file's id to it, so
            // its children and records link to it.
            if (askOverwrite(question)) {
                CAnimalRecord r = *animals.Get(mainId);
                // The status comes from MergedImportStatus; the tattoos and breed stay, since they
                // identified the animal.
                r.status = MergedImportStatus(a.status, r.status);
                r.bHaesin = a.bHaesin;
                r.farbe = a.farbe;
                r.züchter = a.züchter;
                r.geburt = a.geburt;
                r.wurf = a.wurf;
                r.kurzbemerk = a.kurzbemerk;
                // A file without the pedigree knows no parents; the ones on record stay.
                if (father)
                    r.vaterid = *father;
                if (mother)
                    r.mutterid = *mother;
                saver.Save(r);
            }
        } else {
            CAnimalRecord r;
            r.status = ImportedStatus(a.status);
            r.bHaesin = a.bHaesin;
            r.rechts = a.rechts;
            r.links = a.links;
            r.sortlinks = LeftTattooSortKey(a.links, a.geburt);
            r.rasse = a.rasse;
            r.farbe = a.farbe;
            r.züchter = a.züchter;
            r.geburt = a.geburt;
            r.wurf = a.wurf;
            r.kurzbemerk = a.kurzbemerk;
            // A new animal without mapped parents gets -1, the "no animal" value.
            r.vaterid = father.value_or(-1);
            r.mutterid = mother.value_or(-1);
            saver.Save(r);
            mainId = r.id;
        }
        // -1 means "no animal" in every link: a row with that id cannot be anybody's parent.
        if (a.id != -1)
            map.Append({0, a.id, mainId});
    }

    if (options.bMitBewertungen) {
        // Decided against the evaluations held before the import, so that two evaluations
        // of one day in the file both come over.
        CEvaluationStore evaluations(m_db);
        QVector<QVariantList> take;
        for (QVariantList row : in.Evaluations()) {
            // Rows of unmapped animals are dropped, as are those for a day on which the animal
            // already has an evaluation.
            const std::optional<qint64> id = map.NewId(row[kEvaluationId].toLongLong());
            if (!id || evaluations.HasOn(*id, row[kEvaluationDate].toDate()))
                continue;
            row[kEvaluationId] = *id;
            take.append(row);
        }
        evaluations.InsertRows(take);
    }
    if (options.bMitAngoradaten) {
        CAngoraStore angora(m_db);
        for (QVariantList row : in.AngoraRows()) {
            const std::optional<qint64> id = map.NewId(row[kAngoraId].toLongLong());
            // An animal that already has an Angora record keeps it, and the file's record is
            // skipped.
            if (!id || angora.Has(*id))
                continue;
            row[kAngoraId] = *id;
            const QString owner = row[kAngoraOwner].toString();
            // The owner's address may be missing from a file; the record names it all the same.
            addresses.AddIfNew(owner);
            row[kAngoraOwner] = TextOrNull(row[kAngoraOwner]);
            angora.InsertRow(row);
        }
    }
    return map;
}

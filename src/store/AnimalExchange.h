#pragma once

#include "store/IdMap.h"

#include <QString>
#include <QVector>

#include <functional>

class CDatabase;

// What an export writes and an import takes over besides the animals.
struct CExchangeOptions
{
    bool bMitAbstammung = true;   // export: three generations of ancestors
    bool bMitBewertungen = true;
    bool bMitAngoradaten = true;
};

// Moves animals between the main database and an export file. Both directions run inside
// the caller's transaction (on the file for an export, on the main database for an import)
// and throw CDbError, so a failure leaves nothing half-written.
class CAnimalExchange
{
public:
    // Asked before an animal of the main database is overwritten; true for Yes.
    using AskOverwrite = std::function<bool(const QString& question)>;

    explicit CAnimalExchange(CDatabase& mainDb);

    // Writes the chosen animals (main ids, in list order) into file, an empty copy of the
    // export template, with their ancestors, evaluations, Angora records, breeders and breeds
    // as the options say. Returns the id map: main id -> file id.
    CIdMap Export(CDatabase& file, const QVector<qint64>& chosen, const CExchangeOptions& options);

    // Takes every animal of file over into the main database, parents first, with the
    // breeders and breeds of the file and, as the options say, evaluations and Angora
    // records. Returns the id map: file id -> main id.
    CIdMap Import(CDatabase& file, const CExchangeOptions& options, const AskOverwrite& askOverwrite);

private:
    CDatabase& m_db;
};

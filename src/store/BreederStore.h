#pragma once

#include <QDate>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <optional>

class CDatabase;

// One address of the address book; the name identifies the breeder.
struct CBreederRecord
{
    QString name;
    QString straße;
    QString ort;
    QString telefon;
    QString fax;
    QString email;
    QString homepage;
    QString notiz;
    QString handy;
    QString verein;
};

// An animal sold to a breeder, as the sales list prints it.
struct CSoldAnimal
{
    QDate geburt;
    QString rasse;
    QVariant geschlecht; // null when not recorded
    QString rechts;
    QString links;
};

// The breeders' address book. Names compare without regard to case, umlauts included.
class CBreederStore
{
public:
    explicit CBreederStore(CDatabase& db);

    // Sorted the German way.
    QStringList Names() const;
    // Name and place of every breeder, sorted the German way by name.
    QVector<CBreederRecord> List() const;
    int Count() const;
    std::optional<CBreederRecord> Get(const QString& name) const;
    QVector<CBreederRecord> All() const;
    // "Straße, Ort" as one line; parts that are missing are left out, never "-1" or a lone comma.
    QString AddressLine(const QString& name) const;

    // Adds a bare address for a name not yet in the book; an empty name is no breeder.
    void AddIfNew(const QString& name);
    void Insert(const CBreederRecord& record);
    void Update(const CBreederRecord& record);
    // Updates the address of that name or adds it. True when an address was updated.
    bool Save(const CBreederRecord& record);
    void Delete(const QString& name);
    // Animals that name the breeder as their breeder (not as buyer).
    int AnimalsBred(const QString& name) const;
    // Angora records of that owner; deleting the address deletes them with it.
    int AngoraRecords(const QString& name) const;
    // The animals sold to the breeder, newest first.
    QVector<CSoldAnimal> SoldTo(const QString& name) const;
    // Another address than oldName already carries newName.
    bool NameTaken(const QString& newName, const QString& oldName) const;
    // Renames a breeder everywhere the name is stored: addresses, animals as breeder and
    // buyer, Angora owners, settings.
    void Rename(const QString& oldName, const QString& newName);

private:
    CDatabase& m_db;
};

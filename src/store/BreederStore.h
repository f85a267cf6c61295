#pragma once

#include <QStringList>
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

// The breeders' address book.
class CBreederStore
{
public:
    explicit CBreederStore(CDatabase& db);

    QStringList Names() const;
    int Count() const;
    std::optional<CBreederRecord> Get(const QString& name) const;
    QVector<CBreederRecord> All() const;
    // "Straße, Ort" as one line; parts that are missing are left out, never "-1" or a lone comma.
    QString AddressLine(const QString& name) const;

    // Adds a bare address for a name not yet in the book; an empty name is no breeder.
    void AddIfNew(const QString& name);
    void Insert(const CBreederRecord& record);
    void Update(const CBreederRecord& record);
    void Delete(const QString& name);
    // Another address than oldName already carries newName.
    bool NameTaken(const QString& newName, const QString& oldName) const;
    // Renames a breeder everywhere the name is stored: addresses, animals as breeder and
    // buyer, Angora owners, settings.
    void Rename(const QString& oldName, const QString& newName);

private:
    CDatabase& m_db;
};

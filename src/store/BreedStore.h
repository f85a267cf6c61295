#pragma once

#include <QPair>
#include <QStringList>
#include <QVector>

#include <optional>

class CDatabase;

// The standard breed list and the breeder's personal breeds with their abbreviations.
class CBreedStore
{
public:
    explicit CBreedStore(CDatabase& db);

    QStringList StandardBreeds() const;
    // Personal breeds in stored order; with abbreviations sorted by name.
    QStringList PersonalBreeds() const;
    QVector<QPair<QString, QString>> PersonalBreedsWithShort() const;
    // The abbreviation of a breed: the personal list first, then the standard list.
    std::optional<QString> Abbreviation(const QString& rasse) const;
    std::optional<QString> StandardAbbreviation(const QString& rasse) const;

    // Adds the breed or replaces its abbreviation.
    void AddOrUpdatePersonal(const QString& rasse, const QString& kurz);
    void RemovePersonal(const QString& rasse);
    // Another breed than oldName already carries newName (names compare without regard to case).
    bool NameTaken(const QString& newName, const QString& oldName) const;
    // Renames a personal breed everywhere it is stored: personal list, animals, matings, settings.
    void Rename(const QString& oldName, const QString& newName, const QString& kurz);

private:
    CDatabase& m_db;
};

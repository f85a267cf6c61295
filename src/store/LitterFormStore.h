#pragma once

#include "store/LitterForms.h"

#include <QStringList>
#include <QVector>

#include <optional>

class CDatabase;

// What the printed litter forms read: the parents offered for a litter not yet
// tattooed, and the heads and rows of the litter report and the spotted-breed
// registration. Young and litters are read by their ids; an animal that is gone
// drops its row, a missing parent leaves its fields empty. Throws CDbError.
class CLitterFormStore
{
public:
    explicit CLitterFormStore(CDatabase& db);

    // Parent animals of a breed as "rechts  links", by right ear and left ear.
    QStringList ParentTattoos(const QString& rasse, bool bHaesin) const;
    // The abbreviation of a breed in the personal breed list; empty when it has none.
    QString PersonalAbbreviation(const QString& rasse) const;
    // The litter text ("8/6") of an animal; nothing when the animal is gone.
    std::optional<QString> Wurf(qint64 id) const;

    // Litter report of a litter in the register: breed abbreviation, and from the
    // litter's animal (none: head without it) the birth and both parents.
    ZMKOPF ReportHead(const QString& rasse, std::optional<qint64> litterAnimal) const;
    // Litter report of a litter not yet tattooed: the parents as the combos show them.
    ZMKOPF ReportHeadOfParents(const QString& rasse, const QString& vater, const QString& mutter,
                               const QString& wurfdatum) const;
    QVector<ZMLIST> ReportRows(const QVector<CLitterYoung>& young) const;

    // Spotted-breed registration: breeder and club mark of the settings, birth, colour
    // and parents from the litter's animal.
    SCHKOPF RegistrationHead(const QString& rasse, const QString& zuchtjahr, std::optional<qint64> litterAnimal) const;
    QVector<SCHZMLIST> RegistrationRows(const QVector<CLitterYoung>& young) const;

private:
    // Ears and colour of a parent; nothing for -1 or an animal that is gone.
    bool Parent(qint64 id, QString& rechts, QString& links, QString& farbe) const;

    CDatabase& m_db;
};

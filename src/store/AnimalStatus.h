#pragma once

#include <QString>

#include <optional>

// Where an animal stands in the herd book. A young animal kept for breeding is also
// a parent animal (Ü); an ancestor bred here is also a young animal (M).
enum class EStatus {
    Elterntier,      // E
    JungUndEltern,   // Ü
    JungUndAhne,     // M
    Jungtier,        // J
    Ahne,            // A
};

// The overview's three lists.
enum class EListMode {
    Elterntiere = 0,
    Jungtiere = 1,
    Ahnen = 2,
};

// The stored letter of a status, and back; an unknown letter gives no status.
QString StatusLetter(EStatus status);
std::optional<EStatus> StatusFromLetter(const QString& letter);

// The statuses a list shows.
bool IsListed(EStatus status, EListMode mode);
// SQL condition on the column status selecting the animals of a list, e.g. "(status='E' OR status='Ü')".
QString StatusCondition(EListMode mode);

// "Vidovuzev löschen": a parent animal stays as ancestor, a young one drops its
// parent role; a plain young animal or ancestor is deleted (no status left).
std::optional<EStatus> StatusAfterRemove(EStatus status);
// "zu Elterntieren": the status that also makes the animal a parent animal.
EStatus StatusAfterMoveToParents(EStatus status);
inline bool IsParent(EStatus status) { return status == EStatus::Elterntier || status == EStatus::JungUndEltern; }

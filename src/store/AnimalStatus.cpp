/*
 * Maps each herd-book status to its stored single letter and back, and derives from the statuses
 * the SQL condition for each overview list. StatusCondition builds its text from IsListed, so
 * changing which statuses a list shows changes the SQL too. The two transition functions encode
 * the delete and move-to-parents rules.
 */
#include "store/AnimalStatus.h"

#include <QStringList>

QString StatusLetter(EStatus status)
{
    switch (status) {
    case EStatus::Elterntier:
        return QStringLiteral("E");
    case EStatus::JungUndEltern:
        return QString::fromUtf8("Ü");
    case EStatus::JungUndAhne:
        return QStringLiteral("M");
    case EStatus::Jungtier:
        return QStringLiteral("J");
    case EStatus::Ahne:
        return QStringLiteral("A");
    }
    // Reached only for a value outside the five enumerators, giving an empty letter that
    // StatusFromLetter maps to no status.
    return {};
}

std::optional<EStatus> StatusFromLetter(const QString& letter)
{
    // Reverse lookup by trying each status in turn; the letter must match exactly, e.g. "Ü" gives
    // JungUndEltern and "e" gives nothing.
    for (EStatus status : {EStatus::Elterntier, EStatus::JungUndEltern, EStatus::JungUndAhne, EStatus::Jungtier,
                           EStatus::Ahne}) {
        if (StatusLetter(status) == letter)
            return status;
    }
    return std::nullopt;
}

bool IsListed(EStatus status, EListMode mode)
{
    switch (mode) {
    case EListMode::Elterntiere:
        return IsParent(status);
    case EListMode::Jungtiere:
        return status == EStatus::Jungtier || status == EStatus::JungUndEltern || status == EStatus::JungUndAhne;
    case EListMode::Ahnen:
        return status == EStatus::Ahne || status == EStatus::JungUndAhne;
    }
    return false;
}

QString StatusCondition(EListMode mode)
{
    QStringList terms;
    // Terms follow this loop's order, e.g. Ahnen gives "(status='M' OR status='A')" and Jungtiere
    // "(status='Ü' OR status='M' OR status='J')".
    for (EStatus status : {EStatus::Elterntier, EStatus::JungUndEltern, EStatus::JungUndAhne, EStatus::Jungtier,
                           EStatus::Ahne}) {
        if (IsListed(status, mode))
            terms << QStringLiteral("status='%1'").arg(StatusLetter(status));
    }
    return QLatin1Char('(') + terms.join(QLatin1String(" OR ")) + QLatin1Char(')');
}

// Each removal drops one role: E becomes A, Ü becomes M, M becomes J, and J or A leave nothing to
// keep.
std::optional<EStatus> StatusAfterRemove(EStatus status)
{
    switch (status) {
    case EStatus::Elterntier:
        return EStatus::Ahne;
    case EStatus::JungUndEltern:
        return EStatus::JungUndAhne;
    case EStatus::JungUndAhne:
        return EStatus::Jungtier;
    case EStatus::Jungtier:
    case EStatus::Ahne:
        return std::nullopt;
    }
    return std::nullopt;
}

EStatus StatusAfterMoveToParents(EStatus status)
{
    switch (status) {
    case EStatus::Jungtier:
    case EStatus::JungUndAhne:
        return EStatus::JungUndEltern;
    case EStatus::Ahne:
        return EStatus::Elterntier;
    // Elterntier and JungUndEltern are already parents and stay unchanged.
    default:
        return status;
    }
}

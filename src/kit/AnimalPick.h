#pragma once

#include "store/AnimalStatus.h"

#include <QString>

// Sex as the overview shows it; an animal with the left ear "unbek." has none.
enum class ESex {
    Unbekannt,
    Rammler,
    Haesin,
};

// An animal picked in the overview, handed to a screen as a value. Separator rows
// never become picks.
struct CAnimalPick
{
    qint64 id = -1;
    ESex sex = ESex::Unbekannt;
    QString rechts;
    QString links;
    QString rasse;
    EStatus status = EStatus::Elterntier;

    // The overview's sex column: "1,0" buck, "0,1" doe, empty when unknown.
    QString SexText() const;
};

#pragma once

#include "store/AnimalStatus.h"

#include <QString>

// One row of the animals table, every column. Texts are empty when unknown,
// parents -1 when unknown, geburt is "%d.%m.%Y" or empty.
struct CAnimalRecord
{
    qint64 id = -1;
    EStatus status = EStatus::Elterntier;
    bool bHaesin = false; // geschlecht: false buck, true doe
    QString rechts;
    QString links;
    qint64 sortlinks = 0;
    QString rasse;
    QString farbe;
    QString züchter;
    QString geburt;
    QString wurf;
    QString kurzbemerk;
    QString stallnummer;
    qint64 vaterid = -1;
    qint64 mutterid = -1;
    QString notiz;
    bool bAusblenden = false;
    QString ausblendgrund;
    int stammfarbe = 0; // line colour 0xRRGGBB, 0 none
    QString verkaufzüchter;
};

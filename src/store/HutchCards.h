#pragma once

#include "store/TierDaten.h"

#include <QPair>
#include <QString>
#include <QVector>

#include <array>

// One hutch card as collected: the clicked animal and the card's own remark.
struct CHutchCard
{
    qint64 id = -1;
    bool bHaesin = false;
    QString rechts;
    QString links;
    QString rasse;
    QString bemerkung;

    QString Gesch() const { return bHaesin ? QStringLiteral("0,1") : QStringLiteral("1,0"); }
};

// A card format: its radio text, its label project in "listen" and whether it
// prints left ears with their dots.
struct CHutchCardFormat
{
    const char* radio;   // UTF-8
    const char* project; // UTF-8
    bool bDotted;
};

const std::array<CHutchCardFormat, 5>& HutchCardFormats();

// A label's variables by name, in the order the print defines them.
using CLabelVariables = QVector<QPair<QString, QString>>;

// The variables of one card. pAnimal is the card's animal as stored, pFather and
// pMother its parents; a null pointer is one that is not (or no longer) stored and
// prints empty, so a card never shows another card's data.
CLabelVariables HutchCardLabel(const CHutchCard& card, const TIERDATEN* pAnimal, const TIERDATEN* pFather,
                               const TIERDATEN* pMother, bool bDotted);

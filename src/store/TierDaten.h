#pragma once

#include <QString>

// One animal outside the database; empty texts and parents -1 when unknown.
struct TIERDATEN
{
    QString rechts;
    QString links;
    QString rasse;
    QString farbe;
    QString züchter;
    QString geburt;     // "%d.%m.%Y" or empty
    QString wurf;
    QString kurzbemerk;
    QString stammfarbe; // line colour as decimal RGB text, empty when none
    qint64 vaterid = -1;
    qint64 mutterid = -1;

    // Complete records with equal ears and breed are the same animal (compared exactly).
    bool IsComplete() const { return !rechts.isEmpty() && !links.isEmpty() && !rasse.isEmpty(); }
    bool SameAnimal(const TIERDATEN& other) const
    {
        return IsComplete() && other.IsComplete() && rechts == other.rechts && links == other.links
            && rasse == other.rasse;
    }
    // The text that stands for the animal: right ear, two blanks, left ear.
    QString Text() const { return rechts + QStringLiteral("  ") + links; }
};

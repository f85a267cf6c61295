#pragma once

#include <QString>

#include <array>

// One wool performance record (table Angora), every column as text but id and
// intervall. Scores keep the comma form they were typed in ("19,5"), grams and
// JWE/WRZ values are whole numbers; an empty owner is stored as NULL.
struct CAngoraRecord
{
    qint64 id = -1;          // the animal's id
    QString name;
    QString besitzer;
    QString llbnr;
    QString pruefstelle;
    QString von;
    QString bis;
    QString ort;
    QString am;
    QString richter;
    std::array<QString, 7> bew; // the judge's seven criteria
    QString bewges;
    QString bewbemerk;
    int intervall = 0;       // shearing interval: 0 91 days, 1 84 days
    std::array<QString, 4> schur; // grams of grade I, II, felt, and their total
    std::array<QString, 4> jwe;   // the same scaled to a year
    std::array<QString, 4> wrz;   // the annual values weighted by grade
    QString gewicht;         // kilograms
    std::array<QString, 3> lp;    // performance points of the animal, parents, grandparents
    QString ejwe;            // parents' average JWE and WRZ totals
    QString ewrz;
    QString gjwe;            // grandparents' averages
    QString gwrz;
    QString leistpkt;
    QString gespkt;
    QString notestr;
};

// What an ancestor's record contributes to an animal's record and its print.
struct AngoraSummary
{
    QString pruefstelle;
    QString jwe4;
    QString wrz4;
    QString bewert;          // "bew1/.../bew7 => bewges", empty without bewges
    QString llbnr;
};

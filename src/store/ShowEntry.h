#pragma once

#include <QPair>
#include <QString>
#include <QVector>

#include <array>

// The entry form for a rabbit show: show, exhibitor, bank, the animals entered and
// the fees. Nothing of it is stored; it lives while the program runs.

constexpr int kShowEntryAnimals = 12;
constexpr int kShowEntryColumns = 5;   // sex, tattoo, own breeding, breeding group, sale price
constexpr int kFeeRows = 7;
constexpr int kCountedFeeRows = 3;     // the rows whose price is per animal

// One fee row as typed: a count and a price.
struct CFeeInput
{
    QString anzahl;
    QString preis;
};

// The computed column of the fee block.
struct CFees
{
    std::array<QString, kFeeRows> gesamt;   // empty for a sum of zero
    QString total;                          // empty for zero
    // Rows (0-based) whose price cannot be read as an amount; their sums are empty.
    QVector<int> unreadable;
};

// Rows 1 to 3: the price times the count (an empty count is 0); rows 4 to 7: the
// price alone, their counts are only printed. The total adds the sums as shown.
CFees ComputeFees(const std::array<CFeeInput, kFeeRows>& rows);

struct CShowEntry
{
    QString am;
    QString in;
    QString art;
    QString lokal;
    QString aussteller;
    QString wohnort;
    QString strasse;
    QString verein;
    QString telefon;
    QString rasse;
    QString farbe;
    bool bLastschrift = false;
    QString konto;
    QString blz;
    QString bank;
    QString kontoinhaber;
    QString meldeschluss;
    QString infoAussteller;
    std::array<QString, kFeeRows> anzahl;
    std::array<QString, kFeeRows> preis;
    std::array<QString, kFeeRows> gesamt;
    QString total;
    std::array<std::array<QString, kShowEntryColumns>, kShowEntryAnimals> tiere;
};

// The print's variables in the order they are defined, amounts with a decimal comma
// and the direct debit as "ja" or "nein". The bank data goes out only with
// "Lastschrift" ticked: without it the fields print empty.
QVector<QPair<QString, QString>> ShowEntryVariables(const CShowEntry& entry);
// The fields of one table row, one per grid column.
QVector<QPair<QString, QString>> ShowEntryFields(const std::array<QString, kShowEntryColumns>& tier);
// Every variable and field filled with a neutral sample, for naming them before the print.
CShowEntry ShowEntrySample();

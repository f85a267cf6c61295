#pragma once

#include <QVector>

// The hand-over receipt and the vaccination certificate print their animals in
// blocks of 80: a block is 40 rows, animals 1 to 40 of the block on the left and
// 41 to 80 on the right.
constexpr int kRowsPerColumn = 40;

// One printed row: the numbers (from 0) of the animals on its left and right.
// A number at or above the count of animals is an empty place that still shows
// its number.
struct CTwoColumnRow
{
    int nLeft = 0;
    int nRight = 0;
};

// The rows for nAnimals animals: 40 for every started block of 80, and one block
// for none, so an empty form still has its numbered places.
QVector<CTwoColumnRow> TwoColumnRows(int nAnimals);

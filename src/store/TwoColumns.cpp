/*
 * Lays out the numbered places of two-column printed forms as pairs of left and right animal
 * indices, block by block.
 */
#include "store/TwoColumns.h"

#include <algorithm>

QVector<CTwoColumnRow> TwoColumnRows(int nAnimals)
{
    const int nPerBlock = 2 * kRowsPerColumn;
    const int nBlocks = std::max(1, (std::max(0, nAnimals) + nPerBlock - 1) / nPerBlock);
    QVector<CTwoColumnRow> rows;
    rows.reserve(nBlocks * kRowsPerColumn);
    for (int r = 0; r < nBlocks * kRowsPerColumn; ++r) {
        // Row 45 is row 5 of block 1: k = 80 + 5 = 85, paired with 125.
        const int k = nPerBlock * (r / kRowsPerColumn) + r % kRowsPerColumn;
        rows.append({k, k + kRowsPerColumn});
    }
    return rows;
}

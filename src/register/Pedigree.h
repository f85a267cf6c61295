#pragma once

#include "store/TierDaten.h"

#include <QColor>
#include <QString>
#include <QVector>

class CVidovuzevDoc;

// Pedigrees as arrays of TIERDATEN in heap order: position 0 is the animal, the
// father of position i is 2i+1 and the mother 2i+2. Arrays hold 15 records (three
// ancestor generations) or 63 (five). Plain code shared by every pedigree view.
namespace Pedigree {

constexpr int kSmall = 15;
constexpr int kLarge = 63;
// Colour index of a position that takes no palette colour (once only, or incomplete).
constexpr int kNoColour = -1;

// The last position whose parents lie inside an array of the given size (6 or 30).
constexpr int LastParentPosition(int size) { return size / 2 - 1; }

// size empty records.
QVector<TIERDATEN> EmptyPedigree(int size);

// The whole pedigree of the animal id; an array of empty records when id is -1.
QVector<TIERDATEN> LoadPedigree(CVidovuzevDoc& doc, qint64 id, int size);

// True when position is ancestorOf itself or one of its ancestors in heap order.
bool DescendsFrom(int position, int ancestorOf);

// Fills the ancestors of start from the database, one query per generation; other
// branches keep what they hold. A parent id of -1 or one without a row gives the
// empty record. The array's depth bounds the work, so a looping chain of parents
// only repeats animals.
void LoadAncestors(CVidovuzevDoc& doc, QVector<TIERDATEN>& tiere, int start);

// Incomplete ancestor positions take the animal's right-ear mark, colour and
// breeder, so editing one starts from those.
void FillEmptyPositions(QVector<TIERDATEN>& tiere);

// Palette index per position for the positions first..last (kNoColour elsewhere):
// each animal that occurs at least twice in the range takes the next palette colour
// in the order of its first occurrence; animals met once and incomplete positions
// keep kNoColour. The cursor wraps should the palette ever run short.
QVector<int> ColourPositions(const QVector<TIERDATEN>& tiere, int first, int last, int paletteSize);

// Palette indexes of two pedigrees set side by side, every position of both.
struct CSideColours
{
    QVector<int> side1;
    QVector<int> side2;
};

// The colouring across two pedigrees: side 1 first as ColourPositions colours it,
// then each animal of side 2 that occurs on side 1 shares that side's colour (an
// animal met once on side 1 takes the next colour there too), and one repeated on
// side 2 alone takes the next colour. Only animals met at least twice among all
// positions spend a colour, so 30 positions need at most 15.
CSideColours ColourBothSides(const QVector<TIERDATEN>& side1, const QVector<TIERDATEN>& side2, int paletteSize);

// "Vater", "Mutter", "Großvater", ... for positions 1 to 14; empty otherwise.
QString RoleLabel(int position);

// Colours for repeated ancestors: pedigree page (8), five generations (32), kinship (16).
const QVector<QColor>& PagePalette();
const QVector<QColor>& LargePalette();
const QVector<QColor>& KinshipPalette();

// A palette constant written as 0x00BBGGRR as a colour (stored line colours are 0xRRGGBB).
QColor ColorFromColorRef(quint32 colorRef);

} // namespace Pedigree

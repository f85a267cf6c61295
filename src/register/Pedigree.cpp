/*
 * Builds pedigree arrays and colours the animals that repeat in them, for the pedigree views.
 * LoadPedigree reads the animal into position 0, then LoadAncestors fills the rest with one query
 * per generation, since a generation's parent ids are known only once that generation is read.
 * ColourPositions and ColourBothSides both hand out palette indexes through ColourRange and a
 * cursor. ColourBothSides keeps one cursor for both sides, so side 2 goes on where side 1 stopped.
 */
#include "register/Pedigree.h"
#include "kit/FailedRead.h"
#include "db/DbError.h"
#include "kit/VidovuzevDoc.h"
#include "store/AnimalStore.h"

#include <QHash>
#include <QStringList>

#include <algorithm>

namespace Pedigree {

namespace {

QVector<QColor> FromColorRefs(std::initializer_list<quint32> values)
{
    QVector<QColor> colours;
    colours.reserve(int(values.size()));
    for (const quint32 value : values)
        colours.append(ColorFromColorRef(value));
    return colours;
}

// The first eight colours are common to every view.
constexpr quint32 kC0 = 0xDFB880, kC1 = 0x0D77B7, kC2 = 0x00FF00, kC3 = 0x0000FF, kC4 = 0xFFC0C0,
                  kC5 = 0xFF00FF, kC6 = 0xFFFF00, kC7 = 0xFFFFFF;

// The colour at the cursor; the cursor moves on and wraps should the palette ever run short.
int NextColour(int& cursor, int paletteSize)
{
    // Returns the cursor and advances it modulo paletteSize, which must be above zero: with 8
    // colours and cursor 7 it returns 7 and leaves 0.
    const int colour = cursor;
    cursor = (cursor + 1) % paletteSize;
    return colour;
}

// Colours the positions first..last of one array, going on from cursor.
QVector<int> ColourRange(const QVector<TIERDATEN>& tiere, int first, int last, int paletteSize, int& cursor)
{
    // Positions outside first..last keep kNoColour; done marks positions already grouped with an
    // earlier occurrence, so each animal is coloured once.
    QVector<int> colours(tiere.size(), kNoColour);
    QVector<bool> done(tiere.size(), false);
    // last is clamped to the array here and first to 0 below, so an empty range returns all
    // kNoColour.
    last = qMin(last, int(tiere.size()) - 1);
    if (paletteSize <= 0)
        return colours;
    for (int i = qMax(first, 0); i <= last; ++i) {
        if (!tiere[i].IsComplete() || done[i])
            continue;
        done[i] = true;
        bool bRepeated = false;
        for (int j = i + 1; j <= last; ++j) {
            // Later occurrences take the cursor's present value, which NextColour then returns for
            // i as well: if positions 3 and 9 hold the same animal and the cursor is 0, both get 0
            // and the cursor moves to 1.
            if (tiere[i].SameAnimal(tiere[j])) {
                colours[j] = cursor;
                done[j] = true;
                bRepeated = true;
            }
        }
        if (bRepeated)
            colours[i] = NextColour(cursor, paletteSize);
    }
    return colours;
}

} // namespace

QVector<TIERDATEN> EmptyPedigree(int size)
{
    return QVector<TIERDATEN>(size);
}

QVector<TIERDATEN> LoadPedigree(CVidovuzevDoc& doc, qint64 id, int size)
{
    QVector<TIERDATEN> tiere = EmptyPedigree(size);
    if (id == -1)
        return tiere;
    // An unreadable animal shows an empty pedigree.
    if (!TryRead(nullptr, [&] { tiere[0] = CAnimalStore(doc.m_db).GetAnimal(id).value_or(TIERDATEN()); }))
        return tiere;
    LoadAncestors(doc, tiere, 0);
    return tiere;
}

bool DescendsFrom(int position, int ancestorOf)
{
    // Climbs by the parent formula (p - 1) / 2: from 9 it reaches 4, then 1, so 9 descends from 1;
    // against 2 the climb drops to 1 and the result is false.
    while (position > ancestorOf)
        position = (position - 1) / 2;
    return position == ancestorOf;
}

void LoadAncestors(CVidovuzevDoc& doc, QVector<TIERDATEN>& tiere, int start)
{
    // Positions past last have parents outside the array, so the loop stops there: 6 for 15
    // records, 30 for 63.
    const int last = LastParentPosition(tiere.size());
    int first = qMax(start, 0);
    while (first <= last) {
        // One generation at a time: its parents all lie in the next one.
        int generationEnd = 0;
        // Generations end at 0, 2, 6, 14 and 30; from first 3 the loop reaches 6, so positions 3
        // to 6 are handled together and write positions 7 to 14.
        while (generationEnd < first)
            generationEnd = 2 * generationEnd + 2;
        const int end = qMin(generationEnd, last);

        QVector<qint64> ids;
        for (int i = first; i <= end; ++i) {
            // Only the branch above start is touched: from start 1, position 2 and its ancestors
            // keep their records.
            if (!DescendsFrom(i, start))
                continue;
            for (const qint64 id : {tiere[i].vaterid, tiere[i].mutterid}) {
                if (id != -1 && !ids.contains(id))
                    ids.append(id);
            }
        }
        QHash<qint64, TIERDATEN> found;
        // Unreadable ancestors stay empty positions.
        TryRead(nullptr, [&] {
            found = CAnimalStore(doc.m_db).GetAnimals(ids);
        });
        // found.value yields a default-constructed record for an id that has no row, and for every
        // id when the read failed.
        for (int i = first; i <= end; ++i) {
            if (!DescendsFrom(i, start))
                continue;
            const qint64 father = tiere[i].vaterid;
            const qint64 mother = tiere[i].mutterid;
            tiere[2 * i + 1] = father == -1 ? TIERDATEN() : found.value(father);
            tiere[2 * i + 2] = mother == -1 ? TIERDATEN() : found.value(mother);
        }
        first = end + 1;
    }
}

void FillEmptyPositions(QVector<TIERDATEN>& tiere)
{
    if (tiere.isEmpty())
        return;
    const TIERDATEN& animal = tiere[0];
    for (int i = 1; i < tiere.size(); ++i) {
        TIERDATEN& position = tiere[i];
        if (!position.IsComplete()) {
            position.rechts = animal.rechts;
            position.farbe = animal.farbe;
            position.züchter = animal.züchter;
        }
    }
}

QVector<int> ColourPositions(const QVector<TIERDATEN>& tiere, int first, int last, int paletteSize)
{
    // A fresh cursor on each call, so the first repeated animal always takes palette index 0.
    int cursor = 0;
    return ColourRange(tiere, first, last, paletteSize, cursor);
}

CSideColours ColourBothSides(const QVector<TIERDATEN>& side1, const QVector<TIERDATEN>& side2, int paletteSize)
{
    CSideColours colours;
    int cursor = 0;
    colours.side1 = ColourRange(side1, 0, int(side1.size()) - 1, paletteSize, cursor);
    colours.side2 = QVector<int>(side2.size(), kNoColour);
    if (paletteSize <= 0)
        return colours;
    QVector<bool> done(side2.size(), false);
    for (int i = 0; i < side2.size(); ++i) {
        if (!side2[i].IsComplete() || done[i])
            continue;
        done[i] = true;
        QVector<int> same{i};
        for (int j = i + 1; j < side2.size(); ++j) {
            if (side2[i].SameAnimal(side2[j])) {
                same << j;
                done[j] = true;
            }
        }
        int colour = kNoColour;
        const auto match = std::find_if(side1.begin(), side1.end(),
                                        [&](const TIERDATEN& animal) { return animal.SameAnimal(side2[i]); });
        // Example: animal X once at side 1 position 3 and once at side 2 position 5, with the
        // cursor at 2 after side 1: both positions get 2 and the cursor moves to 3. Only the first
        // match on side 1 is looked at.
        if (match != side1.end()) {
            const int k = int(match - side1.begin());
            if (colours.side1[k] == kNoColour) {
                // Met once on side 1: the colour is spent now, for both sides.
                colours.side1[k] = NextColour(cursor, paletteSize);
            }
            colour = colours.side1[k];
        } else if (same.size() > 1) {
            colour = NextColour(cursor, paletteSize);
        }
        for (const int j : same)
            colours.side2[j] = colour;
    }
    return colours;
}

QString RoleLabel(int position)
{
    if (position < 1 || position > 14)
        return {};
    if (position <= 2)
        return position == 1 ? QStringLiteral("Vater") : QStringLiteral("Mutter");
    // Fathers sit at odd positions 2i+1, so position 5 gives Großvater and 6 Großmutter; positions
    // 3 to 6 are grandparents and 7 to 14 great-grandparents.
    const bool bSire = position % 2 == 1;
    if (position <= 6)
        return bSire ? QString::fromUtf8("Großvater") : QString::fromUtf8("Großmutter");
    return bSire ? QString::fromUtf8("Urgroßvater") : QString::fromUtf8("Urgroßmutter");
}

const QVector<QColor>& PagePalette()
{
    static const QVector<QColor> palette = FromColorRefs({kC0, kC1, kC2, kC3, kC4, kC5, kC6, kC7});
    return palette;
}

const QVector<QColor>& LargePalette()
{
    static const QVector<QColor> palette = FromColorRefs(
        {kC0,      kC1,      kC2,      kC3,      kC4,      kC5,      kC6,      kC7,
         0xABD1EB, 0x99CEC2, 0x808080, 0xE6D7DA, 0x8A84B3, 0x1A2B77, 0x8C9900, 0xFFC0C0,
         0x1900E4, 0x2219A7, 0x985100, 0xE87300, 0x3C5E00, 0x348EEC, 0x002A5F, 0x24DC00,
         0x811E8B, 0x3EA400, 0x84264F, 0x7BBFE0, 0x649500, 0x9B4D3A, 0x2A7B00, 0x552426});
    return palette;
}

const QVector<QColor>& KinshipPalette()
{
    static const QVector<QColor> palette = FromColorRefs(
        {kC0, kC1, kC2, kC3, kC4, kC5, kC6, kC7, 0xABD1EB, 0x99CEC2, 0x808080, 0x8A84B3, 0x1A2B77,
         0xE6D7DA, 0x8C9900, 0xCCCCCC});
    return palette;
}

QColor ColorFromColorRef(quint32 colorRef)
{
    // The low byte becomes red, the next green and the third blue, and the top byte is dropped:
    // 0x123456 gives red 0x56, green 0x34, blue 0x12.
    return QColor(int(colorRef & 0xFF), int((colorRef >> 8) & 0xFF), int((colorRef >> 16) & 0xFF));
}

} // namespace Pedigree

/*
 * Sorts and compares texts with one shared German collator that ignores case and reads runs of
 * digits as numbers. When the collator finds two texts equal, a plain code-unit comparison
 * decides, so texts that differ only in case still get a fixed order.
 */
#include "store/GermanText.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

const QCollator& GermanCollator()
{
    // Built once, on first use, and shared by both functions; numeric mode puts "Box 2" before
    // "Box 10".
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::German, QLocale::Germany));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(true);
        return c;
    }();
    return collator;
}

} // namespace

QVector<int> GermanOrder(const QStringList& texts)
{
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(texts.size()));
    for (const QString& text : texts)
        keys.push_back(GermanCollator().sortKey(text));
    QVector<int> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    // A stable sort of positions by the precomputed keys; equal keys fall back to the code-unit
    // comparison, as in CompareGerman.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int c = keys[size_t(a)].compare(keys[size_t(b)]);
        return c != 0 ? c < 0 : QString::compare(texts[a], texts[b]) < 0;
    });
    return order;
}

int CompareGerman(const QString& a, const QString& b)
{
    const int order = GermanCollator().compare(a, b);
    // Names that differ only in case still get one fixed order.
    return order != 0 ? order : QString::compare(a, b);
}

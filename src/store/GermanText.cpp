#include "store/GermanText.h"

#include <QCollator>
#include <QLocale>

int CompareGerman(const QString& a, const QString& b)
{
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::German, QLocale::Germany));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(true);
        return c;
    }();
    const int order = collator.compare(a, b);
    // Names that differ only in case still get one fixed order.
    return order != 0 ? order : QString::compare(a, b);
}

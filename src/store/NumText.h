#pragma once

#include <QString>

// Numbers in text as the C library reads and writes them in the "C" locale:
// only the leading number counts, the rest is ignored, and no text gives 0.
// QString::toInt is no substitute: it rejects "12 kg" outright.

int ToIntLeading(const QString& text);
double ToDoubleLeading(const QString& text);

// "%.2f" with a decimal point, whatever the user's locale.
QString FormatFixed2(double value);

// Amounts may be typed with a decimal comma: the first comma becomes a point.
double ToAmount(const QString& text);

#pragma once

#include <QString>

#include <optional>

// Numbers in text as the C library reads and writes them in the "C" locale:
// only the leading number counts, the rest is ignored, and no text gives 0.
// QString::toInt is no substitute: it rejects "12 kg" outright.

int ToIntLeading(const QString& text);
double ToDoubleLeading(const QString& text);

// "%.2f" with a decimal point, whatever the user's locale.
QString FormatFixed2(double value);

// Amounts may be typed with a decimal comma: the first comma becomes a point.
double ToAmount(const QString& text);

// A number as a German user types it: points between groups of three digits and a
// decimal comma ("1.234,5", "50,5", "1360"); a decimal point alone is taken as well
// ("50.5"), also after a leading nought, which never starts a group ("0.500" is 0,5).
// Blanks around it are ignored. No value for any other text ("12 kg", "1,2,3").
std::optional<double> ParseGermanNumber(const QString& text);

// A money amount as typed: digits with at most one decimal comma or point ("2,50",
// "2.5", ",5", "-3"); blanks around it are ignored and an empty text is 0. No value
// for anything else ("2,5x", "12,5,3", "1.234,50"), so nothing is read other than typed.
std::optional<double> ReadAmount(const QString& text);

// An amount with two decimals and a decimal comma ("2,50"), as the breeder reads the
// prices beside it; one that rounds to zero is empty, never "-0,00".
QString AmountText(double value);
// A typed amount as the form shows and prints it ("2.5" gives "2,50"); a text that
// is no amount stays as typed, so the user sees what to correct.
QString AmountTextOf(const QString& typed);

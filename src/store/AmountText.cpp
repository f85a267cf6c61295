/*
 * Money text built on rounding to whole cents: formatting swaps the point of two fixed decimals
 * for a comma, and parsing reads an empty field as zero.
 */
#include "store/AmountText.h"
#include "store/NumText.h"

#include <cmath>

double RoundToCents(double value)
{
    return std::round(value * 100.0) / 100.0;
}

QString FormatAmount(double value)
{
    const double cents = RoundToCents(value);
    // -0.001 rounds to zero and must not print as "-0,00".
    return FormatFixed2(cents == 0.0 ? 0.0 : cents).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString FormatBalance(double value)
{
    const QString text = FormatAmount(value);
    // Tested on the rounded value, so 0.004 prints "0,00" without a plus.
    return RoundToCents(value) > 0.0 ? QLatin1Char('+') + text : text;
}

std::optional<double> ParseAmount(const QString& text)
{
    if (text.trimmed().isEmpty())
        return 0.0;
    const std::optional<double> value = ParseGermanNumber(text);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return RoundToCents(*value);
}

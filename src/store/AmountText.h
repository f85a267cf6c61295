#pragma once

#include <QString>

#include <optional>

// Money amounts of the ledger as the breeder reads and types them.

// Two decimals with a decimal comma: 12.5 gives "12,50", 1234.5 "1234,50".
QString FormatAmount(double value);
// The balance of a period: a leading "+" when it is above zero, "0,00" without a sign.
QString FormatBalance(double value);
// An amount typed in German form ("1.234,50", "12,5") or with a decimal point ("12.50");
// an empty field is 0. No value for any other text, so "1.234,5" is never read as 1,23.
std::optional<double> ParseAmount(const QString& text);
// Whole cents, so sums and comparisons do not drift.
double RoundToCents(double value);

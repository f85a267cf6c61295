/*
 * Reads and writes the numbers the forms keep as text. The Leading readers scan a prefix in the C
 * library's manner and give 0 for no number. ParseGermanNumber and ReadAmount accept only a whole
 * typed number and otherwise return no value. AmountText writes two decimals with a comma, and
 * AmountTextOf chains ReadAmount into it.
 */
#include "store/NumText.h"

#include <QRegularExpression>


namespace {

// Skips white space and reads an optional sign and digits, like atoi.
int LeadingInt(const char* s)
{
    while (*s == ' ' || *s == '\t' || *s == '\n' || *s == '\r' || *s == '\f' || *s == '\v')
        ++s;
    bool negative = false;
    if (*s == '+' || *s == '-')
        negative = (*s++ == '-');
    long long value = 0;
    while (*s >= '0' && *s <= '9') {
        value = value * 10 + (*s++ - '0');
        // The cap stops overflow on long digit runs yet keeps "-2147483648" exact; positive values
        // are cut to 2147483647 below.
        if (value > 2147483648LL)
            value = 2147483648LL; // saturate instead of overflowing
    }
    if (negative)
        value = -value;
    if (value > 2147483647LL)
        value = 2147483647LL;
    return static_cast<int>(value);
}

// Reads the longest leading decimal number, always with '.' as the separator.
double LeadingDouble(const char* s)
{
    while (*s == ' ' || *s == '\t' || *s == '\n' || *s == '\r' || *s == '\f' || *s == '\v')
        ++s;
    const char* start = s;
    if (*s == '+' || *s == '-')
        ++s;
    // Without a digit before or after the point, as in "-" or ".", the result is 0.
    bool digits = false;
    while (*s >= '0' && *s <= '9') {
        ++s;
        digits = true;
    }
    if (*s == '.') {
        ++s;
        while (*s >= '0' && *s <= '9') {
            ++s;
            digits = true;
        }
    }
    if (!digits)
        return 0.0;
    // An exponent counts only with a digit after its optional sign, so "1e" reads 1.
    if ((*s == 'e' || *s == 'E')) {
        const char* e = s + 1;
        if (*e == '+' || *e == '-')
            ++e;
        if (*e >= '0' && *e <= '9') {
            s = e;
            while (*s >= '0' && *s <= '9')
                ++s;
        }
    }
    const QByteArray number(start, static_cast<int>(s - start));
    bool ok = false;
    const double value = QString::fromLatin1(number).toDouble(&ok); // C locale
    return ok ? value : 0.0;
}

} // namespace

int ToIntLeading(const QString& text)
{
    return LeadingInt(text.toLatin1().constData());
}

double ToDoubleLeading(const QString& text)
{
    return LeadingDouble(text.toLatin1().constData());
}

QString FormatFixed2(double value)
{
    return QString::number(value, 'f', 2);
}

double ToAmount(const QString& text)
{
    QString s = text;
    // Only the first comma changes: "2,5 kg" becomes "2.5 kg" and reads 2.5.
    const int comma = s.indexOf(QLatin1Char(','));
    if (comma >= 0)
        s[comma] = QLatin1Char('.');
    return ToDoubleLeading(s);
}

std::optional<double> ParseGermanNumber(const QString& text)
{
    // A first group that starts with a nought is no grouping: "0.500" is a half, never 500.
    static const QRegularExpression german(QStringLiteral("^([+-]?)([1-9]\\d{0,2}(?:\\.\\d{3})+|\\d+)(?:,(\\d+))?$"));
    static const QRegularExpression point(QStringLiteral("^[+-]?\\d+\\.\\d+$"));
    const QString s = text.trimmed();
    const QRegularExpressionMatch m = german.match(s);
    if (m.hasMatch()) {
        // "1.234,5" joins to "1234.5" and "1.500" gives 1500, while "0.500" misses this pattern
        // and the point pattern below reads it as 0.5.
        QString number = m.captured(1) + m.captured(2).remove(QLatin1Char('.'));
        if (!m.captured(3).isEmpty())
            number += QLatin1Char('.') + m.captured(3);
        return number.toDouble();
    }
    if (point.match(s).hasMatch())
        return s.toDouble();
    return std::nullopt;
}

std::optional<double> ReadAmount(const QString& text)
{
    static const QRegularExpression amount(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    QString s = text.trimmed();
    if (s.isEmpty())
        return 0.0;
    if (!amount.match(s).hasMatch())
        return std::nullopt;
    // ",5" reads 0.5, and "2," loses its trailing point and reads 2.
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s.toDouble();
}

QString AmountText(double value)
{
    const QString text = FormatFixed2(value);
    // -0.004 formats as "-0.00" and so is empty too; 2.5 gives "2.50", then "2,50".
    const bool zero = text == QLatin1String("0.00") || text == QLatin1String("-0.00");
    return zero ? QString() : QString(text).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString AmountTextOf(const QString& typed)
{
    const std::optional<double> amount = ReadAmount(typed);
    // "2,5x" has no amount and returns as typed; an empty text reads 0 and so returns empty.
    return amount ? AmountText(*amount) : typed;
}

/*
 * Turns a left-ear tattoo text into a numeric sort key and into a dotted display form. The birth
 * date decides whether the month takes one digit or two.
 */
#include "app/TattooRules.h"
#include "app/NumText.h"

namespace {

// Birth month and year of a "%d.%m.%Y" text as the tattoo rules read them.
int YearOf(const QString& geburt)
{
    return ToIntLeading(geburt.size() <= 4 ? geburt : geburt.right(4));
}

int MonthOf(const QString& geburt)
{
    return ToIntLeading(geburt.mid(3, 2));
}

// Reads digits up to the first character that is not one.
int LeadingDigits(const QString& text)
{
    int end = 0;
    // Only ASCII digits count; any other Unicode digit ends the run.
    while (end < text.size() && text[end].isDigit() && text[end].unicode() < 128)
        ++end;
    return ToIntLeading(text.left(end));
}

} // namespace

int LeftTattooSortKey(const QString& links, const QString& geburt)
{
    const int n = links.size();
    const int year = YearOf(geburt);
    const int month = MonthOf(geburt);

    bool twoDigitMonth = false;
    if (geburt.size() == 10 && n >= 4)
        twoDigitMonth = year < 2006 ? month >= 10 : month == 10;

    QString yearPart;
    if (year > 2009 || (year == 2009 && month > 10))
        yearPart = geburt.right(4);
    else
        yearPart = links.mid(twoDigitMonth ? 2 : 1, 1);

    const QString monthPart = twoDigitMonth ? links.left(2) : QLatin1Char('0') + links.left(1);

    QString numberPart;
    const int shortest = twoDigitMonth ? 4 : 3;
    // A tattoo shorter than shortest, or longer than shortest + 2, adds no number part.
    if (n == shortest)
        numberPart = QStringLiteral("00") + links.right(1);
    else if (n == shortest + 1)
        numberPart = QLatin1Char('0') + links.right(2);
    else if (n == shortest + 2)
        numberPart = links.right(3);

    // Example: "3012" born "15.03.2004" gives "0" + "03" + "012", key 3012; "5012" born
    // "01.05.2011" gives "2011" + "05" + "012", key 201105012.
    return LeadingDigits(yearPart + monthPart + numberPart);
}

QString FormatLeftTattoo(const QString& geburt, const QString& links)
{
    const int n = links.size();
    if (links.contains(QLatin1Char('.')))
        return links;
    if (geburt.isEmpty() || n <= 2)
        return links;
    const int year = ToIntLeading(geburt.right(4));
    const int month = MonthOf(geburt);
    // e is the month's digit count: "10112" born in October 2007 gives "10.1.12".
    const int e = ((year < 2006 && month > 9) || (year >= 2006 && month == 10)) ? 2 : 1;
    if (n - e - 1 < 0)
        return links;
    return links.left(e) + QLatin1Char('.') + links.mid(e, 1) + QLatin1Char('.') + links.right(n - e - 1);
}

/*
 * Turns birth and litter dates ("%d.%m.%Y") and left-ear tattoo texts into sort keys, dotted
 * display text, breeding years and proposed tattoos. Every function reads the month from
 * characters 3 and 4 of the date and the year from its last four characters. From year and month
 * it decides whether the ear's month takes one or two digits, and that decides where the year
 * digit and the running number start. ProposeLeftEar gives a litter's first ear from the highest
 * key found so far, and NextLeftEar then counts up within the litter.
 */
#include "store/TattooRules.h"
#include "store/NumText.h"

#include <QDate>

#include <algorithm>

namespace {

// Birth month and year of a "%d.%m.%Y" text as the tattoo rules read them.
int YearOf(const QString& geburt)
{
    // A text of at most four characters is read whole and a longer one by its last four:
    // "03.10.2008" gives "2008".
    return ToIntLeading(geburt.size() <= 4 ? geburt : geburt.right(4));
}

int MonthOf(const QString& geburt)
{
    // Characters 3 and 4 are the month of a full "%d.%m.%Y" text: "03.10.2008" gives "10".
    return ToIntLeading(geburt.mid(3, 2));
}

// Reads digits up to the first character that is not one.
int LeadingDigits(const QString& text)
{
    // Only ASCII digits count, so the scan stops at the first letter, blank or non-ASCII digit.
    int end = 0;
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
    // A two-digit month is only assumed for a full-length date and an ear of at least four
    // characters; before 2006 that covers months 10 to 12, from 2006 on only October.
    if (geburt.size() == 10 && n >= 4)
        twoDigitMonth = year < 2006 ? month >= 10 : month == 10;

    QString yearPart;
    // Example "15.03.2008", "3812": year 2008, so the year part is the ear's second character "8",
    // the month part "03" and the number "012", which gives 803012; "15.11.2010", "0112" gives
    // "2010"+"00"+"012" = 201000012.
    if (year > 2009 || (year == 2009 && month > 10))
        yearPart = geburt.right(4);
    else
        yearPart = links.mid(twoDigitMonth ? 2 : 1, 1);

    const QString monthPart = twoDigitMonth ? links.left(2) : QLatin1Char('0') + links.left(1);

    QString numberPart;
    const int shortest = twoDigitMonth ? 4 : 3;
    // An ear one to three characters longer than month and year digit gets its number padded to
    // three digits; any other length leaves the number part empty.
    if (n == shortest)
        numberPart = QStringLiteral("00") + links.right(1);
    else if (n == shortest + 1)
        numberPart = QLatin1Char('0') + links.right(2);
    else if (n == shortest + 2)
        numberPart = links.right(3);

    // A letter in the ear ends the key at that point.
    return LeadingDigits(yearPart + monthPart + numberPart);
}

QString FormatLeftTattoo(const QString& geburt, const QString& links)
{
    const int n = links.size();
    // An ear that already has dots is returned unchanged.
    if (links.contains(QLatin1Char('.')))
        return links;
    if (geburt.isEmpty() || n <= 2)
        return links;
    const int year = ToIntLeading(geburt.right(4));
    const int month = MonthOf(geburt);
    // The month takes two characters before 2006 for months 10 to 12 and from 2006 on for October
    // only: "15.03.2008", "3012" gives e = 1 and "3.0.12".
    const int e = ((year < 2006 && month > 9) || (year >= 2006 && month == 10)) ? 2 : 1;
    if (n - e - 1 < 0)
        return links;
    return links.left(e) + QLatin1Char('.') + links.mid(e, 1) + QLatin1Char('.') + links.right(n - e - 1);
}

namespace {

int Month(const QString& date)
{
    return ToIntLeading(date.mid(3, 2));
}

int Year(const QString& date)
{
    return ToIntLeading(date.right(4));
}

} // namespace

int BreedingYearOfBirth(const QDate& birth)
{
    // From 2006 on, November and December belong to the next year: 20.11.2007 gives 2008, but
    // 20.11.2005 stays 2005.
    return (birth.year() >= 2006 && birth.month() > 10) ? birth.year() + 1 : birth.year();
}

int LitterBreedingYear(const QString& date)
{
    const int year = Year(date);
    return (year >= 2006 && Month(date) > 10) ? year + 1 : year;
}

QString ProposeLeftEar(const QString& date, const QString& highestKey)
{
    const int year = Year(date);
    const int month = Month(date);
    QString monthText = QString::number(month);
    QString yearDigit = date.right(1);
    // Example "05.11.2008": month text "0" and year digit "9"; in 2009 the digit wraps to "0"
    // through the % 10.
    if (year >= 2006 && month > 10) {
        // November and December start the next breeding year: month "0", next year digit.
        monthText = QStringLiteral("0");
        yearDigit = QString::number((ToIntLeading(yearDigit) + 1) % 10);
    }
    // Keys of three characters or fewer, such as "-1" or empty, start the count at 1; otherwise
    // the last three digits are taken, for six- and nine-digit keys alike: "05.03.2008" after
    // "803007" gives "388".
    const int n = highestKey.size() > 3 ? ToIntLeading(highestKey.right(3)) : 0;
    return monthText + yearDigit + QString::number(n + 1);
}

QString NextLeftEar(const QString& links, const QString& date)
{
    if (links.isEmpty())
        return links;
    const int year = Year(date);
    const int month = Month(date);
    // The month is two characters for October in every year and before 2006 for November and
    // December too.
    const bool twoDigitMonth = month == 10 || (year < 2006 && month > 10);
    // Month text and year digit stay; an ear no longer than them has no running number yet.
    const int prefix = std::min<int>(twoDigitMonth ? 3 : 2, links.size());
    // Example "3812" on "15.03.2008": the prefix is "38" and the number 12 becomes 13, giving
    // "3813"; QString::number writes the new number without leading zeros.
    return links.left(prefix) + QString::number(ToIntLeading(links.mid(prefix)) + 1);
}


/*
 * Converts dates between QDate and "dd.MM.yyyy" text, cleans up dates as the user types them, and
 * builds the SQL conditions that select a breeding year. FormatDate writes all date text:
 * NormalizeDate ends in it, and DateOf reads back exactly its format. The year filters only put
 * numbers into WHERE clauses on geburt and datum.
 */
#include "store/DateRules.h"
#include "store/NumText.h"

QString FormatDate(const QDate& date)
{
    if (date.isNull())
        return {};
    if (!date.isValid())
        return QStringLiteral("Invalid DateTime");
    // By hand: QDate::toString goes through the locale machinery, and every date read
    // from the database passes here.
    const int y = date.year();
    // Only four year digits fit the fixed ten characters, so years outside 0 to 9999 are rejected.
    if (y < 0 || y > 9999)
        return QStringLiteral("Invalid DateTime");
    const QChar text[10] = {
        QLatin1Char(char('0' + date.day() / 10)), QLatin1Char(char('0' + date.day() % 10)), QLatin1Char('.'),
        QLatin1Char(char('0' + date.month() / 10)), QLatin1Char(char('0' + date.month() % 10)), QLatin1Char('.'),
        QLatin1Char(char('0' + y / 1000)), QLatin1Char(char('0' + y / 100 % 10)),
        QLatin1Char(char('0' + y / 10 % 10)), QLatin1Char(char('0' + y % 10))};
    return QString(text, 10);
}

QDate DateOf(const QString& text)
{
    return QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
}

QString NormalizeDate(const QString& typed)
{
    // Only the leading run of digits and dots counts, so "1.3.11x" is read as "1.3.11".
    int length = 0;
    while (length < typed.size() && QStringLiteral("1234567890.").contains(typed[length]))
        ++length;
    QString s = typed.left(length);

    const int firstDot = s.indexOf(QLatin1Char('.'));
    QString day = firstDot < 0 ? s : s.left(firstDot);
    // Padding s as well keeps the month starting at index 3, as the next step expects. Example:
    // "1.3.11" becomes s = "01.3.11"; the month is "3" (index 3 up to the dot at 4), padded to
    // "03"; the year "11" becomes "2011"; the result is "01.03.2011".
    if (day.size() == 1) {
        day.prepend(QLatin1Char('0'));
        s.prepend(QLatin1Char('0'));
    }
    QString month;
    if (s.size() > 3) {
        const int nextDot = s.indexOf(QLatin1Char('.'), 3);
        month = nextDot < 0 ? s.mid(3) : s.mid(3, nextDot - 3);
    }
    if (month.size() == 1)
        month.prepend(QLatin1Char('0'));
    const int lastDot = s.lastIndexOf(QLatin1Char('.'));
    QString year = lastDot < 0 ? s : s.mid(lastDot + 1);
    if (year.size() < 3)
        year.prepend(ToIntLeading(year) > 50 ? QStringLiteral("19") : QStringLiteral("20"));

    const QString result = day + QLatin1Char('.') + month + QLatin1Char('.') + year;
    // Anything that is not exactly ten characters is no date, for instance when no month was
    // typed.
    if (result.size() != 10 || result == QLatin1String("00.00.0000"))
        return {};

    const int y = ToIntLeading(year);
    const int m = ToIntLeading(month);
    const int d = ToIntLeading(day);
    if (y < 1970 || y > 3000)
        return {};
    // A day past the month's end is no date, never the first days of the next month.
    const QDate date(y, m, d);
    return date.isValid() ? FormatDate(date) : QString();
}

QString BirthYearFilter(int year)
{
    if (year <= 2005)
        return QStringLiteral("year(geburt)=%1").arg(year);
    if (year == 2006)
        return QStringLiteral("(year(geburt)=2006 AND month(geburt)<11)");
    // Example for 2010: November and December 2009, then January to October 2010.
    return QStringLiteral("((year(geburt)=%1 AND month(geburt)>=11) OR (year(geburt)=%2 AND month(geburt)<11))")
        .arg(year - 1)
        .arg(year);
}

QString MatingYearFilter(int year)
{
    // Both month bounds include October, so October of year - 1 and October of year both fall in
    // this window.
    return QStringLiteral("((year(datum)=%1 AND month(datum)>=10) OR (year(datum)=%2 AND month(datum)<=10))")
        .arg(year - 1)
        .arg(year);
}

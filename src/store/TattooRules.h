#pragma once

#include <QString>

class QDate;

// The left ear of a young animal whose tattoo is not known yet.
inline const QString kUnbekannt = QStringLiteral("unbek.");

// The left ear carries month, year digit and a running number ("3012": March, 0, 12).
// Until 2005 the months 10 to 12 take two digits, from 2006 only October does.

// Numeric sort key of a left-ear tattoo; animals born after October 2009 get
// nine-digit keys (full year) that sort after every older six-digit key.
int LeftTattooSortKey(const QString& links, const QString& geburt);

// The tattoo with dots between month, year digit and number ("3.0.12").
QString FormatLeftTattoo(const QString& geburt, const QString& links);

// The breeding year of a birth: from 2006 on, November and December count to the next year.
int BreedingYearOfBirth(const QDate& birth);
// The same for a litter's date ("%d.%m.%Y").
int LitterBreedingYear(const QString& date);
// The first left ear of a litter on date, after the highest sort key of the
// breed's young animals of that breeding year ("-1" or empty when there is none).
QString ProposeLeftEar(const QString& date, const QString& highestKey);
// The left ear after links in the same litter: month text and year digit
// stay, the running number behind them goes up by one.
QString NextLeftEar(const QString& links, const QString& date);

#pragma once

#include <QString>

// The left ear carries month, year digit and a running number ("3012": March, 0, 12).
// Until 2005 the months 10 to 12 take two digits, from 2006 only October does.

// Numeric sort key of a left-ear tattoo; animals born after October 2009 get
// nine-digit keys (full year) that sort after every older six-digit key.
int LeftTattooSortKey(const QString& links, const QString& geburt);

// The tattoo with dots between month, year digit and number ("3.0.12").
QString FormatLeftTattoo(const QString& geburt, const QString& links);

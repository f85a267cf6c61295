#pragma once

#include <QString>
#include <QStringList>

// Show evaluations: seven positions with points, a total out of 100 and a grade.
// Point and total texts keep what the user typed, with a decimal comma (9,5; 19,0).

// A point or total text as it stands once its field is left: one or two characters
// get ",0" ("9" gives "9,0"), and the first "." among the first four characters
// becomes "," ("9.5" gives "9,5"). An empty text stays empty.
QString NormalizePoints(const QString& text);

// A point text as hundredths of a point, so a sum is exact and no grade bound depends
// on binary rounding: the first "," among the first four characters is the decimal
// point, the longest leading decimal number counts (a third decimal rounds half up,
// "9,255" gives 926), and a text without a number gives 0.
int PointsInHundredths(const QString& text);

// Whether a point text is a number as points are typed: digits with at most one
// decimal comma or point ("9", "9,5", "19.25"), blanks around it allowed.
bool IsPointsNumber(const QString& text);
// Whether a total text holds points: a number as points are typed, or two of them
// parted by "/" as a grade is written on the form ("6/5"). Never letters alone ("abc").
bool IsTotalText(const QString& text);

// Hundredths as the total shows them, with a decimal point: one decimal where that is
// exact (953 gives "95.3", 9400 gives "94.0"), else two (8995 gives "89.95").
QString FormatHundredths(int hundredths);

struct CGradeResult
{
    bool bChanged = false;   // false: total and grade stay as they are
    QString total;           // the total text to show
    QString text;            // the grade shown under the total ("sehr gut")
    QString abbreviation;    // the grade stored ("sg")
};

// With all seven point texts filled, the exact total of the points and its grade (a
// total of 100 or more shows its whole points only: 100.5 gives "100"); a total in no grade's range has no grade. With a point missing, a typed
// total of the form "8,0" or "6/5" gives the grade by its first digit (8 sg, 6 g, 4 b);
// any other typed total changes nothing.
CGradeResult ComputeGrade(const QStringList& points, const QString& total);

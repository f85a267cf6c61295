/*
 * Turns the point texts of a show evaluation into an exact total and a grade. Point texts are
 * normalized as typed and summed in integer hundredths by PointsInHundredths, so grade bounds
 * compare exactly. GradeOf maps the sum to a grade, and FormatHundredths writes the total back as
 * text. ComputeGrade ties these steps together and, without a full set of points, reads the grade
 * off a typed total instead.
 */
#include "store/EvaluationRules.h"

#include <QRegularExpression>

#include <cstdlib>

namespace {

constexpr int kPositions = 7;

struct SGrade
{
    const char* text;
    const char* abbreviation;
};

// Grade of a total in hundredths; bounds as the judges' form has them.
SGrade GradeOf(int hundredths)
{
    if (hundredths < 9000)
        return {"nb", "nb"};
    if (hundredths < 9200)
        return {"befriedigend", "b"};
    if (hundredths < 9400)
        return {"gut", "g"};
    if (hundredths <= 9600)
        return {"sehr gut", "sg"};
    // Totals from 9601 to 9649 hundredths fall between "sehr gut" and "hervorragend" and get no
    // grade.
    if (hundredths < 9650)
        return {"", ""};
    if (hundredths < 9700)
        return {"hervorragend", "hv"};
    if (hundredths <= 10000)
        return {"vorzüglich", "v"};
    // Totals above 100 points get no grade.
    return {"", ""};
}

} // namespace

QString NormalizePoints(const QString& text)
{
    if (text.isEmpty())
        return text;
    QString result = text;
    // "9" and "19" get ",0"; "9,5" already has three characters and stays as it is.
    if (result.size() <= 2)
        result += QStringLiteral(",0");
    const int point = result.indexOf(QLatin1Char('.'));
    if (point >= 0 && point < 4)
        result[point] = QLatin1Char(',');
    return result;
}

int PointsInHundredths(const QString& text)
{
    QString number = text;
    const int comma = number.indexOf(QLatin1Char(','));
    if (comma >= 0 && comma < 4)
        number[comma] = QLatin1Char('.');

    // Read the digits in decimal, so 9,255 is a tie and rounds up like on paper.
    int i = 0;
    while (i < number.size() && number[i].isSpace())
        ++i;
    bool bNegative = false;
    if (i < number.size() && (number[i] == QLatin1Char('+') || number[i] == QLatin1Char('-')))
        bNegative = number[i++] == QLatin1Char('-');
    const auto digit = [&number](int at) {
        return at < number.size() && number[at] >= QLatin1Char('0') && number[at] <= QLatin1Char('9')
                   ? number[at].unicode() - '0'
                   : -1;
    };
    long long hundredths = 0;
    for (; digit(i) >= 0; ++i)
        hundredths = std::min(hundredths * 10 + digit(i), 1000000LL);
    hundredths *= 100;
    if (i < number.size() && number[i] == QLatin1Char('.')) {
        ++i;
        // Two decimals are added at scales 10 and 1. For "9,255" that is 900 + 20 + 5 = 925, and
        // the third digit 5 then rounds it to 926. Digits after the third are ignored.
        for (int scale = 10; scale >= 1 && digit(i) >= 0; scale /= 10)
            hundredths += digit(i++) * scale;
        if (digit(i) >= 5)
            ++hundredths;
    }
    return int(bNegative ? -hundredths : hundredths);
}

bool IsPointsNumber(const QString& text)
{
    // A bare fraction such as ",5" also matches.
    static const QRegularExpression number(QStringLiteral("^\\s*(\\d+([.,]\\d+)?|[.,]\\d+)\\s*$"));
    return number.match(text).hasMatch();
}

bool IsTotalText(const QString& text)
{
    static const QRegularExpression grade(QStringLiteral("^\\s*\\d+([.,]\\d+)?\\s*/\\s*\\d+([.,]\\d+)?\\s*$"));
    return IsPointsNumber(text) || grade.match(text).hasMatch();
}

QString FormatHundredths(int hundredths)
{
    const QString sign = hundredths < 0 ? QStringLiteral("-") : QString();
    const int magnitude = std::abs(hundredths);
    QString text = sign + QString::number(magnitude / 100) + QLatin1Char('.')
                   + QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    // Only one trailing zero is dropped: 9400 gives "94.00" and then "94.0", 9530 gives "95.3",
    // and 8995 stays "89.95".
    if (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    return text;
}

CGradeResult ComputeGrade(const QStringList& points, const QString& total)
{
    CGradeResult result;
    result.total = total;
    // The points count as complete only with exactly seven non-empty texts; fewer, more or any
    // blank one falls through to the typed total.
    bool bComplete = points.size() == kPositions;
    for (const QString& text : points)
        bComplete = bComplete && !text.isEmpty();

    if (bComplete) {
        int hundredths = 0;
        for (const QString& text : points)
            hundredths += PointsInHundredths(text);
        const SGrade grade = GradeOf(hundredths);
        result.bChanged = true;
        result.text = QString::fromUtf8(grade.text);
        result.abbreviation = QString::fromUtf8(grade.abbreviation);
        // Integer division drops the fraction at 100 points and above, so 10050 gives "100".
        result.total = hundredths >= 10000 ? QString::number(hundredths / 100) : FormatHundredths(hundredths);
        return result;
    }

    // Only a "/" or exactly three characters qualifies, and an empty total stops here before
    // total[0] is read.
    if (total.contains(QLatin1Char('/')) || total.size() == 3) {
        result.bChanged = true;
        switch (total[0].unicode()) {
        case '8':
            result.text = QStringLiteral("sehr gut");
            result.abbreviation = QStringLiteral("sg");
            break;
        case '6':
            result.text = QStringLiteral("gut");
            result.abbreviation = QStringLiteral("g");
            break;
        case '4':
            result.text = QStringLiteral("befriedigend");
            result.abbreviation = QStringLiteral("b");
            break;
        // Any other first character still sets bChanged, which clears the grade texts while the
        // total stays.
        default:
            break;
        }
    }
    return result;
}

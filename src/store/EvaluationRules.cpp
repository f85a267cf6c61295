#include "store/EvaluationRules.h"

#include <cstdlib>

namespace {

constexpr int kPositions = 7;

struct SGrade
{
    const char* text;
    const char* abbreviation;
};

// Grade of a total in tenths; bounds as the judges' form has them.
SGrade GradeOf(int tenths)
{
    if (tenths < 900)
        return {"nb", "nb"};
    if (tenths < 920)
        return {"befriedigend", "b"};
    if (tenths < 940)
        return {"gut", "g"};
    if (tenths <= 960)
        return {"sehr gut", "sg"};
    if (tenths < 965)
        return {"", ""};
    if (tenths < 970)
        return {"hervorragend", "hv"};
    if (tenths <= 1000)
        return {"vorzüglich", "v"};
    return {"", ""};
}

} // namespace

QString NormalizePoints(const QString& text)
{
    if (text.isEmpty())
        return text;
    QString result = text;
    if (result.size() <= 2)
        result += QStringLiteral(",0");
    const int point = result.indexOf(QLatin1Char('.'));
    if (point >= 0 && point < 4)
        result[point] = QLatin1Char(',');
    return result;
}

int PointsInTenths(const QString& text)
{
    QString number = text;
    const int comma = number.indexOf(QLatin1Char(','));
    if (comma >= 0 && comma < 4)
        number[comma] = QLatin1Char('.');

    // Read the digits in decimal, so 9,25 is a tie and rounds up like on paper.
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
    long long tenths = 0;
    for (; digit(i) >= 0; ++i)
        tenths = std::min(tenths * 10 + digit(i), 10000000LL);
    tenths *= 10;
    if (i < number.size() && number[i] == QLatin1Char('.')) {
        ++i;
        if (digit(i) >= 0)
            tenths += digit(i++);
        if (digit(i) >= 5)
            ++tenths;
    }
    return int(bNegative ? -tenths : tenths);
}

QString FormatTenths(int tenths)
{
    const QString sign = tenths < 0 ? QStringLiteral("-") : QString();
    const int magnitude = std::abs(tenths);
    return sign + QString::number(magnitude / 10) + QLatin1Char('.') + QString::number(magnitude % 10);
}

CGradeResult ComputeGrade(const QStringList& points, const QString& total)
{
    CGradeResult result;
    result.total = total;
    bool bComplete = points.size() == kPositions;
    for (const QString& text : points)
        bComplete = bComplete && !text.isEmpty();

    if (bComplete) {
        int tenths = 0;
        for (const QString& text : points)
            tenths += PointsInTenths(text);
        const SGrade grade = GradeOf(tenths);
        result.bChanged = true;
        result.text = QString::fromUtf8(grade.text);
        result.abbreviation = QString::fromUtf8(grade.abbreviation);
        result.total = FormatTenths(tenths);
        // The total field holds four characters: 100.0 and 100.5 show as 100.
        if (result.total.size() > 4)
            result.total.truncate(3);
        return result;
    }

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
        default:
            break;
        }
    }
    return result;
}

/*
 * Converts score texts between decimal point and comma, and derives a doe's average and the
 * herd-book point sum from them.
 */
#include "store/ScoreText.h"
#include "store/NumText.h"

QString FormatScore(const QString& text)
{
    if (text.isEmpty())
        return text;
    QString score = text;
    if (score.size() <= 2)
        score += QStringLiteral(",0");
    // "100.5" has its point at index 3 and becomes "100,5"; a point further right stays.
    const int point = score.left(4).indexOf(QLatin1Char('.'));
    if (point >= 0)
        score[point] = QLatin1Char(',');
    return score;
}

double ScoreValue(const QString& text)
{
    QString number = text;
    const int comma = number.left(4).indexOf(QLatin1Char(','));
    if (comma >= 0)
        number[comma] = QLatin1Char('.');
    return ToDoubleLeading(number);
}

CDoeAverage DoeAverage(const std::array<QString, 8>& scores)
{
    int n = 0;
    double sum = 0;
    for (const QString& score : scores) {
        if (!score.isEmpty())
            ++n;
        // Empty fields add 0 and are not counted, so "95,5", "96,5" and six empty fields average
        // 96.0, shown "96,0".
        sum += ScoreValue(score);
    }
    CDoeAverage average;
    average.anz = QString::number(n);
    if (n > 0)
        average.durch = FormatScore(QString::asprintf("%.1f", sum / n));
    return average;
}

QString SumPoints(const QString& lp1, const QString& lp2, const QString& lp3, const QString& lp4)
{
    // Each text counts only its leading integer, so "12,5" adds 12.
    return QString::number(ToIntLeading(lp1) + ToIntLeading(lp2) + ToIntLeading(lp3) + ToIntLeading(lp4));
}

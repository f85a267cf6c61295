/*
 * Computes the derived fields of a wool performance record. Recalculate turns the three shear
 * weights into totals, yearly values (JWE) and grade-weighted values (WRZ). It then takes
 * performance points from the WRZ totals of the animal, its parents and its grandparents, and adds
 * the evaluation total to get the overall points and the grade. ProposeAverages fills the
 * ancestors' averages from their summaries.
 */
#include "store/AngoraRules.h"
#include "store/NumText.h"
#include "store/ScoreText.h"

#include <cstdlib>

namespace {

QString Whole(int value)
{
    return QString::number(value);
}

} // namespace

int RoundHalfUp(double value)
{
    const int t = std::abs(static_cast<int>(value));
    // t is the truncated value, so 217.5 gives 218 and 217.49999999999997 gives 217.
    return value - t >= 0.5 ? t + 1 : t;
}

int PerformancePoints(int wrz, bool bWhite, bool bAncestors)
{
    // The white table lies 200 above the coloured one, in steps of 100.
    const int base = bWhite ? 1000 : 800;
    int points = 0;
    if (wrz > base + 300)
        points = 40;
    else if (wrz > base + 200)
        points = 39;
    else if (wrz > base + 100)
        points = 38;
    else if (wrz > base)
        points = 37;
    // A WRZ of 1150 on white gives 38, or 28 for an ancestor; a zero stays zero even for
    // ancestors.
    return points != 0 && bAncestors ? points - 10 : points;
}

int GramValue(const QString& text)
{
    if (const std::optional<double> value = ParseGermanNumber(text))
        return static_cast<int>(*value);
    return ToIntLeading(text);
}

QString SumEvaluationPoints(const std::array<QString, 7>& bew)
{
    double sum = 0;
    for (const QString& score : bew) {
        if (score.isEmpty())
            return {};
        sum += ScoreValue(score);
    }
    return QString::number(sum, 'f', 1).left(4);
}

void Recalculate(CAngoraRecord& r, bool bWhite)
{
    if (!r.schur[0].isEmpty() && !r.schur[1].isEmpty() && !r.schur[2].isEmpty()) {
        const int a = GramValue(r.schur[0]);
        const int b = GramValue(r.schur[1]);
        const int c = GramValue(r.schur[2]);
        r.schur[3] = Whole(a + b + c);
        // Interval 1 scales by 4.35 and interval 0 by 4: a 300 g grade II result on interval 0
        // gives JWE 1200 and WRZ 900.
        const double f = r.intervall == 1 ? 4.35 : 4.0;
        const int jwe1 = RoundHalfUp(a * f);
        const int jwe2 = RoundHalfUp(b * f);
        const int jwe3 = RoundHalfUp(c * f);
        // Grade I counts in full, grade II three quarters, felt one quarter.
        const int wrz2 = RoundHalfUp((f * 0.75) * b);
        const int wrz3 = RoundHalfUp((f * 0.25) * c);
        r.jwe = {Whole(jwe1), Whole(jwe2), Whole(jwe3), Whole(jwe1 + jwe2 + jwe3)};
        r.wrz = {Whole(jwe1), Whole(wrz2), Whole(wrz3), Whole(jwe1 + wrz2 + wrz3)};
    }
    // These read the stored wrz4, ewrz and gwrz texts even when no shear results were given; an
    // empty text gives 0 and so 0 points.
    const int lp1 = PerformancePoints(GramValue(r.wrz[3]), bWhite, false);
    const int lp2 = PerformancePoints(GramValue(r.ewrz), bWhite, true);
    const int lp3 = PerformancePoints(GramValue(r.gwrz), bWhite, true);
    r.lp = {Whole(lp1), Whole(lp2), Whole(lp3)};
    const int leistpkt = lp1 + lp2 + lp3;
    r.leistpkt = Whole(leistpkt);

    const double total = leistpkt + ScoreValue(r.bewges);
    r.gespkt = QString::number(total, 'f', 1);
    // A total of exactly 196.0 already counts as "vorzüglich"; anything below is "sehr gut".
    r.notestr = total >= 196.0 ? QString::fromUtf8("vorzüglich") : QStringLiteral("sehr gut");
}

QString ProposedAverage(const QVector<int>& values)
{
    if (values.isEmpty())
        return {};
    int sum = 0;
    for (int value : values) {
        if (value <= 0)
            return {};
        sum += value;
    }
    // Grandparent totals 1200, 1300, 1250 and 1251 sum to 5001 and give 1250.25, so "1250".
    return Whole(RoundHalfUp((1.0 / values.size()) * sum));
}

QString EvaluationText(const std::array<QString, 7>& bew, const QString& bewges)
{
    if (bewges.isEmpty())
        return {};
    QStringList parts(bew.begin(), bew.end());
    return parts.join(QLatin1Char('/')) + QStringLiteral(" => ") + bewges;
}

void ProposeAverages(CAngoraRecord& r, const QVector<AngoraSummary>& summaries)
{
    // Reads the chosen total of summaries first to last; a missing index gives an empty summary
    // through value(), so 0, which ProposedAverage rejects.
    auto totals = [&](int first, int last, QString AngoraSummary::*total) {
        QVector<int> values;
        for (int p = first; p <= last; ++p)
            values << GramValue(summaries.value(p).*total);
        return ProposedAverage(values);
    };
    if (r.ejwe.isEmpty() && r.ewrz.isEmpty()) {
        r.ejwe = totals(1, 2, &AngoraSummary::jwe4);
        r.ewrz = totals(1, 2, &AngoraSummary::wrz4);
    }
    if (r.gjwe.isEmpty() && r.gwrz.isEmpty()) {
        r.gjwe = totals(3, 6, &AngoraSummary::jwe4);
        r.gwrz = totals(3, 6, &AngoraSummary::wrz4);
    }
}

/*
 * Rules behind the litter forms: finding a litter's rows in an overview column, splitting a litter
 * text, sizing and filling the rows of a litter given only by counts, and cycling the
 * spotted-breed mark.
 */
#include "store/LitterForms.h"

#include <algorithm>

QPair<int, int> LitterBlock(const QStringList& keys, int nClicked)
{
    if (nClicked < 0 || nClicked >= keys.size())
        return {0, 0};
    int first = nClicked;
    // Walks up to the row before the run (possibly -1), then ++first steps into it. Clicking row 3
    // of {"", "a", "b", "c", ""} gives first 1 and end 4.
    while (first >= 0 && !keys[first].isEmpty())
        --first;
    ++first;
    int end = first;
    while (end < keys.size() && !keys[end].isEmpty())
        ++end;
    return {first, end};
}

bool SplitWurf(const QString& wurf, QString& size, QString& raised)
{
    const int slash = wurf.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return false;
    size = wurf.left(slash);
    raised = wurf.mid(slash + 1);
    return true;
}

int TypedLitterSize(int nBucks, int nDoes, int nRaised)
{
    // Counts by sex take precedence: 3 bucks and 0 does give 3 even when 6 were raised, and 25
    // raised is cut to 20.
    const int n = nBucks + nDoes > 0 ? nBucks + nDoes : nRaised;
    return std::clamp(n, 0, kLitterReportMax);
}

QVector<ZMLIST> TypedLitterRows(int nBucks, int nDoes, int nRaised, const QString& farbe, const QString& clubMark)
{
    const bool bSexKnown = nBucks + nDoes > 0;
    const int n = TypedLitterSize(nBucks, nDoes, nRaised);
    QVector<ZMLIST> rows(n);
    for (int i = 0; i < n; ++i) {
        rows[i].farbe = farbe;
        rows[i].rechts = clubMark;
        if (bSexKnown)
            rows[i].gesch = i < nBucks ? QStringLiteral("1,0") : QStringLiteral("0,1");
    }
    return rows;
}

QString NextMark(const QString& mark)
{
    if (mark.isEmpty())
        return QStringLiteral("gescheckt");
    if (mark == QLatin1String("gescheckt"))
        return QStringLiteral("einfarbig");
    // Empty, then "gescheckt", then "einfarbig", then empty again; any other text also resets to
    // empty.
    return QString();
}

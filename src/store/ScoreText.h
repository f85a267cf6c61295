#pragma once

#include <QString>

#include <array>

// Show and judging points are kept as texts with a decimal comma ("95,5").

// The text as a score field shows it once left: one or two characters get ",0"
// (8 becomes 8,0), and the first "." among the first four characters becomes ","
// (95.5 becomes 95,5). Empty and longer texts otherwise stay as they are.
QString FormatScore(const QString& text);

// The number a score text stands for: its first "," among the first four
// characters is read as the decimal point, the rest as the C library reads it.
double ScoreValue(const QString& text);

// The young animals of one doe presented at the herd-book selection: how many
// of the eight fields hold points, and their average as a score text (empty
// when none does).
struct CDoeAverage
{
    QString anz;
    QString durch;
};
CDoeAverage DoeAverage(const std::array<QString, 8>& scores);

// The herd-book grade: the sum of the four sections' performance points.
QString SumPoints(const QString& lp1, const QString& lp2, const QString& lp3, const QString& lp4);

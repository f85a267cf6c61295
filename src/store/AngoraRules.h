#pragma once

#include "store/AngoraRecord.h"

#include <QString>
#include <QVector>

// The arithmetic of the wool performance record, plain and without the database.
// Scores are texts as FormatScore (store/ScoreText.h) leaves them.

// Rounds a non-negative value to the nearest whole number, halves up. The value is
// compared as the double it is: 50 × 4.35 gives 217.49999999999997 and so 217.
int RoundHalfUp(double value);

// Performance points of a WRZ total: 37 to 40 above the wool colour's threshold
// (white 1000, coloured 800), else 0; parents and grandparents get 10 points less.
int PerformancePoints(int wrz, bool bWhite, bool bAncestors);

// A gram, JWE or WRZ text as a whole number. German thousands points count
// ("1.360" is 1360); other text counts by its leading digits, as stored records
// always were read; no number gives 0.
int GramValue(const QString& text);

// The evaluation points of the seven criteria as "%1.1f" cut to four characters
// ("97.5", a sum of 100 gives "100."); empty when a criterion is missing.
QString SumEvaluationPoints(const std::array<QString, 7>& bew);

// Fills every derived field of the record from the typed ones: the shear total, JWE
// and WRZ (only when all three shear results are given; otherwise those rows keep
// what they hold), the three performance points, their sum, the overall points and
// the grade.
void Recalculate(CAngoraRecord& record, bool bWhite);

// The average of the ancestors' totals, rounded half up, as "%i"; empty unless every
// value is above 0 (an ancestor without a record counts -1, an empty total 0).
QString ProposedAverage(const QVector<int>& values);

// An ancestor's evaluation as one text: "20,0/19,0/.../5,0 => 97.5"; empty without bewges.
QString EvaluationText(const std::array<QString, 7>& bew, const QString& bewges);

// Proposes the parents' averages from summaries 1 and 2 and the grandparents' from
// 3 to 6 (heap order), each pair only while both its fields are empty. A summary of
// an ancestor without a record is empty.
void ProposeAverages(CAngoraRecord& record, const QVector<AngoraSummary>& summaries);

/*
 * Passes each typed character to the weight rule, together with whether the current row is row 0.
 */
#include "GewichtGrid.h"
#include "store/WeightRules.h"

QString CGewichtGrid::Typed(const QString& buffer, QChar ch) const
{
    return TypeWeightChar(buffer, ch, Row() == 0);
}

/*
 * Maps the pick's sex to the overview's column text; Unbekannt falls through to an empty string.
 */
#include "kit/AnimalPick.h"

QString CAnimalPick::SexText() const
{
    switch (sex) {
    case ESex::Rammler:
        return QStringLiteral("1,0");
    case ESex::Haesin:
        return QStringLiteral("0,1");
    case ESex::Unbekannt:
        break;
    }
    return QString();
}

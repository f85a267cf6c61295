#pragma once

#include "controls/EditGrid.h"

// The weight list's grid: weights are typed with a decimal comma, the dates of
// row 0 with points; other characters are ignored.
class CGewichtGrid : public CEditGrid
{
    Q_OBJECT

public:
    using CEditGrid::CEditGrid;

protected:
    QString Typed(const QString& buffer, QChar ch) const override;
};

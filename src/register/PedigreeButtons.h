#pragma once

#include "store/TierDaten.h"

#include <QColor>
#include <QString>
#include <QVector>

#include <functional>

class CClrButton;

// Shows a pedigree on its position buttons (buttons[i] is position i + 1): a complete
// animal raised with its text, repeated ancestors in the palette's colours; an
// incomplete position pressed down with emptyLabel(position).
void ShowPedigreeButtons(const QVector<CClrButton*>& buttons, const QVector<TIERDATEN>& tiere,
                         const QVector<QColor>& palette, const std::function<QString(int)>& emptyLabel);

// The same with the palette indexes worked out already (Pedigree::kNoColour for none),
// for buttons of positions first, first + 1, ...
void ShowPositionButtons(const QVector<CClrButton*>& buttons, int first, const QVector<TIERDATEN>& tiere,
                         const QVector<int>& indexes, const QVector<QColor>& palette,
                         const std::function<QString(int)>& emptyLabel);

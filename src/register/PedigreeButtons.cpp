/*
 * Paints a row of pedigree position buttons. ShowPedigreeButtons works out palette indexes for
 * positions 1 up to the button count and passes them on to ShowPositionButtons. That function sets
 * each button's text, pressed state and colours from its position in the array.
 */
#include "register/PedigreeButtons.h"
#include "controls/ClrButton.h"
#include "register/Pedigree.h"

void ShowPedigreeButtons(const QVector<CClrButton*>& buttons, const QVector<TIERDATEN>& tiere,
                         const QVector<QColor>& palette, const std::function<QString(int)>& emptyLabel)
{
    const QVector<int> indexes = Pedigree::ColourPositions(tiere, 1, int(buttons.size()), int(palette.size()));
    ShowPositionButtons(buttons, 1, tiere, indexes, palette, emptyLabel);
}

void ShowPositionButtons(const QVector<CClrButton*>& buttons, int first, const QVector<TIERDATEN>& tiere,
                         const QVector<int>& indexes, const QVector<QColor>& palette,
                         const std::function<QString(int)>& emptyLabel)
{
    // tiere and indexes must reach position first + buttons.size() - 1.
    for (int i = 0; i < buttons.size(); ++i) {
        const int position = first + i;
        CClrButton* pButton = buttons[i];
        // The window's colours: a button's own palette holds the colour it was given last.
        const QColor face = pButton->window()->palette().color(QPalette::Button);
        const QColor text = pButton->window()->palette().color(QPalette::ButtonText);
        const TIERDATEN& animal = tiere[position];
        if (animal.IsComplete()) {
            // The button is lifted again, since it may have been pressed down for an empty
            // position before.
            pButton->setDown(false);
            pButton->setText(animal.Text());
            const int index = indexes[position];
            // kNoColour falls back to the window's button face.
            pButton->SetColors(text, index == Pedigree::kNoColour ? face : palette[index], face);
        } else {
            pButton->setDown(true);
            pButton->setText(emptyLabel(position));
            pButton->SetColors(text, face, face);
        }
    }
}

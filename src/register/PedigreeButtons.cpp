#include "register/PedigreeButtons.h"
#include "controls/ClrButton.h"
#include "register/Pedigree.h"

void ShowPedigreeButtons(const QVector<CClrButton*>& buttons, const QVector<TIERDATEN>& tiere,
                         const QVector<QColor>& palette, const std::function<QString(int)>& emptyLabel)
{
    const int nPositions = int(buttons.size());
    const QVector<int> indexes = Pedigree::ColourPositions(tiere, 1, nPositions, int(palette.size()));
    for (int position = 1; position <= nPositions; ++position) {
        CClrButton* pButton = buttons[position - 1];
        // The window's colours: a button's own palette holds the colour it was given last.
        const QColor face = pButton->window()->palette().color(QPalette::Button);
        const QColor text = pButton->window()->palette().color(QPalette::ButtonText);
        const TIERDATEN& animal = tiere[position];
        if (animal.IsComplete()) {
            pButton->setDown(false);
            pButton->setText(animal.Text());
            const int index = indexes[position];
            pButton->SetColors(text, index == Pedigree::kNoColour ? face : palette[index], face);
        } else {
            pButton->setDown(true);
            pButton->setText(emptyLabel(position));
            pButton->SetColors(text, face, face);
        }
    }
}

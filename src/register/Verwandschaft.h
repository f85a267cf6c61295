#pragma once

#include "kit/AnimalCollector.h"
#include "kit/Screen.h"
#include "store/TierDaten.h"

#include <QVector>

#include <array>

class CClrButton;
class QButtonGroup;

// Screen 18: the pedigrees of two animals side by side, every animal that occurs
// more than once in them coloured alike. A click in the overview loads the chosen
// side; both sides stay while the screen is hidden, until "leeren".
class CVerwandschaft : public CScreen, public CAnimalCollector
{
    Q_OBJECT

public:
    explicit CVerwandschaft(CVidovuzevDoc* pDoc, QWidget* parent = nullptr);

    // Loads the clicked animal's pedigree into the chosen side; an animal that is no
    // longer stored changes nothing.
    void TakeAnimal(const CAnimalPick& pick) override;
    void ClearSide1();
    void ClearSide2();

    void ShowMembers();
    void ReadControls();

    QVector<TIERDATEN> m_Tiere1;
    QVector<TIERDATEN> m_Tiere2;
    int m_nSeite = 0; // 0 "Tier 1 wählen", 1 "Tier 2 wählen"

    // Position buttons by side and position 0 to 14.
    std::array<QVector<CClrButton*>, 2> m_buttons;

private:
    void ColourBothSides();

    QButtonGroup* m_pSeite;
};

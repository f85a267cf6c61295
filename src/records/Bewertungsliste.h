#pragma once

#include "app/Screen.h"
#include "register/AnimalReceiver.h"

class QPushButton;
class QTreeWidget;

// Right-pane screen 21: animals clicked in the overview are gathered here, and
// "Drucken" prints every show evaluation of them. The list outlives hiding the
// screen; only "Markiertes Tier von Liste entfernen" takes an animal off.
class CBewertungsliste : public CScreen, public CAnimalReceiver
{
    Q_OBJECT

public:
    explicit CBewertungsliste(CVidovuzevDoc* pDoc, QWidget* parent = nullptr);

    void TakeOverviewRow(int nRow) override { AddAnimal(nRow); }

    // Appends the animal of overview row nRow with the overview's breed; a row
    // without a sex (a separator) adds nothing. An animal may be listed twice.
    void AddAnimal(int nRow);
    // Takes the focused row off the list.
    void OnRemove();
    // "listen/bewertungsliste.lst": the evaluations of the listed animals, each
    // animal's by date; nothing when they have none.
    void OnPrint();

    QTreeWidget* m_pTiere = nullptr; // 1014: sex, right ear, left ear, breed

private:
    QPushButton* m_pPrint = nullptr;
    QPushButton* m_pRemove = nullptr;
};

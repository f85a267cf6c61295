#pragma once

#include "kit/Screen.h"
#include "kit/AnimalCollector.h"

class QPushButton;
class QTreeWidget;

// Right-pane screen 21: animals clicked in the overview are gathered here, and
// "Drucken" prints every show evaluation of them. The list outlives hiding the
// screen; only "Markiertes Tier von Liste entfernen" takes an animal off.
class CBewertungsliste : public CScreen, public CAnimalCollector
{
    Q_OBJECT

public:
    explicit CBewertungsliste(CVidovuzevDoc* pDoc, QWidget* parent = nullptr);

    // Appends the clicked animal with its breed; an animal without a sex adds
    // nothing. An animal may be listed twice.
    void TakeAnimal(const CAnimalPick& pick) override;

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

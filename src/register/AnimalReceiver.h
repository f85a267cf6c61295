#pragma once

// A right-pane screen that collects animals clicked in the overview (show entry form,
// litter report, spotted-breed registration, hutch cards, export, Körschein, kinship
// comparison, evaluation list). The overview calls it by the screen's number; the
// screen reads the row from its m_pOverview (m_rows[nRow]: id and the five texts).
class CAnimalReceiver
{
public:
    virtual ~CAnimalReceiver() = default;

    // A click on overview row nRow. Separator rows come too: each screen applies its own test.
    virtual void TakeOverviewRow(int nRow) = 0;

    // False while the screen collects nothing (the export screen in import mode):
    // selecting a row then loads the animal into the property sheet as on other screens.
    virtual bool CollectsOverviewRows() const { return true; }

    // The overview's breed changed while the screen is shown (the show entry form
    // empties its animal rows so that animals of the previous breed leave it).
    virtual void OverviewBreedChanged() {}
};

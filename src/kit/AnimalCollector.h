#pragma once

struct CAnimalPick;

// A screen that collects animals clicked in the overview (show entry form, litter
// report, spotted-breed registration, hutch cards, export, Körschein, kinship
// comparison, evaluation list). Whether a screen collects follows from this interface alone.
class CAnimalCollector
{
public:
    virtual ~CAnimalCollector() = default;

    // An animal clicked in the overview; separator rows never come.
    virtual void TakeAnimal(const CAnimalPick& pick) = 0;

    // False while the screen collects nothing (the export screen in import mode):
    // a pick then loads the animal into the property sheet as on other screens.
    virtual bool CollectsAnimals() const { return true; }

    // The overview's breed changed while the screen is shown (the show entry form
    // empties its animal rows so that animals of the previous breed leave it).
    virtual void OverviewBreedChanged() {}
};

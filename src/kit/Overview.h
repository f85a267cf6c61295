#pragma once

#include "controls/XFormView.h"
#include "kit/AnimalPick.h"
#include "store/AnimalStatus.h"

#include <QString>
#include <QVector>

#include <optional>

// What screens may use of the overview (the left pane): its list, breed and breeding
// year, switching and refilling it, and its signals. The shell routes the picks.
class COverview : public CXFormView
{
    Q_OBJECT

public:
    explicit COverview(QWidget* parent = nullptr);

    virtual EListMode ListMode() const = 0;
    virtual QString Breed() const = 0;
    virtual QString Year() const = 0;       // breeding year, four digits
    // The listed animals in list order, without separator rows.
    virtual QVector<CAnimalPick> Animals() const = 0;
    // Every row of the list in list order; a separator row has no pick.
    virtual QVector<std::optional<CAnimalPick>> ListRows() const = 0;
    // The animals listed together with pick, between two separator rows: in the
    // young-animal list, its litter. Empty when pick is not listed.
    virtual QVector<CAnimalPick> Litter(const CAnimalPick& pick) const = 0;
    // The focused animal, none for a separator row or no focus.
    virtual std::optional<CAnimalPick> FocusedAnimal() const = 0;

    // Shows a list: the combos are refilled, breed and year chosen where they exist
    // (an empty year keeps the one shown), the list and counts refilled; emits Refilled.
    virtual void ShowList(EListMode mode, const QString& rasse, const QString& jahr = QString()) = 0;
    // Refills list, combos and counts for what is shown, without Refilled: for the
    // screen on show, which refreshes itself.
    virtual void Refill() = 0;
    // Focuses the animal's row without a pick; none, or an animal not listed, leaves no
    // row focused. After a refused pick the list shows what the right pane shows.
    virtual void FocusAnimal(std::optional<qint64> id) = 0;

signals:
    // The list was refilled; the screen on show refreshes itself.
    void Refilled();
    // The list's rows changed (every fill, also by Refill): commands follow what is listed.
    void RowsChanged();
    // The focus moved to an animal's row (keyboard or click).
    void AnimalSelected(const CAnimalPick& pick);
    // An animal's row was clicked: a collecting screen takes it.
    void AnimalPicked(const CAnimalPick& pick);
    // The user chose another breed.
    void BreedChanged();
};

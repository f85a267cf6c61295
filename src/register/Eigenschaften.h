#pragma once

#include "kit/Screen.h"
#include "store/AnimalStatus.h"

#include <optional>

class CAbstammung;
class CBewertung;
class CGrunddaten;
class CHerdbuch;
class CNotizen;
class CXTabCtrl;

// Right-pane screen 1: one animal on five tabbed pages. Only the page on show is
// loaded from the database; the master-data page identifies the current animal.
class CEigenschaften : public CScreen
{
    Q_OBJECT

public:
    explicit CEigenschaften(CVidovuzevDoc* pDoc, QWidget* parent = nullptr);

    void RefreshView() override;

    // Loads the animal picked in the overview's list mode: row id, ears and breed. False
    // when the user kept unsaved input of the animal shown (Abbrechen).
    bool SelectAnimal(qint64 id, const QString& rechts, const QString& links, const QString& rasse, EListMode mode);
    // The stored animal the sheet shows; none while a new one is entered.
    std::optional<qint64> ShownAnimal() const;
    // After an overview refill: the first tab, once the page left was asked for its input.
    void ReturnToFirstTab();
    // Tabs 1 to 4 and the delete button follow bEnable; the move button is shown
    // only when both flags are set. Disabling selects the first tab.
    void EnablePages(bool bEnable, bool bShowMove);

    // Input on any page counts, shown or not: none of it may stay behind for another animal.
    bool HasUnsavedInput() const override;
    bool SaveInput() override;
    void DiscardInput() override;

    CXTabCtrl* m_pTab = nullptr;
    CGrunddaten* m_pGrunddaten = nullptr;
    CAbstammung* m_pAbstammung = nullptr;
    CBewertung* m_pBewertung = nullptr;
    CNotizen* m_pNotizen = nullptr;
    CHerdbuch* m_pHerdbuch = nullptr;

signals:
    // Emitted by the master-data page after an update, a deletion or a status
    // change; handled queued by OnAnimalChanged (overview refill, reload).
    void AnimalChanged();
    // Emitted after a new parent animal was inserted; handled queued by OnAnimalInserted.
    void AnimalInserted();

public slots:
    // The menu command "&Elterntiere erfassen", after the right pane shows this screen:
    // first tab only, overview refilled, the master-data page empty for a new parent animal.
    void NewParentAnimal();
    // Loads the page of the current tab for the current animal; the tab control and
    // the pedigree page request it queued.
    void OnLoadAnimal();
    void OnAnimalChanged();
    void OnAnimalInserted();

private:
    CUnsavedInput* Page(int nTab) const;
};

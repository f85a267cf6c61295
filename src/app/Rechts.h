#pragma once

#include "app/Screens.h"

#include <QHash>
#include <QWidget>

#include <functional>

class CAnimalCollector;
class COverview;
class CScreen;
class CVidovuzevDoc;
struct CAnimalPick;
class QStackedWidget;

// The right pane: makes every screen of the registry once and shows one at a time.
// A hidden screen keeps its members and controls until it is shown again. It routes
// the overview's picks: to the screen on show when it collects animals, else to the
// property sheet.
class CRechts : public QWidget
{
    Q_OBJECT

public:
    // Makes a screen of the registry; the default calls the registry's own factory.
    using ViewFactory = std::function<CScreen*(const CScreenInfo& info, CVidovuzevDoc* pDoc, QWidget* parent)>;

    // pOverview is not owned; every screen gets it, and its refills refresh the screen on show.
    CRechts(CVidovuzevDoc* pDoc, COverview* pOverview, QWidget* parent = nullptr,
            ViewFactory factory = ViewFactory());

    // Shows a screen. The hand-over happens on every call, RefreshView only when the
    // screen was not on show. False when the screen on show keeps the user (unsaved input).
    bool ShowView(EScreen screen);
    EScreen CurrentView() const { return m_current; }
    CScreen* View(EScreen screen) const { return m_views.value(screen); }
    CScreen* CurrentScreen() const { return View(m_current); }
    // The screen on show when it collects clicked animals now.
    CAnimalCollector* CurrentCollector() const;
    // The screen on show collects animals: a selection then leaves the property sheet alone.
    bool CurrentCollects() const { return CurrentCollector() != nullptr; }
    // The property sheet with the animal loaded.
    void ShowAnimal(const CAnimalPick& pick);

    COverview* Overview() const { return m_pOverview; }

signals:
    // The screen became the screen on show.
    void ViewChanged(EScreen screen);

private:
    void OnOverviewRefilled();
    void OnAnimalSelected(const CAnimalPick& pick);
    void OnAnimalPicked(const CAnimalPick& pick);
    void OnBreedChanged();

    COverview* m_pOverview;
    QStackedWidget* m_pStack;
    QHash<EScreen, CScreen*> m_views;
    QHash<EScreen, QWidget*> m_pages; // the scroll area around each screen
    EScreen m_current = EScreen::Startbild;
};

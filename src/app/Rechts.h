#pragma once

#include "app/Screens.h"

#include <QHash>
#include <QWidget>

#include <functional>

class CAnimalReceiver;
class CScreen;
class CVidovuzevDoc;
class CVidovuzevUebersicht;
class QStackedWidget;

// The right pane: makes every screen of the registry once and shows one at a time.
// A hidden screen keeps its members and controls until it is shown again.
class CRechts : public QWidget
{
    Q_OBJECT

public:
    // Makes a screen of the registry; the default calls the registry's own factory.
    using ViewFactory = std::function<CScreen*(const CScreenInfo& info, CVidovuzevDoc* pDoc, QWidget* parent)>;

    // pOverview is not owned; every screen gets it, and its refills refresh the screen on show.
    CRechts(CVidovuzevDoc* pDoc, CVidovuzevUebersicht* pOverview, QWidget* parent = nullptr,
            ViewFactory factory = ViewFactory());

    // Shows a screen. The hand-over happens on every call, RefreshView only when the
    // screen was not on show. The screen on show is asked for its unsaved input first;
    // Abbrechen keeps it on show.
    void ShowView(EScreen screen);
    EScreen CurrentView() const { return m_current; }
    CScreen* View(EScreen screen) const { return m_views.value(screen); }
    CScreen* CurrentScreen() const { return View(m_current); }
    // The screen on show when it takes clicked overview rows and collects them now.
    CAnimalReceiver* CurrentReceiver() const;
    // The screen on show collects overview rows: a selection then leaves the property sheet alone.
    bool CurrentCollects() const;

    CVidovuzevUebersicht* Overview() const { return m_pOverview; }

signals:
    // The screen became the screen on show.
    void ViewChanged(EScreen screen);

private:
    void OnOverviewRefilled();

    CVidovuzevUebersicht* m_pOverview;
    QStackedWidget* m_pStack;
    QHash<EScreen, CScreen*> m_views;
    QHash<EScreen, QWidget*> m_pages; // the scroll area around each screen
    EScreen m_current = EScreen::Startbild;
};

inline uint qHash(EScreen screen, uint seed = 0) { return ::qHash(static_cast<int>(screen), seed); }

#pragma once

#include <QWidget>

#include <functional>

class CVidovuzevDoc;
class CVidovuzevUebersicht;
class CXFormView;
class QStackedWidget;

// The right pane: creates the 21 screens once and shows one at a time. A hidden
// screen keeps its members and controls until it is shown again.
class CRechts : public QWidget
{
    Q_OBJECT

public:
    enum { nViews = 21, nStartView = 9 };

    // Makes screen n (1 to 21) as a child of parent; the default makes the program's screens.
    using ViewFactory = std::function<CXFormView*(int n, CVidovuzevDoc* pDoc, QWidget* parent)>;

    // pOverview is not owned; it is handed to the screens that read the overview.
    CRechts(CVidovuzevDoc* pDoc, CVidovuzevUebersicht* pOverview, QWidget* parent = nullptr,
            ViewFactory factory = ViewFactory());

    // Shows screen n (1 to 21); other values do nothing. The hand-over of the table
    // happens on every call, RefreshView only when the screen was not on show.
    void ShowView(int n);
    int CurrentView() const { return m_nCurrent; }
    // Screen n, nullptr for other values.
    CXFormView* View(int n) const;

    // The program's screen n (the default factory).
    static CXFormView* CreateView(int n, CVidovuzevDoc* pDoc, QWidget* parent);
    // The German name of screen n, as its menu command calls it.
    static QString ViewName(int n);

    CVidovuzevUebersicht* m_pOverview;

signals:
    // Screen n became the screen on show.
    void ViewChanged(int n);

private:
    // What ShowView hands screen n each time it is asked for.
    void HandOver(int n);

    QStackedWidget* m_pStack;
    CXFormView* m_apViews[nViews + 1] = {}; // index 0 unused
    QWidget* m_apPages[nViews + 1] = {};    // the scroll area around each screen
    int m_nCurrent = nStartView;
};

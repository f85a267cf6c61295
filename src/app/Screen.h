#pragma once

#include "controls/XFormView.h"

class CVidovuzevUebersicht;

// A screen of the right pane. The right pane gives it the overview when it is made
// and calls HandOver each time the screen is asked for, shown already or not.
class CScreen : public CXFormView
{
    Q_OBJECT

public:
    explicit CScreen(CVidovuzevDoc* pDoc, QWidget* parent = nullptr);

    // What the screen takes over each time it is asked for; the default takes nothing.
    virtual void HandOver() {}

    CVidovuzevUebersicht* m_pOverview = nullptr; // not owned
};

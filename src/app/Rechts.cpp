#include "app/Rechts.h"
#include "app/Screen.h"
#include "register/AnimalReceiver.h"
#include "register/Eigenschaften.h"
#include "register/VidovuzevUebersicht.h"

#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

CRechts::CRechts(CVidovuzevDoc* pDoc, CVidovuzevUebersicht* pOverview, QWidget* parent, ViewFactory factory)
    : QWidget(parent), m_pOverview(pOverview), m_pStack(new QStackedWidget)
{
    if (!factory) {
        factory = [](const CScreenInfo& info, CVidovuzevDoc* pDoc, QWidget* parent) {
            return info.make(pDoc, QString::fromUtf8(info.name), parent);
        };
    }
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(m_pStack);

    // Each screen scrolls when the pane is smaller than its layout wants, so no
    // screen dictates the size of the main window.
    for (const CScreenInfo& info : Screens()) {
        auto* pPage = new QScrollArea;
        pPage->setFrameShape(QFrame::NoFrame);
        pPage->setWidgetResizable(true);
        CScreen* pView = factory(info, pDoc, pPage);
        pView->setObjectName(QStringLiteral("view%1").arg(static_cast<int>(info.screen)));
        pView->m_pOverview = pOverview;
        pPage->setWidget(pView);
        m_views.insert(info.screen, pView);
        m_pages.insert(info.screen, pPage);
        m_pStack->addWidget(pPage);
        if (info.screen == m_current) {
            m_pStack->setCurrentWidget(pPage);
            pView->RefreshView();
        }
    }
    if (m_pOverview)
        connect(m_pOverview, &CVidovuzevUebersicht::Refilled, this, &CRechts::OnOverviewRefilled);
}

void CRechts::ShowView(EScreen screen)
{
    CScreen* pView = View(screen);
    if (!pView)
        return;
    // Typed input of the screen on show is never dropped silently.
    if (screen != m_current) {
        if (CScreen* pCurrent = CurrentScreen(); pCurrent && !pCurrent->ConfirmLeave())
            return;
    }
    pView->HandOver();
    if (screen == m_current)
        return;
    m_pStack->setCurrentWidget(m_pages.value(screen));
    m_current = screen;
    pView->RefreshView();
    emit ViewChanged(screen);
}

CAnimalReceiver* CRechts::CurrentReceiver() const
{
    return CurrentCollects() ? dynamic_cast<CAnimalReceiver*>(CurrentScreen()) : nullptr;
}

bool CRechts::CurrentCollects() const
{
    if (!ScreenInfo(m_current).bTakesRows)
        return false;
    auto* pReceiver = dynamic_cast<CAnimalReceiver*>(CurrentScreen());
    return !pReceiver || pReceiver->CollectsOverviewRows();
}

void CRechts::OnOverviewRefilled()
{
    // The property sheet follows the overview's selection instead; it starts again on its first tab.
    if (m_current != EScreen::Eigenschaften) {
        if (CScreen* pView = CurrentScreen())
            pView->RefreshView();
    }
    if (auto* pSheet = qobject_cast<CEigenschaften*>(View(EScreen::Eigenschaften)))
        pSheet->SelectFirstTab();
}

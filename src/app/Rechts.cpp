#include "app/Rechts.h"
#include "kit/AnimalCollector.h"
#include "kit/Overview.h"
#include "kit/Screen.h"
#include "register/Eigenschaften.h"

#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

CRechts::CRechts(CVidovuzevDoc* pDoc, COverview* pOverview, QWidget* parent, ViewFactory factory)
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
        // A click on a tab or the background keeps the keyboard in its field: the frame
        // around a screen is no field, and taking the focus would count as leaving one.
        pPage->setFocusPolicy(Qt::NoFocus);
        pPage->setWidgetResizable(true);
        CScreen* pView = factory(info, pDoc, pPage);
        pView->setObjectName(QStringLiteral("view%1").arg(static_cast<int>(info.screen)));
        pView->SetOverview(pOverview);
        pPage->setWidget(pView);
        m_views.insert(info.screen, pView);
        m_pages.insert(info.screen, pPage);
        m_pStack->addWidget(pPage);
        if (info.screen == m_current) {
            m_pStack->setCurrentWidget(pPage);
            pView->RefreshView();
        }
    }
    if (m_pOverview) {
        connect(m_pOverview, &COverview::Refilled, this, &CRechts::OnOverviewRefilled);
        connect(m_pOverview, &COverview::AnimalSelected, this, &CRechts::OnAnimalSelected);
        connect(m_pOverview, &COverview::AnimalPicked, this, &CRechts::OnAnimalPicked);
        connect(m_pOverview, &COverview::BreedChanged, this, &CRechts::OnBreedChanged);
    }
}

bool CRechts::ShowView(EScreen screen)
{
    CScreen* pView = View(screen);
    if (!pView)
        return false;
    if (screen != m_current) {
        if (CScreen* pShown = CurrentScreen(); pShown && !pShown->ConfirmLeave())
            return false;
    }
    pView->HandOver();
    if (screen == m_current)
        return true;
    m_pStack->setCurrentWidget(m_pages.value(screen));
    m_current = screen;
    pView->RefreshView();
    emit ViewChanged(screen);
    return true;
}

CAnimalCollector* CRechts::CurrentCollector() const
{
    auto* pCollector = dynamic_cast<CAnimalCollector*>(CurrentScreen());
    return pCollector && pCollector->CollectsAnimals() ? pCollector : nullptr;
}

void CRechts::ShowAnimal(const CAnimalPick& pick)
{
    auto* pSheet = qobject_cast<CEigenschaften*>(View(EScreen::Eigenschaften));
    const bool bShown = ShowView(EScreen::Eigenschaften)
                        && (!pSheet
                            || pSheet->SelectAnimal(pick.id, pick.rechts, pick.links, pick.rasse,
                                                    m_pOverview ? m_pOverview->ListMode() : EListMode::Elterntiere));
    // The user kept typed input: the overview must not highlight an animal that is not
    // shown, or a click on that row would change nothing.
    if (!bShown && m_pOverview)
        m_pOverview->FocusAnimal(pSheet && m_current == EScreen::Eigenschaften ? pSheet->ShownAnimal() : std::nullopt);
}

void CRechts::OnAnimalSelected(const CAnimalPick& pick)
{
    if (!CurrentCollects())
        ShowAnimal(pick);
}

void CRechts::OnAnimalPicked(const CAnimalPick& pick)
{
    if (CAnimalCollector* pCollector = CurrentCollector())
        pCollector->TakeAnimal(pick);
}

void CRechts::OnBreedChanged()
{
    if (CAnimalCollector* pCollector = CurrentCollector())
        pCollector->OverviewBreedChanged();
}

void CRechts::OnOverviewRefilled()
{
    // The property sheet follows the overview's selection instead; it starts again on its first tab.
    // Typed input on the screen on show is saved or given up before the refresh reloads it;
    // Abbrechen keeps it on the screen.
    if (m_current != EScreen::Eigenschaften) {
        if (CScreen* pView = CurrentScreen(); pView && pView->ConfirmLeave())
            pView->RefreshView();
    }
    if (auto* pSheet = qobject_cast<CEigenschaften*>(View(EScreen::Eigenschaften)))
        pSheet->ReturnToFirstTab();
}

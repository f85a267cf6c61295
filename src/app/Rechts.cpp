#include "app/Rechts.h"
#include "app/Einstellungen.h"
#include "app/PlaceholderView.h"
#include "app/Startbild.h"
#include "register/Eigenschaften.h"
#include "register/Jungtier.h"
#include "register/VidovuzevUebersicht.h"

#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Creation order after the start screen.
const int kCreationOrder[] = {1, 2, 3, 4, 6, 7, 8, 10, 11, 12, 13, 20, 5, 14, 21, 15, 16, 17, 18, 19};

template <class T>
void SetOverview(CXFormView* pView, CVidovuzevUebersicht* pOverview)
{
    if (auto* p = dynamic_cast<T*>(pView))
        p->m_pOverview = pOverview;
}

} // namespace

CRechts::CRechts(CVidovuzevDoc* pDoc, CVidovuzevUebersicht* pOverview, QWidget* parent, ViewFactory factory)
    : QWidget(parent), m_pOverview(pOverview), m_pStack(new QStackedWidget)
{
    if (!factory)
        factory = &CRechts::CreateView;
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(m_pStack);

    // Each screen scrolls when the pane is smaller than its layout wants, so no
    // screen dictates the size of the main window.
    auto addView = [&](int n) {
        auto* pPage = new QScrollArea;
        pPage->setFrameShape(QFrame::NoFrame);
        pPage->setWidgetResizable(true);
        m_apViews[n] = factory(n, pDoc, pPage);
        m_apViews[n]->setObjectName(QStringLiteral("view%1").arg(n));
        pPage->setWidget(m_apViews[n]);
        m_apPages[n] = pPage;
        m_pStack->addWidget(pPage);
    };

    addView(nStartView);
    m_pStack->setCurrentWidget(m_apPages[nStartView]);
    m_apViews[nStartView]->RefreshView();
    for (int n : kCreationOrder)
        addView(n);
}

CXFormView* CRechts::View(int n) const
{
    return n >= 1 && n <= nViews ? m_apViews[n] : nullptr;
}

void CRechts::ShowView(int n)
{
    if (n < 1 || n > nViews)
        return;
    HandOver(n);
    if (n == m_nCurrent)
        return;
    m_pStack->setCurrentWidget(m_apPages[n]);
    m_nCurrent = n;
    m_apViews[n]->RefreshView();
    emit ViewChanged(n);
}

void CRechts::HandOver(int n)
{
    CXFormView* pView = m_apViews[n];
    switch (n) {
    case 1:
        SetOverview<CEigenschaften>(pView, m_pOverview);
        break;
    case 9:
        // The start screen takes the overview's document and loads its picture again.
        if (auto* pStart = dynamic_cast<CStartbild*>(pView)) {
            if (m_pOverview)
                pStart->m_pDoc = m_pOverview->m_pDoc;
            pStart->LoadPicture();
        }
        break;
    case 10:
        if (auto* pJungtier = dynamic_cast<CJungtier*>(pView)) {
            pJungtier->m_pOverview = m_pOverview;
            pJungtier->m_bTaetoUnbekannt = false;
        }
        break;
    default:
        break;
    }
}

CXFormView* CRechts::CreateView(int n, CVidovuzevDoc* pDoc, QWidget* parent)
{
    switch (n) {
    case 1:
        return new CEigenschaften(pDoc, parent);
    case 3:
        return new CEinstellungen(pDoc, parent);
    case 9:
        return new CStartbild(pDoc, parent);
    case 10:
        return new CJungtier(pDoc, parent);
    default:
        return new CPlaceholderView(pDoc, ViewName(n), parent);
    }
}

QString CRechts::ViewName(int n)
{
    static const char* const names[nViews + 1] = {
        "",
        "Tier-Eigenschaften",
        "Züchter-Adressen",
        "Einstellungen",
        "Notizen",
        "Tieranmeldung für Schecken",
        "Impfliste",
        "Gewichtsliste",
        "Deckliste",
        "Startbild",
        "Jungtiere erfassen",
        "Anmeldebogen",
        "Zuchtmeldung",
        "Impfzeugnis",
        "Stallkarte",
        "Export / Import",
        "Einnahmen / Ausgaben",
        "Körschein",
        "Verwandtschaft: Vergleich",
        "Nachkommen-Suche",
        "Abgabebeleg",
        "Bewertungsliste",
    };
    return n >= 1 && n <= nViews ? QString::fromUtf8(names[n]) : QString();
}

#include "register/Eigenschaften.h"
#include "store/TattooRules.h"

#include "kit/VidovuzevDoc.h"
#include "controls/NextField.h"
#include "controls/XTabCtrl.h"
#include "register/Abstammung.h"
#include "register/Bewertung.h"
#include "register/Grunddaten.h"
#include "register/Herdbuch.h"
#include "register/Notizen.h"
#include "kit/Overview.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Tab images 12 pixels wide: a filled card for the master data, an outline for the rest.
QIcon TabImage(bool bFilled)
{
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(0, 0, 128));
    painter.setBrush(bFilled ? QBrush(QColor(255, 255, 160)) : Qt::NoBrush);
    painter.drawRect(1, 1, 9, 9);
    painter.drawLine(3, 4, 8, 4);
    painter.drawLine(3, 7, 8, 7);
    return QIcon(pixmap);
}

} // namespace

CEigenschaften::CEigenschaften(CVidovuzevDoc* pDoc, QWidget* parent)
    : CScreen(pDoc, parent)
{
    m_pTab = new CXTabCtrl(this);
    m_pTab->setObjectName(QStringLiteral("1011"));
    m_pTab->SetImageList({TabImage(true), TabImage(false)});

    m_pGrunddaten = new CGrunddaten(nullptr, pDoc);
    m_pAbstammung = new CAbstammung(pDoc);
    m_pNotizen = new CNotizen(pDoc);
    m_pBewertung = new CBewertung(pDoc);
    m_pHerdbuch = new CHerdbuch(nullptr, pDoc);

    m_pTab->AddTab(m_pGrunddaten, QStringLiteral("Grunddaten"), 0);
    m_pTab->AddTab(m_pAbstammung, QStringLiteral("Abstammung"), 1);
    m_pTab->AddTab(m_pBewertung, QStringLiteral("Bewertungen"), 1);
    m_pTab->AddTab(m_pNotizen, QStringLiteral("Bilder/Notizen"), 1);
    m_pTab->AddTab(m_pHerdbuch, QStringLiteral("Herdbuch"), 1);
    m_pGrunddaten->m_pTab = m_pTab;
    m_pNotizen->m_pTab = m_pTab;

    m_pTab->SetSelectedColor(QColor(0, 0, 255));
    m_pTab->SetMouseOverColor(QColor(255, 255, 255));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_pTab);

    // The page's messages were posted: the refresh runs after the page's handler returned.
    connect(m_pGrunddaten, &CGrunddaten::AnimalChanged, this, &CEigenschaften::AnimalChanged);
    connect(m_pGrunddaten, &CGrunddaten::AnimalInserted, this, &CEigenschaften::AnimalInserted);
    connect(this, &CEigenschaften::AnimalChanged, this, &CEigenschaften::OnAnimalChanged, Qt::QueuedConnection);
    connect(this, &CEigenschaften::AnimalInserted, this, &CEigenschaften::OnAnimalInserted, Qt::QueuedConnection);
    connect(m_pTab, &CXTabCtrl::LoadAnimal, this, &CEigenschaften::OnLoadAnimal);
    m_pTab->SetLeaveCheck([this](int nTab) {
        CUnsavedInput* pPage = Page(nTab);
        return !pPage || pPage->ConfirmLeave(this);
    });
    connect(m_pAbstammung, &CAbstammung::LoadAnimalRequested, this,
            // Copies: the signal's texts live in the pedigree page, which the answer to
            // the question may save and reload.
            [this](QString rechts, QString links, QString rasse) {
                if (!ConfirmLeave())
                    return;
                m_pGrunddaten->Pick(-1, rechts, links, rasse, false);
                m_pGrunddaten->LoadAnimal();
                QMetaObject::invokeMethod(this, &CEigenschaften::OnLoadAnimal, Qt::QueuedConnection);
            });
}

void CEigenschaften::RefreshView()
{
    CScreen::RefreshView();
    m_pGrunddaten->m_pDoc = m_pDoc;
    m_pAbstammung->m_pDoc = m_pDoc;
    m_pNotizen->m_pDoc = m_pDoc;
    m_pBewertung->m_pDoc = m_pDoc;
    m_pHerdbuch->m_pDoc = m_pDoc;
    // The animal shown stays as it was loaded: a question about it comes only after typing.
    m_pGrunddaten->RefreshLists();
}

bool CEigenschaften::SelectAnimal(qint64 id, const QString& rechts, const QString& links, const QString& rasse,
                                  EListMode mode)
{
    if (!ConfirmLeave())
        return false;
    // Animals with the left ear "unbek." (a litter's young, an ancestor) may share their
    // ears: only the id tells them apart.
    m_pGrunddaten->Pick(id, rechts, links, rasse, links == kUnbekannt);
    EnablePages(true, mode != EListMode::Elterntiere && !m_pGrunddaten->m_bByStoredId);
    m_pGrunddaten->LoadAnimal();
    m_pGrunddaten->m_nPageMode = 1;
    OnLoadAnimal();
    return true;
}

std::optional<qint64> CEigenschaften::ShownAnimal() const
{
    // The picked id, not a look-up by the ears: those may hold typed, unsaved input.
    if (m_pGrunddaten->m_nPageMode != 1 || m_pGrunddaten->m_nStoredId < 0)
        return std::nullopt;
    return m_pGrunddaten->m_nStoredId;
}

void CEigenschaften::ReturnToFirstTab()
{
    // The page left is asked like on a change of tab; Abbrechen stays on it with the input.
    if (m_pTab->currentIndex() != 0 && !ConfirmLeave())
        return;
    m_pTab->SelectFirstTab();
}

void CEigenschaften::EnablePages(bool bEnable, bool bShowMove)
{
    if (!bEnable)
        m_pTab->SelectFirstTab();
    for (int i = 1; i <= 4; ++i)
        m_pTab->EnableTab(i, bEnable);
    m_pGrunddaten->m_pBtnLoeschen->setVisible(bEnable);
    m_pGrunddaten->m_pBtnElterntier->setVisible(bEnable && bShowMove);
}

void CEigenschaften::NewParentAnimal()
{
    if (!ConfirmLeave())
        return;
    EnablePages(false, false);
    m_pTab->SelectFirstTab();
    if (Overview())
        Overview()->Refill();
    m_pGrunddaten->NewAnimal();
    if (Overview() && !Overview()->Breed().isEmpty()) {
        m_pGrunddaten->m_strRasse = Overview()->Breed();
        m_pGrunddaten->ShowMembers();
        m_pGrunddaten->FillColourCombo();
    }
    m_pGrunddaten->m_bByStoredId = false;
    m_pGrunddaten->m_nPageMode = 2;
    m_pGrunddaten->MarkUnchanged();
    // The breeder types at once; the focus must not stay in the overview.
    FocusFirstField(m_pGrunddaten);
}

void CEigenschaften::OnLoadAnimal()
{
    // A change of tab refused by Abbrechen comes here too: the input kept stays.
    if (Page(m_pTab->currentIndex())->HasUnsavedInput())
        return;
    m_pGrunddaten->ReadControls();
    const qint64 id = m_pGrunddaten->CurrentAnimalId();
    if (id < 0)
        return;
    m_pAbstammung->m_nTierId = id;
    m_pBewertung->m_nTierId = id;
    m_pHerdbuch->m_nTierId = id;
    m_pNotizen->m_nTierId = id;
    // The herd book is kept for bucks only: a doe has no such tab.
    const bool bBuck = m_pHerdbuch->IsBuck();
    if (!bBuck && m_pTab->currentIndex() == 4)
        m_pTab->SelectFirstTab();
    m_pTab->setTabVisible(4, bBuck);
    if (m_pTab->currentIndex() == 1)
        m_pAbstammung->LoadPedigree();
    if (m_pTab->currentIndex() == 2)
        m_pBewertung->LoadEvaluations();
    if (m_pTab->currentIndex() == 3)
        m_pNotizen->LoadNotes();
    if (m_pTab->currentIndex() == 4)
        m_pHerdbuch->LoadRecord();
}

void CEigenschaften::OnAnimalChanged()
{
    EListMode mode = EListMode::Elterntiere;
    if (Overview()) {
        Overview()->ShowList(Overview()->ListMode(), m_pGrunddaten->m_strRasse);
        mode = Overview()->ListMode();
    }
    EnablePages(true, mode != EListMode::Elterntiere && !m_pGrunddaten->m_bByStoredId);
    m_pGrunddaten->LoadAnimal();
    m_pGrunddaten->m_nPageMode = 1;
    OnLoadAnimal();
}

void CEigenschaften::OnAnimalInserted()
{
    if (Overview())
        Overview()->ShowList(EListMode::Elterntiere, m_pGrunddaten->m_strRasse);
    m_pTab->SelectFirstTab();
    EnablePages(true, false);
    m_pGrunddaten->LoadAnimal();
    m_pGrunddaten->m_nPageMode = 1;
    OnLoadAnimal();
}

CUnsavedInput* CEigenschaften::Page(int nTab) const
{
    switch (nTab) {
    case 0:
        return m_pGrunddaten;
    case 1:
        return m_pAbstammung;
    case 2:
        return m_pBewertung;
    case 3:
        return m_pNotizen;
    case 4:
        return m_pHerdbuch;
    default:
        return nullptr;
    }
}

bool CEigenschaften::HasUnsavedInput() const
{
    for (int nTab = 0; nTab < m_pTab->count(); ++nTab) {
        if (Page(nTab)->HasUnsavedInput())
            return true;
    }
    return false;
}

bool CEigenschaften::SaveInput()
{
    for (int nTab = 0; nTab < m_pTab->count(); ++nTab) {
        CUnsavedInput* pPage = Page(nTab);
        if (pPage->HasUnsavedInput() && !pPage->SaveInput())
            return false;
    }
    return true;
}

void CEigenschaften::DiscardInput()
{
    for (int nTab = 0; nTab < m_pTab->count(); ++nTab) {
        CUnsavedInput* pPage = Page(nTab);
        if (pPage->HasUnsavedInput())
            pPage->DiscardInput();
    }
}

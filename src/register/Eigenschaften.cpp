#include "register/Eigenschaften.h"
#include "store/TattooRules.h"

#include "app/Rechts.h"
#include "app/VidovuzevDoc.h"
#include "controls/XTabCtrl.h"
#include "register/Abstammung.h"
#include "register/Grunddaten.h"
#include "register/Notizen.h"
#include "register/VidovuzevUebersicht.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Pages whose screens are built later: a plain page with the tab's name.
QWidget* PlainPage(const QString& name)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* label = new QLabel(name);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    return page;
}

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
    m_pBewertung = PlainPage(QStringLiteral("Bewertungen"));
    m_pHerdbuch = PlainPage(QStringLiteral("Herdbuch"));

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
    connect(m_pAbstammung, &CAbstammung::LoadAnimalRequested, this,
            [this](const QString& rechts, const QString& links, const QString& rasse) {
                m_pGrunddaten->m_strRechts = rechts;
                m_pGrunddaten->m_strLinks = links;
                m_pGrunddaten->m_strRasse = rasse;
                m_pGrunddaten->m_bByStoredId = false;
                m_pGrunddaten->ShowMembers();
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
    m_pGrunddaten->InitControls();
}

void CEigenschaften::SelectAnimal(qint64 id, const QString& rechts, const QString& links, const QString& rasse,
                                  EListMode mode)
{
    m_pGrunddaten->m_strRechts = rechts;
    m_pGrunddaten->m_strLinks = links;
    m_pGrunddaten->m_strRasse = rasse;
    // Young animals of a litter may share the left ear "unbek.": only the id tells them apart.
    m_pGrunddaten->m_bByStoredId = mode == EListMode::Jungtiere && links == kUnbekannt;
    m_pGrunddaten->m_nStoredId = id;
    m_pGrunddaten->ShowMembers();
    EnablePages(true, mode != EListMode::Elterntiere && !m_pGrunddaten->m_bByStoredId);
    m_pGrunddaten->LoadAnimal();
    m_pGrunddaten->m_nPageMode = 1;
    OnLoadAnimal();
}

void CEigenschaften::SelectFirstTab()
{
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
    EnablePages(false, false);
    m_pTab->SelectFirstTab();
    if (m_pOverview)
        m_pOverview->Refill();
    m_pGrunddaten->NewAnimal();
    if (m_pOverview && !m_pOverview->Breed().isEmpty()) {
        m_pGrunddaten->m_strRasse = m_pOverview->Breed();
        m_pGrunddaten->ShowMembers();
        m_pGrunddaten->FillColourCombo();
    }
    m_pGrunddaten->m_bByStoredId = false;
    m_pGrunddaten->m_nPageMode = 2;
}

void CEigenschaften::OnLoadAnimal()
{
    m_pGrunddaten->ReadControls();
    const int id = m_pGrunddaten->CurrentAnimalId();
    if (id < 0)
        return;
    m_pAbstammung->m_nTierId = id;
    m_pNotizen->m_nTierId = id;
    if (m_pTab->currentIndex() == 1)
        m_pAbstammung->LoadPedigree();
    if (m_pTab->currentIndex() == 3)
        m_pNotizen->LoadNotes();
}

void CEigenschaften::OnAnimalChanged()
{
    EListMode mode = EListMode::Elterntiere;
    if (m_pOverview) {
        m_pOverview->ShowList(m_pOverview->ListMode(), m_pGrunddaten->m_strRasse);
        mode = m_pOverview->ListMode();
    }
    EnablePages(true, mode != EListMode::Elterntiere && !m_pGrunddaten->m_bByStoredId);
    m_pGrunddaten->LoadAnimal();
    m_pGrunddaten->m_nPageMode = 1;
    OnLoadAnimal();
}

void CEigenschaften::OnAnimalInserted()
{
    if (m_pOverview)
        m_pOverview->ShowList(EListMode::Elterntiere, m_pGrunddaten->m_strRasse);
    m_pTab->SelectFirstTab();
    EnablePages(true, false);
    m_pGrunddaten->LoadAnimal();
    m_pGrunddaten->m_nPageMode = 1;
    OnLoadAnimal();
}

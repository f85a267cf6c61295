/*
 * Builds the main window: a splitter with the animal overview on the left and the screen area
 * CRechts on the right, the menus, a toolbar with painted icons, and the keyboard handling for F6,
 * F10 and Alt-letters. AddCommand registers every menu action in m_actions under its id, and the
 * toolbar reuses those same actions. Which commands are enabled is updated when the overview's
 * rows change and whenever a menu opens. Commands that open the user or backup dialog first let
 * the shown screen save or give up its input through LeaveShownScreen.
 */
#include "app/MainFrame.h"
#include "app/Benutzerverwaltung.h"
#include "app/Datensicherung.h"
#include "kit/FailedRead.h"
#include "app/Screens.h"
#include "kit/Screen.h"
#include "store/BreederStore.h"
#include "db/DbError.h"
#include "controls/Messages.h"
#include "controls/NextField.h"
#include "store/NumText.h"
#include "kit/VidovuzevDoc.h"
#include "register/Eigenschaften.h"
#include "register/ExportTovik.h"
#include "register/Jungtier.h"
#include "register/OverviewPrints.h"
#include "register/VidovuzevUebersicht.h"

#include <QAction>
#include <QCloseEvent>
#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QUrl>

namespace {

// The overview pane's starting width in pixels.
const int kOverviewWidth = 330;

// Toolbar pictures are drawn here in a 32 x 30 grid and scaled to the button size.
void DrawPicture(QPainter& p, int nId)
{
    // The default outline pen; single pictures change the pen or brush where they need to.
    const QColor ink(40, 40, 40);
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (nId) {
    case CMainFrame::ID_STARTBILD: { // framed landscape with sun
        p.setBrush(QColor(120, 180, 235));
        p.drawRect(QRectF(2, 3, 28, 24));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 210, 40));
        p.drawEllipse(QPointF(23, 10), 3.5, 3.5);
        p.setBrush(QColor(60, 140, 60));
        QPainterPath hill;
        hill.moveTo(3, 26);
        hill.lineTo(11, 13);
        hill.lineTo(17, 21);
        hill.lineTo(21, 17);
        hill.lineTo(29, 26);
        hill.closeSubpath();
        p.drawPath(hill);
        break;
    }
    case CMainFrame::ID_TIERLISTE: { // printer with a sheet
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 2, 14, 10));
        p.setBrush(QColor(150, 150, 160));
        p.drawRoundedRect(QRectF(3, 11, 26, 11), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8, 19, 16, 9));
        p.drawLine(QPointF(11, 23), QPointF(21, 23));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 200, 60));
        p.drawEllipse(QPointF(25, 15), 1.5, 1.5);
        break;
    }
    case CMainFrame::ID_EINSTELLUNGEN: { // gear wheel
        p.setBrush(QColor(130, 140, 160));
        QPainterPath gear;
        const QPointF c(16, 15);
        // Eight teeth, 45 degrees apart, are drawn as rectangles in a frame rotated about the
        // centre. save and restore keep the rotations from adding up.
        for (int i = 0; i < 8; ++i) {
            p.save();
            p.translate(c);
            p.rotate(i * 45.0);
            p.drawRect(QRectF(-2.5, -13, 5, 6));
            p.restore();
        }
        // The body is drawn after the teeth and covers their inner ends.
        p.drawEllipse(c, 9, 9);
        p.setBrush(Qt::white);
        p.drawEllipse(c, 3.5, 3.5);
        break;
    }
    case CMainFrame::ID_NOTIZEN: { // note pad with lines and pencil
        p.setBrush(QColor(255, 250, 190));
        p.drawRect(QRectF(5, 3, 20, 25));
        for (int y = 9; y <= 23; y += 5)
            p.drawLine(QPointF(8, y), QPointF(22, y));
        p.setPen(QPen(QColor(200, 120, 20), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(29, 6), QPointF(19, 21));
        break;
    }
    case CMainFrame::ID_ELTERNTIERE:
    case CMainFrame::ID_JUNGTIERE: { // rabbit head(s); the young are two small ones
        // Ears are drawn first, then the head over them, then the eyes in ink; s scales the whole
        // head around the point (x, y).
        auto rabbit = [&](qreal x, qreal y, qreal s) {
            p.setBrush(QColor(175, 135, 95));
            p.drawEllipse(QRectF(x - 4 * s, y - 14 * s, 3.5 * s, 11 * s));
            p.drawEllipse(QRectF(x + 0.5 * s, y - 14 * s, 3.5 * s, 11 * s));
            p.drawEllipse(QPointF(x, y), 6 * s, 5 * s);
            p.setBrush(ink);
            p.drawEllipse(QPointF(x - 2.2 * s, y - 1 * s), 0.9 * s, 0.9 * s);
            p.drawEllipse(QPointF(x + 2.2 * s, y - 1 * s), 0.9 * s, 0.9 * s);
        };
        if (nId == CMainFrame::ID_ELTERNTIERE) {
            rabbit(13, 20, 1.3);
            // A green plus beside the single large head.
            p.setPen(QPen(QColor(0, 130, 0), 3));
            p.drawLine(QPointF(26, 4), QPointF(26, 14));
            p.drawLine(QPointF(21, 9), QPointF(31, 9));
        } else {
            // A thinner pen is used because the two heads are drawn at 0.9 scale.
            p.setPen(QPen(ink, 1.2));
            rabbit(9, 22, 0.9);
            rabbit(23, 22, 0.9);
        }
        break;
    }
    case CMainFrame::ID_ZUECHTER: { // address card with a person
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(2, 5, 28, 20), 2, 2);
        p.setBrush(QColor(70, 110, 190));
        p.drawEllipse(QPointF(10, 12), 3.5, 3.5);
        // drawChord takes its angles in sixteenths of a degree, so 0 to 180 * 16 draws the upper
        // half as shoulders.
        p.drawChord(QRectF(4, 16, 12, 10), 0, 180 * 16);
        p.drawLine(QPointF(18, 11), QPointF(27, 11));
        p.drawLine(QPointF(18, 16), QPointF(27, 16));
        p.drawLine(QPointF(18, 21), QPointF(24, 21));
        break;
    }
    case CMainFrame::ID_GEWICHTSLISTE: { // weight with a handle
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(16, 7), 4, 4);
        p.setBrush(QColor(90, 90, 100));
        QPainterPath weight;
        weight.moveTo(9, 11);
        weight.lineTo(23, 11);
        weight.lineTo(28, 27);
        weight.lineTo(4, 27);
        weight.closeSubpath();
        p.drawPath(weight);
        p.setPen(QPen(Qt::white, 2));
        // The text uses the 11-pixel bold font set in ToolIcon, measured in grid units, so it
        // scales with the picture.
        p.drawText(QRectF(4, 13, 24, 14), Qt::AlignCenter, QStringLiteral("kg"));
        break;
    }
    case CMainFrame::ID_IMPFLISTE: { // syringe
        p.save();
        p.translate(16, 15);
        // The syringe is drawn level and then turned by -45 degrees about the grid centre.
        p.rotate(-45);
        p.setBrush(QColor(210, 235, 250));
        p.drawRect(QRectF(-8, -4, 16, 8));
        p.setBrush(QColor(220, 60, 60));
        p.drawRect(QRectF(-8, -4, 7, 8));
        p.drawLine(QPointF(8, 0), QPointF(15, 0));
        p.drawLine(QPointF(-8, 0), QPointF(-13, 0));
        p.drawLine(QPointF(-13, -4), QPointF(-13, 4));
        p.restore();
        break;
    }
    // An id without a picture leaves the pixmap transparent.
    default:
        break;
    }
}

QIcon ToolIcon(int nId)
{
    QIcon icon;
    // Two sizes, 16 x 15 and 32 x 30, let QIcon choose the sharper pixmap on high-density screens.
    for (int scale : {1, 2}) {
        QPixmap pixmap(16 * scale, 15 * scale);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // This maps the 32 x 30 grid onto the pixmap: the factor is 0.5 on both axes at scale 1
        // and 1.0 at scale 2.
        p.scale(16.0 * scale / 32.0, 15.0 * scale / 30.0);
        QFont font = p.font();
        font.setPixelSize(11);
        font.setBold(true);
        p.setFont(font);
        DrawPicture(p, nId);
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

// m_mnemonics gets two callbacks: the first tells whether a key opens a top-level menu, and the
// second opens that menu and reports the key as handled in every case.
CMainFrame::CMainFrame(CVidovuzevDoc* pDoc, QWidget* parent, CRechts::ViewFactory factory)
    : QMainWindow(parent)
    , m_pDoc(pDoc)
    , m_mnemonics([this](const QKeySequence& key) { return MenuOfMnemonic(key) != nullptr; },
                  [this](const QKeySequence& key) {
                      // The key press opens the menu instead of typing the letter.
                      if (QAction* pMenu = MenuOfMnemonic(key))
                          menuBar()->setActiveAction(pMenu);
                      return true;
                  })
{
    setWindowTitle(QStringLiteral("Vidovuzev"));

    m_pSplitter = new QSplitter(Qt::Horizontal, this);
    m_pOverview = new CVidovuzevUebersicht(pDoc);
    // The overview is passed on to CRechts; the splitter takes over the parent below.
    m_pRechts = new CRechts(pDoc, m_pOverview, nullptr, std::move(factory));
    // Registers this window as what Navigation() returns; the destructor undoes it only while it
    // is still this window.
    SetNavigation(this);
    m_pSplitter->addWidget(m_pOverview);
    m_pSplitter->addWidget(m_pRechts);
    // Neither pane can be collapsed, and only the right pane takes extra width.
    m_pSplitter->setChildrenCollapsible(false);
    m_pSplitter->setStretchFactor(0, 0);
    m_pSplitter->setStretchFactor(1, 1);
    // 330 pixels, or the overview's minimum width when its fields need more.
    m_pSplitter->setSizes({kOverviewWidth, 1});
    setCentralWidget(m_pSplitter);

    CreateMenus();
    CreateToolBar();
    // The lock-key indicators are left out: Qt cannot read the lock keys' state.
    statusBar()->showMessage(QStringLiteral("Bereit"));

    // F6 and Shift+F6 move between the two panes.
    auto* pNextPane = new QAction(this);
    // Both keys run the same action, which moves the focus to the other of the two panes.
    pNextPane->setShortcuts({QKeySequence(Qt::Key_F6), QKeySequence(Qt::SHIFT | Qt::Key_F6)});
    connect(pNextPane, &QAction::triggered, this, &CMainFrame::OnNextPane);
    // The actions belong to the window, so their shortcuts work without any menu entry.
    addAction(pNextPane);
    auto* pMenuKey = new QAction(this);
    pMenuKey->setShortcut(QKeySequence(Qt::Key_F10));
    connect(pMenuKey, &QAction::triggered, this, &CMainFrame::OnMenuKey);
    addAction(pMenuKey);

    // The overview is filled before UpdateCommands, which reads its rows and selection.
    m_pOverview->RefreshView();
    m_pOverview->setFocus();

    // The toolbar follows what the overview lists; the menus check their rules when opened.
    connect(m_pOverview, &COverview::RowsChanged, this, &CMainFrame::UpdateToolBarCommands);
    UpdateCommands();
}

CMainFrame::~CMainFrame()
{
    if (&Navigation() == this)
        SetNavigation(nullptr);
}

QAction* CMainFrame::AddCommand(QMenu* pMenu, int nId, const QString& text, const QString& strPrompt)
{
    auto* pAction = pMenu->addAction(text);
    // The id is stored in the action and used as its key in m_actions, which UpdateCommands and
    // CreateToolBar look up.
    pAction->setData(nId);
    if (!strPrompt.isEmpty()) {
        pAction->setStatusTip(strPrompt);
        pAction->setToolTip(strPrompt);
    }
    m_actions.insert(nId, pAction);
    return pAction;
}

void CMainFrame::AddViewCommand(QMenu* pMenu, int nId, const QString& text, EScreen screen, const QString& strPrompt)
{
    QAction* pAction = AddCommand(pMenu, nId, text, strPrompt);
    // The screen is captured by value; focus moves into the form only when ShowView reports that
    // it is shown.
    connect(pAction, &QAction::triggered, this, [this, screen] {
        // A form opened by a command is typed into at once.
        if (m_pRechts->ShowView(screen))
            FocusFirstField(m_pRechts->View(screen));
    });
}

void CMainFrame::CreateMenus()
{
    QMenuBar* pBar = menuBar();

    QMenu* pMenu = pBar->addMenu(QStringLiteral("&Programm"));
    AddViewCommand(pMenu, ID_STARTBILD, QStringLiteral("Startbild"), EScreen::Startbild, QStringLiteral("Startbild"));
    AddViewCommand(pMenu, ID_EINSTELLUNGEN, QStringLiteral("Einstellungen"), EScreen::Einstellungen, QStringLiteral("Einstellungen"));
    connect(AddCommand(pMenu, ID_DATENSICHERUNG, QStringLiteral("&Datensicherung")), &QAction::triggered,
            this, &CMainFrame::OnDatensicherung);
    AddViewCommand(pMenu, ID_NOTIZEN, QStringLiteral("&Notizen"), EScreen::Notizen, QStringLiteral("Notizen"));
    pMenu->addSeparator();
    connect(AddCommand(pMenu, ID_BENUTZER, QStringLiteral("Benutzerverwaltung")), &QAction::triggered,
            this, [this] { Login(false); });
    connect(AddCommand(pMenu, ID_APP_EXIT, QStringLiteral("&Beenden"), QStringLiteral("Beendet das Programm")),
            &QAction::triggered, this, &QWidget::close);

    pMenu = pBar->addMenu(QStringLiteral("&Tier-Erfassung"));
    connect(AddCommand(pMenu, ID_ELTERNTIERE, QStringLiteral("&Elterntiere erfassen"), QStringLiteral("Elterntier Erfassen")),
            &QAction::triggered, this, &CMainFrame::OnNewParentAnimal);
    AddViewCommand(pMenu, ID_JUNGTIERE, QStringLiteral("&Jungtiere erfassen"), EScreen::Jungtiere, QStringLiteral("Jungtiere Erfassen"));
    connect(AddCommand(pMenu, ID_IMPORT, QStringLiteral("&Import")), &QAction::triggered, this, &CMainFrame::OnImport);
    connect(AddCommand(pMenu, ID_EXPORT, QStringLiteral("&Export")), &QAction::triggered, this, &CMainFrame::OnExport);

    pMenu = pBar->addMenu(QStringLiteral("Züchter-&Adressen"));
    AddViewCommand(pMenu, ID_ZUECHTER, QStringLiteral("&Erfassen / Anzeigen"), EScreen::Zuechter, QStringLiteral("Züchter-Adressen"));
    connect(AddCommand(pMenu, ID_ZUECHTERLISTE, QStringLiteral("&Liste Drucken")), &QAction::triggered, this,
            [this] { COverviewPrints(m_pDoc, m_pOverview).PrintBreederList(); });

    pMenu = pBar->addMenu(QStringLiteral("&Listen"));
    AddViewCommand(pMenu, ID_IMPFLISTE, QStringLiteral("&Impfliste"), EScreen::Impfliste, QStringLiteral("Impfliste"));
    AddViewCommand(pMenu, ID_GEWICHTSLISTE, QStringLiteral("&Gewichtsliste"), EScreen::Gewichtsliste, QStringLiteral("Gewichtsliste"));
    AddViewCommand(pMenu, ID_DECKLISTE, QStringLiteral("&Deckliste"), EScreen::Deckliste);
    AddViewCommand(pMenu, ID_EINAUSGABEN, QStringLiteral("Einnahmen / Ausgaben"), EScreen::EinAusgaben);

    pMenu = pBar->addMenu(QStringLiteral("&Formulardruck"));
    connect(AddCommand(pMenu, ID_TIERLISTE, QStringLiteral("angezeigte Vidovuzevliste"),
                       QStringLiteral("angezeige Vidovuzevliste drucken")),
            &QAction::triggered, this, [this] { COverviewPrints(m_pDoc, m_pOverview).PrintAnimalList(); });
    connect(AddCommand(pMenu, ID_ABSTAMMUNGSNACHWEIS, QStringLiteral("Abstammungsnachweis")), &QAction::triggered,
            this, [this] { COverviewPrints(m_pDoc, m_pOverview).ShowPedigreeCertificate(); });
    AddViewCommand(pMenu, ID_ANMELDEBOGEN, QStringLiteral("Anmeldebogen"), EScreen::Anmeldebogen);
    AddViewCommand(pMenu, ID_BEWERTUNGSLISTE, QStringLiteral("Bewertungsliste"), EScreen::Bewertungsliste);
    connect(AddCommand(pMenu, ID_VERKAUFSLISTE, QStringLiteral("Jungtier-Verkaufsliste")), &QAction::triggered, this,
            [this] { COverviewPrints(m_pDoc, m_pOverview).PrintSalesList(); });
    connect(AddCommand(pMenu, ID_NOTIZENLISTE, QStringLiteral("Vidovuzev-Notizenliste")), &QAction::triggered, this,
            [this] { COverviewPrints(m_pDoc, m_pOverview).PrintNotesList(); });
    AddViewCommand(pMenu, ID_KOERSCHEIN, QStringLiteral("Körschein"), EScreen::Koerschein);
    AddViewCommand(pMenu, ID_IMPFZEUGNIS, QStringLiteral("Impfzeugnis"), EScreen::Impfzeugnis);
    AddViewCommand(pMenu, ID_STALLKARTE, QStringLiteral("Stallkarte"), EScreen::Stallkarte);
    AddViewCommand(pMenu, ID_SCHECKEN, QStringLiteral("Tieranmeldung für Schecken"), EScreen::Schecken);
    AddViewCommand(pMenu, ID_ZUCHTMELDUNG, QStringLiteral("Zuchtmeldung"), EScreen::Zuchtmeldung);
    AddViewCommand(pMenu, ID_ABGABEBELEG, QStringLiteral("Abgabebeleg"), EScreen::Abgabebeleg);

    pMenu = pBar->addMenu(QStringLiteral("Verwandtschaft"));
    AddViewCommand(pMenu, ID_VERGLEICH, QStringLiteral("Vergleich"), EScreen::Vergleich);
    AddViewCommand(pMenu, ID_NACHKOMMEN, QStringLiteral("Nachkommen-Suche"), EScreen::Nachkommen);

    pMenu = pBar->addMenu(QStringLiteral("&Hilfe"));
    connect(AddCommand(pMenu, ID_DOKUMENTATION, QStringLiteral("Dokumentation")), &QAction::triggered,
            this, &CMainFrame::OnDocumentation);
    pMenu->addSeparator();
    connect(AddCommand(pMenu, ID_APP_ABOUT, QStringLiteral("&Info über Vidovuzev..."),
                       QStringLiteral("Zeigt Informationen über das Programm und seine Version an")),
            &QAction::triggered, this, &CMainFrame::AboutRequested);

    // findChildren searches recursively, so every menu refreshes the enabled states just before it
    // opens.
    for (QMenu* pEach : pBar->findChildren<QMenu*>())
        connect(pEach, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommands);
}

void CMainFrame::CreateToolBar()
{
    m_pToolBar = addToolBar(QStringLiteral("Symbolleiste"));
    m_pToolBar->setObjectName(QStringLiteral("toolbar"));
    m_pToolBar->setIconSize(QSize(16, 15));
    // 0 marks a separator. Every other id must already be in m_actions, which CreateMenus fills
    // before this runs.
    const int buttons[] = {ID_STARTBILD, 0, ID_TIERLISTE, 0, ID_EINSTELLUNGEN, ID_NOTIZEN, 0,
                           ID_ELTERNTIERE, ID_JUNGTIERE, ID_ZUECHTER, 0, ID_GEWICHTSLISTE, ID_IMPFLISTE};
    for (int nId : buttons) {
        if (nId == 0) {
            m_pToolBar->addSeparator();
            continue;
        }
        QAction* pAction = m_actions.value(nId);
        // The toolbar button is the same action as the menu entry, so both share one enabled
        // state.
        pAction->setIcon(ToolIcon(nId));
        // The menu shows text only; the picture belongs to the button.
        pAction->setIconVisibleInMenu(false);
        m_pToolBar->addAction(pAction);
    }
}

void CMainFrame::UpdateToolBarCommands()
{
    // Only the animal-list print follows the overview's rows; this runs on every RowsChanged.
    m_actions.value(ID_TIERLISTE)->setEnabled(m_pOverview->HasRows());
}

void CMainFrame::UpdateCommands()
{
    UpdateToolBarCommands();
    // The count stays 0 if the read fails, so the breeder-list print is then disabled.
    int nAdressen = 0;
    // No breeder list to print from an unreadable address book.
    TryRead(this, [&] {
        nAdressen = CBreederStore(m_pDoc->m_db).Count();
    });
    m_actions.value(ID_ZUECHTERLISTE)->setEnabled(nAdressen > 0);
    m_actions.value(ID_NOTIZENLISTE)->setEnabled(m_pOverview->HasRows());
    m_actions.value(ID_VERKAUFSLISTE)->setEnabled(m_pOverview->CanPrintSalesList());
    m_actions.value(ID_ABSTAMMUNGSNACHWEIS)->setEnabled(m_pOverview->IsAnimalSelected());
}

bool CMainFrame::LeaveShownScreen()
{
    // Typed input is saved or given up before its database is closed or replaced.
    CScreen* pShown = m_pRechts->CurrentScreen();
    // With no screen shown, there is no input to save or give up, and leaving is allowed.
    return !pShown || pShown->ConfirmLeave();
}

void CMainFrame::Login(bool bAtStart)
{
    if (!LeaveShownScreen())
        return;
    CBenutzerverwaltung dlg(this, m_pDoc);
    dlg.m_nMode = bAtStart ? 1 : 0;
    // When SkipsAtStart holds, that is start mode with exactly one path listed, the dialog is not
    // shown and nothing is refreshed.
    if (dlg.SkipsAtStart())
        return;
    if (Messages().Exec(dlg) != QDialog::Accepted)
        return;
    // After a user is chosen, the start screen and a refilled overview replace anything shown from
    // the previous database.
    m_pRechts->ShowView(EScreen::Startbild);
    m_pOverview->Refill();
}

void CMainFrame::OnDatensicherung()
{
    if (!LeaveShownScreen())
        return;
    CDatensicherung dlg(this, m_pDoc);
    // The dialog's result is not checked; the overview is refilled after any close, because
    // compaction reopens the database.
    Messages().Exec(dlg);
    // The screen on show may hold data of the state that the backup replaced.
    if (dlg.Restored())
        m_pRechts->ShowView(EScreen::Startbild);
    m_pOverview->Refill();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // Every screen that exists is asked, not only the shown one; screens not yet created return
    // null and are skipped. The first refusal cancels the close.
    for (const CScreenInfo& info : Screens()) {
        CScreen* pView = m_pRechts->View(info.screen);
        if (pView && !pView->ConfirmLeave()) {
            event->ignore();
            return;
        }
    }
    QMainWindow::closeEvent(event);
}

void CMainFrame::OnNewParentAnimal()
{
    if (!m_pRechts->ShowView(EScreen::Eigenschaften))
        return;
    // qobject_cast returns null if the view is not a CEigenschaften, and then nothing more
    // happens.
    if (auto* pSheet = qobject_cast<CEigenschaften*>(m_pRechts->View(EScreen::Eigenschaften)))
        pSheet->NewParentAnimal();
}

void CMainFrame::OnImport()
{
    StartImport();
}

void CMainFrame::OnExport()
{
    StartExport();
}

void CMainFrame::ShowScreen(EScreen screen)
{
    m_pRechts->ShowView(screen);
}

void CMainFrame::ShowAnimal(const CAnimalPick& pick)
{
    m_pRechts->ShowAnimal(pick);
}

void CMainFrame::EnterLitter(const QString& rasse, const QString& vater, const QString& mutter,
                             const QString& wurfdatum)
{
    // The litter entry takes the breed while the overview still lists its parent animals;
    // a breed without young animals yet would be gone from the young-animal list.
    if (!m_pRechts->ShowView(EScreen::Jungtiere))
        return;
    {
        // The litter entry has just refreshed itself; a refresh now would take the
        // young-animal list's breed and lose the preset.
        const QSignalBlocker blocker(m_pOverview);
        // With the overview's signals blocked, switching its list does not start the refresh
        // described above.
        m_pOverview->ShowList(EListMode::Jungtiere, rasse);
    }
    if (auto* pJungtier = qobject_cast<CJungtier*>(m_pRechts->View(EScreen::Jungtiere)))
        pJungtier->SelectParents(vater, mutter, wurfdatum);
}

void CMainFrame::StartImport()
{
    if (!m_pRechts->ShowView(EScreen::ExportImport))
        return;
    if (auto* pExport = qobject_cast<CExportTovik*>(m_pRechts->View(EScreen::ExportImport))) {
        // The import mode is set before the file is opened, so the screen handles the file as an
        // import.
        pExport->m_bImportMode = true;
        pExport->OpenImportFile();
    }
}

void CMainFrame::StartExport()
{
    if (!m_pRechts->ShowView(EScreen::ExportImport))
        return;
    if (auto* pExport = qobject_cast<CExportTovik*>(m_pRechts->View(EScreen::ExportImport)))
        pExport->StartExport();
}

void CMainFrame::OnDocumentation()
{
    // The file name is appended directly, so m_strProgDir must end with a separator.
    const QString path = m_pDoc->m_strProgDir + QStringLiteral("Tovik5-Doku.html");
    if (!QFileInfo(path).isFile()) {
        Messages().Error(this, QStringLiteral("Die Dokumentation \"%1\" wurde nicht gefunden.").arg(path));
        return;
    }
    // openUrl returns false when no program on the system opens the file.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        Messages().Error(this, QStringLiteral("Die Dokumentation \"%1\" konnte nicht geöffnet werden.").arg(path));
}

void CMainFrame::OnMenuKey()
{
    // Qt's menu bar has no public way into its keyboard mode; it enters it on an Alt
    // pressed and released alone, so F10 plays that to the focused control. The
    // override starts ignored, as from the keyboard, so it reaches the window.
    QWidget* pFocus = QApplication::focusWidget();
    // With no focused widget, the events go to the window itself.
    QObject* pTarget = pFocus ? static_cast<QObject*>(pFocus) : this;
    QKeyEvent altOverride(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
    altOverride.ignore();
    QCoreApplication::sendEvent(pTarget, &altOverride);
    QKeyEvent altPressed(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(pTarget, &altPressed);
    // The release carries no modifier, just as a real Alt release does.
    QKeyEvent altReleased(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(pTarget, &altReleased);
}

void CMainFrame::OnNextPane()
{
    QWidget* pFocus = QApplication::focusWidget();
    // From the overview, the focus goes to the shown screen; from anywhere else, it goes to the
    // overview.
    const bool bInOverview = pFocus && (pFocus == m_pOverview || m_pOverview->isAncestorOf(pFocus));
    QWidget* pPane = bInOverview ? static_cast<QWidget*>(m_pRechts->CurrentScreen()) : m_pOverview;

    // Back to the control that last had the focus in that pane, else its first field.
    QWidget* pTarget = pPane->focusWidget();
    // The pane's last focused control is used only while it is visible and still inside the pane.
    if (!pTarget || !pTarget->isVisible() || !pPane->isAncestorOf(pTarget)) {
        pTarget = pPane;
        // The walk stops on leaving the pane or on coming back to it and takes the first visible,
        // enabled control that Tab can reach. If there is none, the pane itself gets the focus.
        for (QWidget* pNext = pPane->nextInFocusChain(); pNext && pNext != pPane; pNext = pNext->nextInFocusChain()) {
            if (!pPane->isAncestorOf(pNext))
                break;
            if (pNext->isVisible() && pNext->isEnabled() && (pNext->focusPolicy() & Qt::TabFocus)) {
                pTarget = pNext;
                break;
            }
        }
    }
    GiveFocus(pTarget, Qt::OtherFocusReason);
}

QAction* CMainFrame::MenuOfMnemonic(const QKeySequence& pressed) const
{
    for (QAction* pMenu : menuBar()->actions()) {
        // Only menus with a visible, enabled action count, and the first match in menu-bar order
        // wins: Alt+T gives "&Tier-Erfassung". A title without "&", such as "Verwandtschaft", has
        // no mnemonic and never matches.
        if (pMenu->isVisible() && pMenu->isEnabled() && QKeySequence::mnemonic(pMenu->text()) == pressed)
            return pMenu;
    }
    return nullptr;
}

bool CMainFrame::event(QEvent* event)
{
    // An Alt-letter that the focused screen did not claim belongs to the menu bar. Left
    // to the shortcuts, a button of the shown screen with the same letter would take
    // every other press even while the focus is in the overview.
    QWidget* pFocus = QApplication::focusWidget();
    // The event goes to m_mnemonics together with the focused widget, and processing stops here if
    // it claims the event. When the frame itself has the focus, this step is skipped.
    if (pFocus != this && m_mnemonics.Claim(event, pFocus))
        return true;
    // With no prompt of its own the message pane goes back to "Bereit".
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        // An empty tip, sent when the pointer leaves an entry that has a prompt, puts "Bereit"
        // back.
        statusBar()->showMessage(tip.isEmpty() ? QStringLiteral("Bereit") : tip);
        return true;
    }
    // All other events go through QMainWindow's normal handling.
    return QMainWindow::event(event);
}

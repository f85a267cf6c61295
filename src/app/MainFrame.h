#pragma once

#include "app/Rechts.h"
#include "controls/MnemonicClaim.h"
#include "kit/Navigation.h"

#include <QHash>
#include <QMainWindow>

class CVidovuzevDoc;
class CVidovuzevUebersicht;
class QAction;
class QKeySequence;
class QMenu;
class QSplitter;
class QToolBar;

// The main window: menu, toolbar, status bar and the splitter with the overview on
// the left and the right pane. Carries the command table; its title is always "Vidovuzev".
// It answers the screens' requests for one another.
class CMainFrame : public QMainWindow, public CNavigation
{
    Q_OBJECT

public:
    // Command ids of the menu and toolbar.
    enum Command {
        ID_STARTBILD = 32800,
        ID_EINSTELLUNGEN = 32771,
        ID_DATENSICHERUNG = 32773,
        ID_NOTIZEN = 32774,
        ID_BENUTZER = 32831,
        ID_APP_EXIT = 57665,
        ID_ELTERNTIERE = 32792,
        ID_JUNGTIERE = 32793,
        ID_IMPORT = 32827,
        ID_EXPORT = 32828,
        ID_ZUECHTER = 32777,
        ID_ZUECHTERLISTE = 32778,
        ID_IMPFLISTE = 32779,
        ID_GEWICHTSLISTE = 32780,
        ID_DECKLISTE = 32781,
        ID_EINAUSGABEN = 32829,
        ID_TIERLISTE = 32799,
        ID_ABSTAMMUNGSNACHWEIS = 32785,
        ID_ANMELDEBOGEN = 32782,
        ID_BEWERTUNGSLISTE = 32826,
        ID_VERKAUFSLISTE = 32836,
        ID_NOTIZENLISTE = 32837,
        ID_KOERSCHEIN = 32830,
        ID_IMPFZEUGNIS = 32786,
        ID_STALLKARTE = 32787,
        ID_SCHECKEN = 32814,
        ID_ZUCHTMELDUNG = 32783,
        ID_ABGABEBELEG = 32839,
        ID_VERGLEICH = 32833,
        ID_NACHKOMMEN = 32834,
        ID_DOKUMENTATION = 32838,
        ID_APP_ABOUT = 57664,
    };

    // factory makes the right pane's screens; the default makes the program's own.
    explicit CMainFrame(CVidovuzevDoc* pDoc, QWidget* parent = nullptr,
                        CRechts::ViewFactory factory = CRechts::ViewFactory());
    ~CMainFrame() override;

    // Lets the user choose among the users' databases; bAtStart when called at start-up.
    void Login(bool bAtStart);

    CVidovuzevUebersicht* Overview() const { return m_pOverview; }
    CRechts* Rechts() const { return m_pRechts; }
    QSplitter* Splitter() const { return m_pSplitter; }
    QToolBar* ToolBar() const { return m_pToolBar; }
    // The menu entry (and toolbar button) of command nId, nullptr for an unknown id.
    QAction* CommandAction(int nId) const { return m_actions.value(nId); }

    // Requests of the screens.
    void ShowScreen(EScreen screen) override;
    void ShowAnimal(const CAnimalPick& pick) override;
    void EnterLitter(const QString& rasse, const QString& vater, const QString& mutter,
                     const QString& wurfdatum) override;
    void StartImport() override;
    void StartExport() override;

signals:
    void AboutRequested();

public slots:
    // Applies the enabling rules to every command; runs each time a menu opens.
    void UpdateCommands();
    // F6 and Shift+F6: the focus goes to the other pane.
    void OnNextPane();
    // F10: the menu bar takes the keyboard, as after Alt pressed and released alone.
    void OnMenuKey();

    void OnNewParentAnimal();
    void OnImport();
    void OnExport();
    void OnDocumentation();
    void OnDatensicherung();

protected:
    // Every screen with unsaved input is asked; Abbrechen keeps the program open.
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    QAction* AddCommand(QMenu* pMenu, int nId, const QString& text, const QString& strPrompt = QString());
    void AddViewCommand(QMenu* pMenu, int nId, const QString& text, EScreen screen, const QString& strPrompt = QString());
    void CreateMenus();
    // The shown screen's unsaved input is saved or discarded; false when the user stays.
    bool LeaveShownScreen();
    void CreateToolBar();
    // The rules the toolbar shows without a menu being opened.
    void UpdateToolBarCommands();
    // The visible, enabled menu whose Alt-letter is pressed; nullptr when none.
    QAction* MenuOfMnemonic(const QKeySequence& pressed) const;

    CVidovuzevDoc* m_pDoc;
    QSplitter* m_pSplitter = nullptr;
    CVidovuzevUebersicht* m_pOverview = nullptr;
    CRechts* m_pRechts = nullptr;
    QToolBar* m_pToolBar = nullptr;
    QHash<int, QAction*> m_actions;
    // Alt-letters of the menus, taken from the shortcuts so that no button of the shown
    // screen shares them by turns.
    CMnemonicClaim m_mnemonics;
};

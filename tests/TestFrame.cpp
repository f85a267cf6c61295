/*
 * Checks the main window and how it works with its right-pane screens. Covered are the screen
 * registry and switching, the question about unsaved input on leaving or closing, Enter, Escape,
 * Alt letters, F6 and F10, lists taking the focus, menu enabling rules, and the documentation and
 * print commands and date fields. init gives every test a fresh database and a CTestMessages
 * object, which records each message text in shown and answers questions from the queued answers,
 * so tests check both what was asked and what happened. Tests that pass MakeCountingView to
 * CMainFrame get CCountingView screens in the right pane, whose refresh counts and fields Counting
 * reads. AddHerd writes a small herd, and Dump takes the state of all tables, so two dumps show
 * whether anything was written.
 */
#include "ReportTestUi.h"
#include "TestSupport.h"
#include "app/Einstellungen.h"
#include "app/MainFrame.h"
#include "app/Rechts.h"
#include "app/Startbild.h"
#include "app/Zuechter.h"
#include "kit/AnimalCollector.h"
#include "kit/AnimalPick.h"
#include "kit/Screen.h"
#include "kit/VidovuzevDoc.h"
#include "controls/QuickList.h"
#include "controls/XDialog.h"
#include "controls/XFormView.h"
#include "controls/XTabCtrl.h"
#include "register/AbstNachweis.h"
#include "register/Abstammung.h"
#include "register/Angora.h"
#include "register/Bewertung.h"
#include "register/Eigenschaften.h"
#include "register/Grunddaten.h"
#include "register/Herdbuch.h"
#include "register/Jungtier.h"
#include "register/VidovuzevUebersicht.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <tuple>

namespace {

// A screen that counts its refreshes and has two fields, so switching and Enter can be watched.
class CCountingView : public CScreen
{
public:
    // Two line edits stacked in a layout; the layout makes them children of the screen.
    CCountingView(CVidovuzevDoc* pDoc, QWidget* parent) : CScreen(pDoc, parent)
    {
        auto* pLayout = new QVBoxLayout(this);
        m_pFirst = new QLineEdit;
        m_pSecond = new QLineEdit;
        pLayout->addWidget(m_pFirst);
        pLayout->addWidget(m_pSecond);
    }
    // The base refresh runs first; the count rises only after it.
    void RefreshView() override
    {
        CScreen::RefreshView();
        ++m_nRefreshed;
    }

    // Number of RefreshView calls since construction; SwitchSequences compares it per screen.
    int m_nRefreshed = 0;
    QLineEdit* m_pFirst;
    QLineEdit* m_pSecond;
};

// Matches the factory signature CMainFrame takes. The screen info is ignored, so every screen the
// factory makes is a CCountingView.
CScreen* MakeCountingView(const CScreenInfo&, CVidovuzevDoc* pDoc, QWidget* parent)
{
    return new CCountingView(pDoc, parent);
}

// The question about unsaved input; tests compare shown messages against it.
const QString kLeaveQuestion = QString::fromUtf8("Die Änderungen wurden nicht gespeichert. Jetzt speichern?");

// Every row of every table, to tell that nothing was written.
QString Dump(CVidovuzevDoc& doc)
{
    // Table names come from sqlite_master in name order. The result holds one list per column, so
    // value(0) is the names column.
    QStringList tables;
    if (doc.QueryTable(doc.m_db, QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name")))
        tables = doc.m_pResult.value(0);
    QString dump;
    for (const QString& table : tables) {
        dump += table + QLatin1Char(':');
        // Each table's columns are appended one after another, values joined by '|', so any
        // changed value changes the dump.
        if (doc.QueryTable(doc.m_db, QStringLiteral("SELECT * FROM \"%1\"").arg(table))) {
            for (const QStringList& column : doc.m_pResult)
                dump += column.join(QLatin1Char('|')) + QLatin1Char(';');
        }
    }
    return dump;
}

// Focuses the overview row of the animal with this left ear, as a click does.
void PickAnimal(CMainFrame& frame, const QString& links)
{
    // Column 2 of an overview row holds the left ear that is compared here.
    const QVector<UEBERSICHTZEILE>& rows = frame.Overview()->Rows();
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].cols[2] == links) {
            frame.Overview()->List()->SetFocusedItem(i);
            return;
        }
    }
    // QFAIL inside this helper only returns from the helper; the test is marked failed but keeps
    // running.
    QFAIL(qPrintable(QStringLiteral("no row ") + links));
}

// The text a one-line or multi-line field holds.
QString TextOf(const QWidget* pField)
{
    // A null pointer or a widget of another class gives "no field", which matches no expected
    // text.
    if (const auto* pEdit = qobject_cast<const QLineEdit*>(pField))
        return pEdit->text();
    if (const auto* pText = qobject_cast<const QPlainTextEdit*>(pField))
        return pText->toPlainText();
    return QStringLiteral("no field");
}

// Records what the documentation command asks the desktop to open.
class CUrlRecorder : public QObject
{
    Q_OBJECT
public slots:
    // Called by name through QDesktopServices::setUrlHandler, so it must remain a slot called
    // "Open".
    void Open(const QUrl& url) { opened << url; }

public:
    QList<QUrl> opened;
};

} // namespace

class TestFrame : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void StartsWithStartScreen();
    void ScreenCommands_data();
    void ScreenCommands();
    void ClosingAsksForUnsavedInput();
    void ShownAgainAsLoaded_data();
    void ShownAgainAsLoaded();
    void TypedEvaluationStaysWithItsAnimal_data();
    void TypedEvaluationStaysWithItsAnimal();
    void FormCommandsFocusTheForm_data();
    void FormCommandsFocusTheForm();
    void SwitchSequences_data();
    void SwitchSequences();
    void HandOverToLitterEntry();
    void EnterMovesThroughFormFields();
    void EnterAndEscapeInDialog();
    void ScreenMnemonicsWinOverMenu();
    void F6MovesBetweenPanes();
    void F10ActivatesMenuBar_data();
    void F10ActivatesMenuBar();
    void ListFocusLoadsNoRow_data();
    void ListFocusLoadsNoRow();
    void EnablingRules_data();
    void EnablingRules();
    void Documentation();
    void PrintCommands_data();
    void PrintCommands();
    void ImpossibleDateRefused_data();
    void ImpossibleDateRefused();
    void LeavingAfterTyping_data();
    void LeavingAfterTyping();

private:
    // Two Rex parents (the buck 3012 "grau" with a line colour and an ancestor as father, the
    // doe 3013 "blau"), an Alaska parent, notes and remarks stored with "\r\n".
    void AddHerd();
    // The static_cast is valid only for a frame created with MakeCountingView.
    CCountingView* Counting(CMainFrame& frame, int n) { return static_cast<CCountingView*>(frame.Rechts()->View(EScreen(n))); }

    std::unique_ptr<CTestDb> m_pDb;
    std::unique_ptr<CTestMessages> m_pMessages;
};

void TestFrame::init()
{
    m_pDb = std::make_unique<CTestDb>();
    // The test database directory must exist; the documentation and print tests write files into
    // it.
    QVERIFY(m_pDb->Dir().IsValid());
    m_pMessages = std::make_unique<CTestMessages>();
}

void TestFrame::cleanup()
{
    m_pMessages.reset();
    m_pDb.reset();
}

void TestFrame::StartsWithStartScreen()
{
    CMainFrame frame(&m_pDb->Doc());
    frame.resize(1200, 800);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));

    QCOMPARE(frame.windowTitle(), QStringLiteral("Vidovuzev"));
    QCOMPARE(frame.statusBar()->currentMessage(), QStringLiteral("Bereit"));
    // Seven menus; a menu or toolbar entry added or removed fails this count.
    QCOMPARE(frame.menuBar()->actions().size(), 7);
    QCOMPARE(frame.ToolBar()->actions().size(), 13); // nine buttons, four gaps

    // Overview on the left, 330 pixels wide, the start screen on the right.
    QCOMPARE(frame.Splitter()->widget(0), static_cast<QWidget*>(frame.Overview()));
    QCOMPARE(frame.Splitter()->widget(1), static_cast<QWidget*>(frame.Rechts()));
    // The overview is 330 pixels wide unless its minimum size hint needs more.
    QCOMPARE(frame.Splitter()->sizes().value(0), qMax(330, frame.Overview()->minimumSizeHint().width()));
    // The extra width of a larger window goes to the right pane.
    frame.resize(1400, 800);
    QCOMPARE(frame.Splitter()->sizes().value(0), qMax(330, frame.Overview()->minimumSizeHint().width()));
    // Screen 9 is the start screen, shown first; the views are numbered 1 to 21.
    QCOMPARE(int(frame.Rechts()->CurrentView()), 9);
    QVERIFY(dynamic_cast<CStartbild*>(frame.Rechts()->View(EScreen(9))));
    // Exactly one screen is visible at a time.
    for (int n = 1; n <= 21; ++n)
        QCOMPARE(frame.Rechts()->View(EScreen(n))->isVisible(), n == 9);
    // Numbers outside 1 to 21 have no view.
    QCOMPARE(frame.Rechts()->View(EScreen(0)), nullptr);
    QCOMPARE(frame.Rechts()->View(EScreen(22)), nullptr);
    // The registry holds each of the 21 screens once, the start screen first.
    QList<int> registered;
    // Screens() lists every screen once; sorted, the list must read 1 to 21 with none missing or
    // repeated.
    for (const CScreenInfo& info : Screens())
        registered << int(info.screen);
    QCOMPARE(registered.first(), 9);
    std::sort(registered.begin(), registered.end());
    QList<int> expected;
    for (int n = 1; n <= 21; ++n)
        expected << n;
    QCOMPARE(registered, expected);

    // A prompt replaces "Bereit" only while there is one.
    QStatusTipEvent tip(QStringLiteral("Impfliste"));
    QApplication::sendEvent(&frame, &tip);
    QCOMPARE(frame.statusBar()->currentMessage(), QStringLiteral("Impfliste"));
    // An empty prompt gives "Bereit" back to the status bar.
    QStatusTipEvent none{QString()};
    QApplication::sendEvent(&frame, &none);
    QCOMPARE(frame.statusBar()->currentMessage(), QStringLiteral("Bereit"));

    // Switching screens leaves the window title unchanged.
    frame.CommandAction(CMainFrame::ID_EINSTELLUNGEN)->trigger();
    QCOMPARE(frame.windowTitle(), QStringLiteral("Vidovuzev"));
}

void TestFrame::ScreenCommands_data()
{
    // Each command and the view number it must show; import and export share view 15.
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("view");
    QTest::newRow("Startbild") << int(CMainFrame::ID_STARTBILD) << 9;
    QTest::newRow("Einstellungen") << int(CMainFrame::ID_EINSTELLUNGEN) << 3;
    QTest::newRow("Notizen") << int(CMainFrame::ID_NOTIZEN) << 4;
    QTest::newRow("Elterntiere") << int(CMainFrame::ID_ELTERNTIERE) << 1;
    QTest::newRow("Jungtiere") << int(CMainFrame::ID_JUNGTIERE) << 10;
    QTest::newRow("Import") << int(CMainFrame::ID_IMPORT) << 15;
    QTest::newRow("Export") << int(CMainFrame::ID_EXPORT) << 15;
    QTest::newRow("Adressen") << int(CMainFrame::ID_ZUECHTER) << 2;
    QTest::newRow("Impfliste") << int(CMainFrame::ID_IMPFLISTE) << 6;
    QTest::newRow("Gewichtsliste") << int(CMainFrame::ID_GEWICHTSLISTE) << 7;
    QTest::newRow("Deckliste") << int(CMainFrame::ID_DECKLISTE) << 8;
    QTest::newRow("Einnahmen") << int(CMainFrame::ID_EINAUSGABEN) << 16;
    QTest::newRow("Anmeldebogen") << int(CMainFrame::ID_ANMELDEBOGEN) << 11;
    QTest::newRow("Bewertungsliste") << int(CMainFrame::ID_BEWERTUNGSLISTE) << 21;
    QTest::newRow("Körschein") << int(CMainFrame::ID_KOERSCHEIN) << 17;
    QTest::newRow("Impfzeugnis") << int(CMainFrame::ID_IMPFZEUGNIS) << 13;
    QTest::newRow("Stallkarte") << int(CMainFrame::ID_STALLKARTE) << 14;
    QTest::newRow("Schecken") << int(CMainFrame::ID_SCHECKEN) << 5;
    QTest::newRow("Zuchtmeldung") << int(CMainFrame::ID_ZUCHTMELDUNG) << 12;
    QTest::newRow("Abgabebeleg") << int(CMainFrame::ID_ABGABEBELEG) << 20;
    QTest::newRow("Vergleich") << int(CMainFrame::ID_VERGLEICH) << 18;
    QTest::newRow("Nachkommen") << int(CMainFrame::ID_NACHKOMMEN) << 19;
}

void TestFrame::ScreenCommands()
{
    QFETCH(int, command);
    QFETCH(int, view);
    CMainFrame frame(&m_pDb->Doc());
    frame.resize(1200, 800);
    frame.show();

    QAction* pAction = frame.CommandAction(command);
    QVERIFY(pAction);
    // Every screen command is enabled on an empty database.
    QVERIFY(pAction->isEnabled());
    pAction->trigger();
    QCOMPARE(int(frame.Rechts()->CurrentView()), view);
    for (int n = 1; n <= 21; ++n)
        QCOMPARE(frame.Rechts()->View(EScreen(n))->isVisible(), n == view);
}

void TestFrame::ClosingAsksForUnsavedInput()
{
    CMainFrame frame(&m_pDb->Doc());
    frame.resize(1200, 800);
    frame.show();
    frame.CommandAction(CMainFrame::ID_EINSTELLUNGEN)->trigger();
    auto* pSettings = qobject_cast<CEinstellungen*>(frame.Rechts()->View(EScreen::Einstellungen));
    QVERIFY(pSettings);
    // With nothing typed, close succeeds and no message is shown.
    QVERIFY(frame.close()); // nothing typed: no question
    QCOMPARE(m_pMessages->shown, QStringList());

    frame.show();
    pSettings->m_pLandesv->setText(QStringLiteral("Baden"));
    // -1 answers Abbrechen: close returns false and the window and the typed text remain.
    m_pMessages->answers = {-1};
    QVERIFY(!frame.close()); // Abbrechen keeps the program open with the input
    QVERIFY(frame.isVisible());
    QCOMPARE(pSettings->m_pLandesv->text(), QStringLiteral("Baden"));
    m_pMessages->answers = {1};
    QVERIFY(frame.close()); // Ja saves
    // The question came once for each attempt to close with typed input, twice in all.
    QCOMPARE(m_pMessages->shown,
             QStringList(2, QString::fromUtf8("Die Änderungen wurden nicht gespeichert. Jetzt speichern?")));
    // Ja stored the typed text before the window closed.
    QCOMPARE(m_pDb->Text(QStringLiteral("SELECT landesv FROM Einstellungen WHERE id=1")), QStringLiteral("Baden"));
}

void TestFrame::AddHerd()
{
    m_pDb->AddBreed(QStringLiteral("Rex"), QStringLiteral("Re"));
    m_pDb->AddBreed(QStringLiteral("Alaska"), QStringLiteral("Al"));
    // The settings note and the address and animal notes below use "\r\n", so loading and showing
    // them must not count as typing.
    m_pDb->Exec(QString::fromUtf8("UPDATE Einstellungen SET rechts='K12', züchter='Meier', rasse='Rex', "
                                  "notiz=? WHERE id=1"),
                {QStringLiteral("Futter\r\nbestellen")});
    m_pDb->AddBreeder(QStringLiteral("Meier"));
    m_pDb->Exec(QStringLiteral("UPDATE Adressen SET notiz=? WHERE name='Meier'"), {QStringLiteral("ruft\r\nabends an")});
    // The buck 3012 has animal 12 (K7/1015, status "A") as father, and 0x00FF00 as line colour,
    // which ShownAgainAsLoaded reads back.
    auto add = [this](int id, const char* status, bool bHaesin, const char* rechts, const char* links,
                      const char* rasse, const char* farbe, int stammfarbe, int vaterid) {
        m_pDb->AddAnimal({{QStringLiteral("id"), id}, {QStringLiteral("status"), QString::fromLatin1(status)},
                          {QStringLiteral("geschlecht"), bHaesin ? 1 : 0}, {QStringLiteral("rechts"), QString::fromLatin1(rechts)},
                          {QStringLiteral("links"), QString::fromLatin1(links)}, {QStringLiteral("sortlinks"), 0},
                          {QStringLiteral("rasse"), QString::fromLatin1(rasse)}, {QStringLiteral("farbe"), QString::fromLatin1(farbe)},
                          {QStringLiteral("stammfarbe"), stammfarbe}, {QStringLiteral("vaterid"), vaterid},
                          {QStringLiteral("mutterid"), -1}, {QString::fromUtf8("züchter"), QStringLiteral("Meier")},
                          {QStringLiteral("geburt"), QStringLiteral("2020-03-01")},
                          {QStringLiteral("kurzbemerk"), QStringLiteral("ruhig\r\nfrisst gut")},
                          {QStringLiteral("notiz"), QStringLiteral("geimpft\r\nentwurmt")}});
    };
    add(10, "E", false, "K12", "3012", "Rex", "grau", 0x00FF00, 12);
    add(11, "E", true, "K12", "3013", "Rex", "blau", 0, -1);
    add(12, "A", false, "K7", "1015", "Rex", "grau", 0xFF0000, -1);
    add(13, "E", false, "K12", "3014", "Alaska", "weiß", 0, -1);
}

void TestFrame::ShownAgainAsLoaded_data()
{
    // Screen 1 with a tab number is the property sheet's page; other rows give a screen number.
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("tab"); // the property sheet's page, -1 for another screen
    QTest::newRow("Grunddaten") << 1 << 0;
    QTest::newRow("Abstammung") << 1 << 1;
    QTest::newRow("Bewertungen") << 1 << 2;
    QTest::newRow("Bilder/Notizen") << 1 << 3;
    QTest::newRow("Herdbuch") << 1 << 4;
    QTest::newRow("Adressen") << 2 << -1;
    QTest::newRow("Einstellungen") << 3 << -1;
    QTest::newRow("Notizen") << 4 << -1;
    QTest::newRow("Impfliste") << 6 << -1;
    QTest::newRow("Gewichtsliste") << 7 << -1;
    QTest::newRow("Jungtiere erfassen") << 10 << -1;
    QTest::newRow("Einnahmen/Ausgaben") << 16 << -1;
}

// Loaded, another screen shown, shown again, other lists and breeds in the overview and
// another animal picked: nothing was typed, so nothing is asked and nothing is written.
void TestFrame::ShownAgainAsLoaded()
{
    QFETCH(int, screen);
    QFETCH(int, tab);
    AddHerd();
    CMainFrame frame(&m_pDb->Doc());
    frame.resize(1200, 800);
    frame.show();
    CRechts* pRechts = frame.Rechts();
    auto* pSheet = qobject_cast<CEigenschaften*>(pRechts->View(EScreen::Eigenschaften));
    QVERIFY(pSheet);
    // QVERIFY and QCOMPARE inside this lambda only return from the lambda, so after each call the
    // test checks currentTestFailed itself.
    auto load = [&] {
        if (tab < 0) {
            QVERIFY(pRechts->ShowView(EScreen(screen)));
        } else {
            QVERIFY(pRechts->ShowView(EScreen::Eigenschaften));
            // The events are processed so the page can take its animal before the tab index is
            // checked.
            pSheet->m_pTab->setCurrentIndex(tab);
            QCoreApplication::processEvents();
            QCOMPARE(pSheet->m_pTab->currentIndex(), tab);
        }
        if (tab == 1) {
            // Looking at another ancestor is no typing.
            pSheet->m_pAbstammung->SelectPosition(2);
            pSheet->m_pAbstammung->SelectPosition(1);
        }
        // In the address book the first row is made current, loading it into the fields.
        if (auto* pBook = qobject_cast<CZuechter*>(pRechts->CurrentScreen()))
            pBook->m_pList->setCurrentItem(pBook->m_pList->topLevelItem(0));
        QVERIFY(!pRechts->CurrentScreen()->HasUnsavedInput());
    };
    PickAnimal(frame, QStringLiteral("3012"));
    load();
    if (QTest::currentTestFailed())
        return;
    // Taken after the first load; nothing done later may change it.
    const QString stored = Dump(m_pDb->Doc());
    QCOMPARE(pSheet->m_pGrunddaten->findChild<QComboBox*>(QStringLiteral("1030"))->currentText(), QStringLiteral("grau"));

    // Showing the Deckliste (view 8) hides the sheet, and load shows it again.
    frame.CommandAction(CMainFrame::ID_DECKLISTE)->trigger();
    QCOMPARE(int(pRechts->CurrentView()), 8);
    load();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(pSheet->m_pGrunddaten->findChild<QComboBox*>(QStringLiteral("1030"))->currentText(), QStringLiteral("grau"));
    // The line colour comes back as stored, not reset on the second showing.
    QCOMPARE(pSheet->m_pGrunddaten->m_nStammfarbe, 0x00FF00);

    // Lists and breeds are switched in the overview before returning to the Rex parents, and no
    // unsaved input may appear.
    frame.Overview()->ShowList(EListMode::Jungtiere, QStringLiteral("Rex"));
    frame.Overview()->ShowList(EListMode::Elterntiere, QStringLiteral("Alaska"));
    frame.Overview()->ShowList(EListMode::Elterntiere, QStringLiteral("Rex"));
    QVERIFY(!pRechts->CurrentScreen()->HasUnsavedInput());
    PickAnimal(frame, QStringLiteral("3013"));
    PickAnimal(frame, QStringLiteral("3012"));
    // After picking 3012 again the sheet, view 1, is still on show.
    QCOMPARE(int(pRechts->CurrentView()), 1);
    QVERIFY(frame.close());

    QCOMPARE(m_pMessages->shown, QStringList());
    // Showing, switching and picking wrote nothing to any table.
    QCOMPARE(Dump(m_pDb->Doc()), stored);
}

void TestFrame::TypedEvaluationStaysWithItsAnimal_data()
{
    // Each row names how the sheet is left and the answer given to the question.
    QTest::addColumn<QString>("leave"); // "list", "breed" (the overview) or "close" (the window)
    QTest::addColumn<int>("answer");    // 1 Ja, 0 Nein, -1 Abbrechen
    QTest::newRow("other list, Ja") << "list" << 1;
    QTest::newRow("other list, Nein") << "list" << 0;
    QTest::newRow("other list, Abbrechen") << "list" << -1;
    QTest::newRow("other breed, Nein") << "breed" << 0;
    QTest::newRow("closing, Abbrechen") << "close" << -1;
}

// An evaluation typed for one animal is stored for it or dropped, never carried to another.
void TestFrame::TypedEvaluationStaysWithItsAnimal()
{
    QFETCH(QString, leave);
    QFETCH(int, answer);
    AddHerd();
    CMainFrame frame(&m_pDb->Doc());
    frame.resize(1200, 800);
    frame.show();
    auto* pSheet = qobject_cast<CEigenschaften*>(frame.Rechts()->View(EScreen::Eigenschaften));
    QVERIFY(pSheet);
    // The buck 3012 is animal 10, so his evaluations are counted with id=10.
    PickAnimal(frame, QStringLiteral("3012"));
    pSheet->m_pTab->setCurrentIndex(2);
    QCoreApplication::processEvents();
    QWidget* pPage = pSheet->m_pTab->currentWidget();
    // The page's date, class and points fields are filled, as by a breeder typing an evaluation.
    auto* pDatum = pPage->findChild<QLineEdit*>(QStringLiteral("1207"));
    pDatum->setText(QStringLiteral("01.05.2010"));
    pPage->findChild<QComboBox*>(QStringLiteral("1009"))->setEditText(QStringLiteral("Kreisschau"));
    pPage->findChild<QLineEdit*>(QStringLiteral("1004"))->setText(QStringLiteral("95"));

    m_pMessages->answers = {answer};
    if (leave == QLatin1String("list"))
        frame.Overview()->ShowList(EListMode::Jungtiere, QStringLiteral("Rex"));
    else if (leave == QLatin1String("breed"))
        frame.Overview()->ShowList(EListMode::Elterntiere, QStringLiteral("Alaska"));
    else
        QCOMPARE(frame.close(), answer != -1);
    QCOMPARE(m_pMessages->shown, QStringList{kLeaveQuestion});
    // Only Ja stores the evaluation, for animal 10.
    QCOMPARE(m_pDb->Int(QStringLiteral("SELECT count(*) FROM Bewertungen WHERE id=10")), answer == 1 ? 1 : 0);
    // Abbrechen keeps the evaluations page and its text; Ja and Nein return the sheet to page 0
    // with the date emptied.
    QCOMPARE(pSheet->m_pTab->currentIndex(), answer == -1 ? 2 : 0);
    QCOMPARE(pDatum->text(), answer == -1 ? QStringLiteral("01.05.2010") : QString());

    // Another animal's evaluations start empty; input kept by Abbrechen is asked for once more.
    m_pMessages->answers = {0};
    frame.Overview()->ShowList(EListMode::Elterntiere, QStringLiteral("Rex"));
    PickAnimal(frame, QStringLiteral("3013"));
    pSheet->m_pTab->setCurrentIndex(2);
    QCoreApplication::processEvents();
    QCOMPARE(pSheet->m_pTab->currentIndex(), 2);
    // The doe 3013's evaluations page shows no date carried over from 3012.
    QCOMPARE(pDatum->text(), QString());
    QVERIFY(frame.close());
    // A second question only came after Abbrechen, when the kept input was left again.
    QCOMPARE(m_pMessages->shown.size(), answer == -1 ? 2 : 1);
    // The table holds the one evaluation stored by Ja, or none.
    QCOMPARE(m_pDb->Int(QStringLiteral("SELECT count(*) FROM Bewertungen")), answer == 1 ? 1 : 0);
}

void TestFrame::FormCommandsFocusTheForm_data()
{
    QTest::addColumn<int>("command");
    // An empty name only requires the focus to be somewhere inside the shown view.
    QTest::addColumn<QString>("field"); // object name of the field that takes the focus
    QTest::newRow("Elterntiere erfassen") << int(CMainFrame::ID_ELTERNTIERE) << "1133";
    QTest::newRow("Jungtiere erfassen") << int(CMainFrame::ID_JUNGTIERE) << "";
}

void TestFrame::FormCommandsFocusTheForm()
{
    QFETCH(int, command);
    QFETCH(QString, field);
    CMainFrame frame(&m_pDb->Doc());
    frame.resize(1200, 800);
    frame.show();
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    // The focus starts in the overview's list, so the command must move it into the form.
    frame.Overview()->findChild<CQuickList*>()->setFocus();

    frame.CommandAction(command)->trigger();
    QWidget* pFocus = QApplication::focusWidget();
    QVERIFY(pFocus);
    // The view on show after the command; the focus must be inside it.
    QWidget* pView = frame.Rechts()->View(frame.Rechts()->CurrentView());
    QVERIFY2(pView->isAncestorOf(pFocus), qPrintable(pFocus->metaObject()->className() + QStringLiteral(" ")
                                                      + pFocus->objectName()));
    if (!field.isEmpty())
        QCOMPARE(pFocus->objectName(), field);
}

void TestFrame::SwitchSequences_data()
{
    // The commands are triggered in order before the checks.
    QTest::addColumn<QList<int>>("commands");
    QTest::addColumn<int>("shown");
    // Refreshes per screen after the sequence, as "screen:count" pairs.
    QTest::addColumn<QStringList>("refreshed");

    const int adressen = CMainFrame::ID_ZUECHTER;
    const int einst = CMainFrame::ID_EINSTELLUNGEN;
    const int start = CMainFrame::ID_STARTBILD;
    // With no command, only the start screen was refreshed, at creation; the address book, 2,
    // never was.
    QTest::newRow("start screen refreshed once at creation") << QList<int>{} << 9 << QStringList{"9:1", "2:0"};
    QTest::newRow("asking for the shown screen runs no refresh")
        << QList<int>{start, start} << 9 << QStringList{"9:1"};
    QTest::newRow("one refresh per switch") << QList<int>{adressen} << 2 << QStringList{"2:1", "9:1"};
    QTest::newRow("same command twice") << QList<int>{adressen, adressen} << 2 << QStringList{"2:1"};
    // Each switch to a screen refreshes it once, so address book, settings, address book gives 2
    // and 1.
    QTest::newRow("there and back refreshes again")
        << QList<int>{adressen, einst, adressen} << 2 << QStringList{"2:2", "3:1"};
    QTest::newRow("back to the start screen") << QList<int>{einst, start} << 9 << QStringList{"9:2", "3:1"};
    // Import and export show the same screen 15, and the second command is no switch, so one
    // refresh.
    QTest::newRow("import then export share a screen")
        << QList<int>{CMainFrame::ID_IMPORT, CMainFrame::ID_EXPORT} << 15 << QStringList{"15:1"};
}

void TestFrame::SwitchSequences()
{
    QFETCH(QList<int>, commands);
    QFETCH(int, shown);
    QFETCH(QStringList, refreshed);

    CMainFrame frame(&m_pDb->Doc(), nullptr, &MakeCountingView);
    frame.resize(1200, 800);
    frame.show();
    // Every screen holds input that must survive being hidden.
    QVector<CXFormView*> views;
    for (int n = 1; n <= 21; ++n) {
        views << frame.Rechts()->View(EScreen(n));
        Counting(frame, n)->m_pFirst->setText(QString::number(n));
    }

    for (int command : commands)
        frame.CommandAction(command)->trigger();

    QCOMPARE(int(frame.Rechts()->CurrentView()), shown);
    QVERIFY(frame.Rechts()->View(EScreen(shown))->isVisible());
    for (const QString& pair : refreshed) {
        // Each pair, e.g. "2:1", is split at ':' into the screen number and its expected count.
        const int n = pair.section(':', 0, 0).toInt();
        QCOMPARE(Counting(frame, n)->m_nRefreshed, pair.section(':', 1, 1).toInt());
    }
    for (int n = 1; n <= 21; ++n) {
        QCOMPARE(frame.Rechts()->View(EScreen(n)), views[n - 1]);
        QCOMPARE(Counting(frame, n)->m_pFirst->text(), QString::number(n));
    }
}

void TestFrame::HandOverToLitterEntry()
{
    CMainFrame frame(&m_pDb->Doc());
    // The litter entry is view 10.
    auto* pLitter = dynamic_cast<CJungtier*>(frame.Rechts()->View(EScreen(10)));
    QVERIFY(pLitter);

    frame.CommandAction(CMainFrame::ID_JUNGTIERE)->trigger();
    // Showing it hands the litter entry the frame's overview.
    QCOMPARE(pLitter->Overview(), frame.Overview());
    // Asking again while shown still clears the flag.
    pLitter->m_bTaetoUnbekannt = true;
    frame.CommandAction(CMainFrame::ID_JUNGTIERE)->trigger();
    QCOMPARE(pLitter->m_bTaetoUnbekannt, false);

    // Indices outside 1 to 21 change nothing.
    frame.Rechts()->ShowView(EScreen(0));
    frame.Rechts()->ShowView(EScreen(22));
    QCOMPARE(int(frame.Rechts()->CurrentView()), 10);
}

void TestFrame::EnterMovesThroughFormFields()
{
    CMainFrame frame(&m_pDb->Doc(), nullptr, &MakeCountingView);
    frame.resize(1200, 800);
    frame.show();
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    frame.CommandAction(CMainFrame::ID_NOTIZEN)->trigger();
    CCountingView* pView = Counting(frame, 4);

    pView->m_pFirst->setFocus();
    // Return moves the focus to the next field instead of acting as a button press.
    QTest::keyClick(pView->m_pFirst, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), pView->m_pSecond);
    // The last field keeps the focus.
    QTest::keyClick(pView->m_pSecond, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), pView->m_pSecond);
    QCOMPARE(int(frame.Rechts()->CurrentView()), 4);
}

void TestFrame::EnterAndEscapeInDialog()
{
    // A bare CXDialog with two fields and a default OK button that accepts it.
    CXDialog dlg(nullptr);
    auto* pLayout = new QVBoxLayout(&dlg);
    auto* pFirst = new QLineEdit;
    auto* pSecond = new QLineEdit;
    auto* pOk = new QPushButton(QStringLiteral("OK"));
    pOk->setDefault(true);
    QObject::connect(pOk, &QPushButton::clicked, &dlg, &QDialog::accept);
    pLayout->addWidget(pFirst);
    pLayout->addWidget(pSecond);
    pLayout->addWidget(pOk);

    QWidget* pAfterFirst = nullptr;
    bool bOpenAfterEnter = false;
    // exec blocks, so the keys are sent from a timer that runs once the dialog's event loop is up.
    QTimer::singleShot(0, &dlg, [&] {
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        pFirst->setFocus();
        QTest::keyClick(pFirst, Qt::Key_Return);
        pAfterFirst = QApplication::focusWidget();
        // Keypad Enter in the last field leaves the dialog open although OK is the default button.
        QTest::keyClick(pSecond, Qt::Key_Enter, Qt::KeypadModifier);
        bOpenAfterEnter = dlg.isVisible();
        // Escape rejects the dialog, which ends exec with Rejected.
        QTest::keyClick(pSecond, Qt::Key_Escape);
    });
    QCOMPARE(dlg.exec(), int(QDialog::Rejected));
    QCOMPARE(pAfterFirst, static_cast<QWidget*>(pSecond));
    QVERIFY(bOpenAfterEnter);
}

void TestFrame::ScreenMnemonicsWinOverMenu()
{
    CMainFrame frame(&m_pDb->Doc());
    frame.resize(1200, 800);
    frame.show();
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    frame.CommandAction(CMainFrame::ID_EINSTELLUNGEN)->trigger();
    auto* pSettings = qobject_cast<CEinstellungen*>(frame.Rechts()->View(EScreen::Einstellungen));
    QVERIFY(pSettings);
    // Whether the breed list holds "Lux".
    auto listed = [pSettings] { return !pSettings->m_pBreeds->findItems(QStringLiteral("Lux"), Qt::MatchExactly).isEmpty(); };

    // Alt+H is "Hinzufügen" here, not the menu "Hilfe"; the letter is not typed.
    pSettings->m_pNeueRasse->setFocus();
    QTest::keyClicks(pSettings->m_pNeueRasse, QStringLiteral("Lux"));
    pSettings->m_pKurz->setFocus();
    QTest::keyClicks(pSettings->m_pKurz, QStringLiteral("Lx"));
    // Alt+H adds the breed typed in the two fields, and opens no menu.
    QTest::keyClick(pSettings->m_pKurz, Qt::Key_H, Qt::AltModifier);
    QVERIFY(!QApplication::activePopupWidget());
    // QTRY_VERIFY waits, since adding may run after the key has been handled.
    QTRY_VERIFY(listed());
    // The abbreviation field still reads "Lx": the H was not typed into it.
    QCOMPARE(pSettings->m_pKurz->text(), QStringLiteral("Lx"));

    // Alt+L is "Löschen", not "Listen".
    pSettings->m_pBreeds->setFocus();
    pSettings->m_pBreeds->setCurrentItem(pSettings->m_pBreeds->findItems(QStringLiteral("Lux"), Qt::MatchExactly).value(0));
    // Alt+L deletes the selected breed "Lux".
    QTest::keyClick(pSettings->m_pBreeds, Qt::Key_L, Qt::AltModifier);
    QVERIFY(!QApplication::activePopupWidget());
    QTRY_VERIFY(!listed());

    // A label's letter takes the focus to its field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(pSettings->m_pRechts));

    // A letter the screen lacks, and every letter outside the screen, opens the menu.
    QTest::keyClick(pSettings->m_pRechts, Qt::Key_P, Qt::AltModifier);
    auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(pMenu);
    QCOMPARE(pMenu->title(), QStringLiteral("&Programm"));
    pMenu->close();
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // From the overview's list, Alt+H opens the menu "&Hilfe", since the screen's Alt+H only works
    // inside the screen.
    frame.Overview()->findChild<CQuickList*>()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
    pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(pMenu);
    QCOMPARE(pMenu->title(), QStringLiteral("&Hilfe"));
    pMenu->close();
}

void TestFrame::F6MovesBetweenPanes()
{
    CMainFrame frame(&m_pDb->Doc(), nullptr, &MakeCountingView);
    frame.resize(1200, 800);
    frame.show();
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    CCountingView* pStart = Counting(frame, 9);

    // The focus starts in the overview or on one of its children.
    QVERIFY(frame.Overview()->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == frame.Overview());
    // F6 moves to the first field of the start screen.
    QTest::keyClick(&frame, Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), pStart->m_pFirst);
    // Back and forth again returns to the field last used in the right pane.
    pStart->m_pSecond->setFocus();
    // Shift+F6 returns to the overview; F6 then goes back to the second field, the one used last
    // in the right pane.
    QTest::keyClick(&frame, Qt::Key_F6, Qt::ShiftModifier);
    QVERIFY(frame.Overview()->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == frame.Overview());
    QTest::keyClick(&frame, Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), pStart->m_pSecond);
}

void TestFrame::F10ActivatesMenuBar_data()
{
    // Where the focus is when F10 is pressed.
    QTest::addColumn<int>("focus"); // 0 the overview's list, 1 a field of a screen, 2 a list of a screen

    QTest::newRow("overview") << 0;
    QTest::newRow("screen field") << 1;
    QTest::newRow("screen list") << 2;
}

void TestFrame::F10ActivatesMenuBar()
{
    QFETCH(int, focus);
    CMainFrame frame(&m_pDb->Doc());
    frame.resize(1200, 800);
    frame.show();
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    frame.CommandAction(CMainFrame::ID_EINSTELLUNGEN)->trigger();
    auto* pSettings = qobject_cast<CEinstellungen*>(frame.Rechts()->View(EScreen::Einstellungen));
    QVERIFY(pSettings);
    // 0 chooses the overview's list, 1 the settings' abbreviation field, 2 the settings' breed
    // list.
    QWidget* pField = focus == 0 ? static_cast<QWidget*>(frame.Overview()->findChild<CQuickList*>())
                      : focus == 1 ? static_cast<QWidget*>(pSettings->m_pKurz)
                                   : static_cast<QWidget*>(pSettings->m_pBreeds);
    pField->setFocus();
    QCOMPARE(QApplication::focusWidget(), pField);

    // The menu bar takes the keyboard on its first menu, as after Alt alone; nothing is typed.
    QTest::keyClick(pField, Qt::Key_F10);
    QTRY_VERIFY(frame.menuBar()->hasFocus());
    // The first menu is the active entry, with no menu opened yet.
    QCOMPARE(frame.menuBar()->activeAction(), frame.menuBar()->actions().value(0));
    QVERIFY(!QApplication::activePopupWidget());
    // Down opens that menu; Escape twice gives the keyboard back to the field.
    QTest::keyClick(frame.menuBar(), Qt::Key_Down);
    auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(pMenu);
    QCOMPARE(pMenu->title(), QStringLiteral("&Programm"));
    QTest::keyClick(pMenu, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QTest::keyClick(frame.menuBar(), Qt::Key_Escape);
    QTRY_COMPARE(QApplication::focusWidget(), pField);
}

void TestFrame::ListFocusLoadsNoRow_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("fields");
    // The fields' texts right after the list got the focus.
    QTest::addColumn<QStringList>("shown");  // the fields' texts after the list got the focus
    QTest::addColumn<QStringList>("chosen"); // after a click on the first row

    // On the Deckliste the date and remark stay empty until the first row is clicked. The stored
    // '2010-03-01' is then shown as "01.03.2010", with the remark "1. Deckakt".
    QTest::newRow("Deckliste") << int(CMainFrame::ID_DECKLISTE) << "1014" << QStringList{"1207", "1031"}
                               << QStringList{"", ""} << QStringList{"01.03.2010", "1. Deckakt"};
    // The remark field shows the card added last, which no row stands for yet.
    QTest::newRow("Stallkarte") << int(CMainFrame::ID_STALLKARTE) << "1014" << QStringList{"1012"}
                                << QStringList{"scheu"} << QStringList{"ruhig"};
}

// A list that gets the focus makes its first row current; that alone loads nothing into
// the form, or the next save would change that row's record. A click loads the row.
void TestFrame::ListFocusLoadsNoRow()
{
    QFETCH(int, command);
    QFETCH(QString, list);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, chosen);
    m_pDb->Exec(QStringLiteral("UPDATE Einstellungen SET rasse='Rex' WHERE id=1"));
    m_pDb->AddBreed(QStringLiteral("Rex"), QStringLiteral("Re"));
    // Animal 1 is a buck with the remark "ruhig", animal 2 a doe with "scheu".
    for (const auto& [id, doe, remark] : {std::tuple{1, 0, "ruhig"}, std::tuple{2, 1, "scheu"}}) {
        m_pDb->AddAnimal({{QStringLiteral("id"), id}, {QStringLiteral("status"), QStringLiteral("E")},
                          {QStringLiteral("geschlecht"), doe}, {QStringLiteral("rechts"), QStringLiteral("K12")},
                          {QStringLiteral("links"), QString::number(id)}, {QStringLiteral("sortlinks"), id},
                          {QStringLiteral("rasse"), QStringLiteral("Rex")},
                          {QStringLiteral("kurzbemerk"), QString::fromLatin1(remark)}});
    }
    // One mating of buck 1 with doe 2; it is the first row of the Deckliste.
    m_pDb->Exec(QStringLiteral("INSERT INTO Deckliste (ramid, hasid, datum, rasse, bemerkung) "
                               "VALUES (1, 2, '2010-03-01', 'Rex', '1. Deckakt')"));

    CMainFrame frame(&m_pDb->Doc());
    frame.resize(1200, 800);
    frame.show();
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    frame.CommandAction(command)->trigger();
    CScreen* pScreen = frame.Rechts()->CurrentScreen();
    // Screens that collect animals take every animal of the overview, so their list has rows.
    if (auto* pCollector = dynamic_cast<CAnimalCollector*>(pScreen)) {
        for (const CAnimalPick& pick : frame.Overview()->Animals())
            pCollector->TakeAnimal(pick);
    }
    auto* pList = pScreen->findChild<QTreeWidget*>(list);
    QVERIFY(pList);
    QVERIFY(pList->topLevelItemCount() > 0);
    const auto texts = [&] {
        QStringList result;
        for (const QString& name : fields)
            result << TextOf(pScreen->findChild<QWidget*>(name));
        return result;
    };

    // Tabbing from the form into the list.
    pScreen->findChild<QWidget*>(fields.first())->setFocus();
    pList->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), pList);
    // The list has a current row, yet the fields still show what they held before.
    QVERIFY(pList->currentItem());
    QCOMPARE(texts(), shown);

    // A click on the first row loads it into the fields, with no message shown.
    QTest::mouseClick(pList->viewport(), Qt::LeftButton, {}, pList->visualItemRect(pList->topLevelItem(0)).center());
    QCOMPARE(texts(), chosen);
    QCOMPARE(m_pMessages->shown, QStringList());
}

void TestFrame::EnablingRules_data()
{
    // The rows give how many addresses and animals to add, the overview's list mode, and which
    // list commands must be enabled.
    QTest::addColumn<int>("addresses");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("listMode");
    QTest::addColumn<bool>("breederList");
    QTest::addColumn<bool>("animalList");
    QTest::addColumn<bool>("salesList");

    QTest::newRow("all empty") << 0 << 0 << 1 << false << false << false;
    QTest::newRow("one address") << 1 << 0 << 0 << true << false << false;
    QTest::newRow("parent animals listed") << 0 << 3 << 0 << false << true << false;
    QTest::newRow("young animals listed") << 2 << 1 << 1 << true << true << true;
    QTest::newRow("ancestors listed") << 0 << 2 << 2 << false << true << false;
}

void TestFrame::EnablingRules()
{
    QFETCH(int, addresses);
    QFETCH(int, rows);
    QFETCH(int, listMode);
    QFETCH(bool, breederList);
    QFETCH(bool, animalList);
    QFETCH(bool, salesList);

    CMainFrame frame(&m_pDb->Doc(), nullptr, &MakeCountingView);
    for (int i = 0; i < addresses; ++i)
        m_pDb->AddBreeder(QStringLiteral("Züchter %1").arg(i));
    // The status matches the list mode: 0 "E", 1 "J", 2 "A".
    const char* const status[] = {"E", "J", "A"};
    for (int i = 0; i < rows; ++i)
        m_pDb->AddAnimal({{QStringLiteral("id"), 100 + i}, {QStringLiteral("status"), QString::fromLatin1(status[listMode])},
                          {QStringLiteral("geschlecht"), 0}, {QStringLiteral("rechts"), QStringLiteral("R")},
                          {QStringLiteral("links"), QString::number(i)}, {QStringLiteral("rasse"), QStringLiteral("Rex")},
                          {QStringLiteral("geburt"), QStringLiteral("2020-05-01")}});
    // Shows the chosen list of Rex animals for the year "2020", the year of every birth date
    // written above.
    frame.Overview()->ShowList(static_cast<EListMode>(listMode), QStringLiteral("Rex"), QStringLiteral("2020"));

    // The rules are applied when a menu opens.
    auto* pMenu = qobject_cast<QMenu*>(frame.CommandAction(CMainFrame::ID_ZUECHTERLISTE)->parent());
    QVERIFY(pMenu);
    emit pMenu->aboutToShow();
    QCOMPARE(frame.CommandAction(CMainFrame::ID_ZUECHTERLISTE)->isEnabled(), breederList);
    QCOMPARE(frame.CommandAction(CMainFrame::ID_TIERLISTE)->isEnabled(), animalList);
    // The notes list is enabled exactly when the animal list is.
    QCOMPARE(frame.CommandAction(CMainFrame::ID_NOTIZENLISTE)->isEnabled(), animalList);
    // The sales list is enabled only for young animals when addresses exist.
    QCOMPARE(frame.CommandAction(CMainFrame::ID_VERKAUFSLISTE)->isEnabled(), salesList);
}

void TestFrame::Documentation()
{
    CMainFrame frame(&m_pDb->Doc());
    CUrlRecorder recorder;
    // File URLs go to the recorder instead of the desktop.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "Open");

    frame.CommandAction(CMainFrame::ID_DOKUMENTATION)->trigger();
    // Without the manual nothing is opened, and one message names the missing file.
    QCOMPARE(recorder.opened.size(), 0);
    QCOMPARE(m_pMessages->shown.size(), 1);
    QVERIFY(m_pMessages->shown.first().contains(QStringLiteral("Tovik5-Doku.html")));

    // An empty file of that name in the test directory is enough for the command to open it.
    QFile manual(m_pDb->Dir().File(QStringLiteral("Tovik5-Doku.html")));
    QVERIFY(manual.open(QIODevice::WriteOnly));
    manual.close();
    frame.CommandAction(CMainFrame::ID_DOKUMENTATION)->trigger();
    // The handler is removed before the checks, so a failed check cannot leave it in place.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(recorder.opened, QList<QUrl>{QUrl::fromLocalFile(manual.fileName())});
    // Still one message: the second call opened the file without a word.
    QCOMPARE(m_pMessages->shown.size(), 1);
}


void TestFrame::PrintCommands_data()
{
    QTest::addColumn<int>("command");
    // A text the first page of the preview must carry.
    QTest::addColumn<QString>("printed"); // a text the print must carry
    QTest::newRow("animal list") << int(CMainFrame::ID_TIERLISTE) << "T12";
    QTest::newRow("notes list") << int(CMainFrame::ID_NOTIZENLISTE) << "T12";
    QTest::newRow("breeder list") << int(CMainFrame::ID_ZUECHTERLISTE) << "Meier";
    QTest::newRow("pedigree certificate") << int(CMainFrame::ID_ABSTAMMUNGSNACHWEIS) << "T12";
}

// Each print command of the menu reaches its print with the overview's rows.
void TestFrame::PrintCommands()
{
    QFETCH(int, command);
    QFETCH(QString, printed);
    // Every file of the source's "listen" directory is copied into the project, and each copy must
    // succeed.
    const QDir source(QStringLiteral(VIDOVUZEV_SOURCE_DIR "/listen"));
    for (const QString& name : source.entryList(QDir::Files))
        QVERIFY(m_pDb->CopyProject(name));
    m_pDb->AddBreed(QStringLiteral("Alaska"), QStringLiteral("Al"));
    m_pDb->AddBreeder(QStringLiteral("Meier"));
    // One animal, ears T12/3012, from the breeder Meier, which is what the prints must show.
    m_pDb->AddAnimal({{QStringLiteral("id"), 2}, {QStringLiteral("status"), QStringLiteral("E")}, {QStringLiteral("geschlecht"), 0},
                      {QStringLiteral("rechts"), QStringLiteral("T12")}, {QStringLiteral("links"), QStringLiteral("3012")},
                      {QStringLiteral("rasse"), QStringLiteral("Alaska")}, {QString::fromUtf8("züchter"), QStringLiteral("Meier")},
                      {QStringLiteral("notiz"), QStringLiteral("ruhig")}, {QStringLiteral("vaterid"), -1},
                      {QStringLiteral("mutterid"), -1}});

    CMainFrame frame(&m_pDb->Doc(), nullptr, &MakeCountingView);
    frame.Overview()->RefreshView();
    QVERIFY(frame.Overview()->HasRows());
    // Catches the print previews; nPreviews counts them and preview keeps the pages.
    CTestReportUi ui;
    QAction* pAction = frame.CommandAction(command);
    // The certificate needs a focused animal and prints from its dialog.
    frame.Overview()->List()->SetFocusedItem(0);
    // When the certificate's dialog runs it prints at once; every dialog is then rejected, so none
    // waits for input.
    m_pMessages->onExec = [](QDialog& dialog) {
        if (auto* pCertificate = qobject_cast<CAbstNachweis*>(&dialog))
            pCertificate->Print();
        return int(QDialog::Rejected);
    };
    // The menu's enabling rules run first, as when the menu opens.
    emit qobject_cast<QMenu*>(pAction->parent())->aboutToShow();
    QVERIFY(pAction->isEnabled());
    pAction->trigger();
    // Exactly one preview was made, and its first page carries the expected text.
    QCOMPARE(ui.nPreviews, 1);
    QVERIFY(!ui.preview.Pages().empty());
    QVERIFY2(ui.preview.Pages()[0].Texts().join(QLatin1Char(' ')).contains(printed),
             qPrintable(ui.preview.Pages()[0].Texts().join(QLatin1Char('|'))));
}

void TestFrame::ImpossibleDateRefused_data()
{
    // A number is a right-pane screen; a name is a page of the sheet or a dialog.
    QTest::addColumn<QString>("place"); // a right-pane screen by number, a page of the sheet or a dialog
    QTest::addColumn<QString>("field");
    QTest::newRow("Grunddaten: Geboren am") << "Grunddaten" << "1207";
    QTest::newRow("Abstammung: Geboren am") << "Abstammung" << "1207";
    QTest::newRow("Bewertungen: Datum") << "Bewertung" << "1207";
    QTest::newRow("Herdbuch: Datum") << "Herdbuch" << "1207";
    QTest::newRow("Angora: vom") << "Angora" << "1230";
    QTest::newRow("Angora: bis") << "Angora" << "1113";
    QTest::newRow("Angora: am") << "Angora" << "1231";
    QTest::newRow("Abstammungsnachweis: Datum") << "AbstNachweis" << "1207";
    QTest::newRow("Schecken-Anmeldung: Deckdatum") << "5" << "1073";
    QTest::newRow("Impfliste: Datum") << "6" << "1207";
    QTest::newRow("Deckliste: Deckdatum") << "8" << "1207";
    QTest::newRow("Jungtiere: Wurfdatum") << "10" << "1207";
    QTest::newRow("Zuchtmeldung: Deckdatum") << "12" << "1207";
    QTest::newRow("Zuchtmeldung: Kennzeichnung") << "12" << "1256";
    QTest::newRow("Zuchtmeldung: Wurfdatum") << "12" << "1067";
    QTest::newRow("Zuchtmeldung: Zuchtbuch") << "12" << "1257";
    QTest::newRow("Impfzeugnis: Impfdatum") << "13" << "1207";
    QTest::newRow("Einnahmen / Ausgaben: Datum") << "16" << "1207";
    QTest::newRow("Körschein: Körung am") << "17" << "1207";
    QTest::newRow("Abgabebeleg: Impfdatum") << "20" << "1207";
}

// Every date field refuses a day that does not exist when it is left and keeps the text,
// where it once showed the days rolled over into the next month.
void TestFrame::ImpossibleDateRefused()
{
    QFETCH(QString, place);
    QFETCH(QString, field);
    m_pDb->AddBreed(QStringLiteral("Alaska"), QStringLiteral("Al"));
    // Animal 2, ears T12/3012, born on 01.03.2010, with no father or mother (-1, -1).
    m_pDb->AddAnimal(2, QStringLiteral("E"), QStringLiteral("T12"), QStringLiteral("3012"), QStringLiteral("Alaska"), false,
                     QStringLiteral("01.03.2010"), -1, -1);
    CVidovuzevDoc& doc = m_pDb->Doc();
    CMainFrame frame(&doc);
    auto* pSheet = qobject_cast<CEigenschaften*>(frame.Rechts()->View(EScreen::Eigenschaften));
    QVERIFY(pSheet);
    std::unique_ptr<QDialog> pDialog;
    QWidget* pRoot = nullptr;
    bool bScreen = false;
    // toInt tells a screen number from a name.
    const int screen = place.toInt(&bScreen);
    if (bScreen) {
        frame.Rechts()->ShowView(EScreen(screen));
        pRoot = frame.Rechts()->View(EScreen(screen));
    } else if (place == QLatin1String("Grunddaten")) {
        frame.CommandAction(CMainFrame::ID_ELTERNTIERE)->trigger();
        pRoot = pSheet->findChild<CGrunddaten*>();
    } else if (place == QLatin1String("Angora")) {
        // Built without a document; the document and the animal are set before OnInitDialog.
        auto pAngora = std::make_unique<CAngora>();
        pAngora->m_pDoc = &doc;
        pAngora->m_nTierId = 2;
        pAngora->OnInitDialog();
        pDialog = std::move(pAngora);
        pRoot = pDialog.get();
    } else if (place == QLatin1String("AbstNachweis")) {
        pDialog = std::make_unique<CAbstNachweis>(&doc, 2);
        pRoot = pDialog.get();
    } else {
        frame.Rechts()->ShowView(EScreen::Eigenschaften);
        QVERIFY(pSheet->SelectAnimal(2, QStringLiteral("T12"), QStringLiteral("3012"), QStringLiteral("Alaska"),
                                     EListMode::Elterntiere));
        // A page takes its animal when its tab is chosen.
        pSheet->m_pTab->setCurrentIndex(place == QLatin1String("Abstammung") ? 1 : place == QLatin1String("Bewertung") ? 2 : 4);
        QCoreApplication::processEvents();
        // Picks the page whose class name is 'C' followed by the place, e.g. "Bewertung" gives
        // CBewertung.
        for (QWidget* pPage : std::initializer_list<QWidget*>{pSheet->findChild<CAbstammung*>(), pSheet->findChild<CBewertung*>(),
                                                              pSheet->findChild<CHerdbuch*>()}) {
            if (pPage && QString::fromLatin1(pPage->metaObject()->className()) == QLatin1Char('C') + place)
                pRoot = pPage;
        }
    }
    QVERIFY(pRoot);
    auto* pField = pRoot->findChild<QLineEdit*>(field);
    QVERIFY2(pField, qPrintable(field));
    // Messages from building the form are dropped, so only those of leaving the field are
    // compared.
    m_pMessages->shown.clear();

    // February has no 31st.
    pField->setText(QStringLiteral("31.02.2025"));
    LeaveByTab(pField);
    // Exactly one message, the one NoDateMessage gives for the text, and the text itself stays in
    // the field.
    QCOMPARE(m_pMessages->shown, QStringList{NoDateMessage(QStringLiteral("31.02.2025"))});
    QCOMPARE(pField->text(), QStringLiteral("31.02.2025"));

    // The rule that completes a short date stays.
    pField->setText(QStringLiteral("1.3.25"));
    LeaveByTab(pField);
    // "1.3.25" becomes "01.03.2025" with no new message.
    QCOMPARE(pField->text(), QStringLiteral("01.03.2025"));
    QCOMPARE(m_pMessages->shown.size(), 1);
}

namespace {

// Differs from the answers 1, 0 and -1; it marks rows where no question must be shown.
constexpr int kNoQuestion = -2;

} // namespace

void TestFrame::LeavingAfterTyping_data()
{
    // How the screen is left: "tab" clicks the sheet's first tab, "menu" triggers the address book
    // command, and "keys" reaches the address book by F10, A, E.
    QTest::addColumn<QString>("place");        // a right-pane screen by number, or a page of the sheet
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("bRefused");        // the field refuses what was typed
    QTest::addColumn<QStringList>("filled");   // "field=text" typed before, so the save gets as far as the field
    QTest::addColumn<QString>("leave");        // "menu": the address book chosen; "keys": the same by F10, A, E; "tab": "Grunddaten"
    QTest::addColumn<int>("answer");           // to the question about unsaved input, or kNoQuestion

    const QString date = QStringLiteral("31.02.2025");
    // Each row here is crossed with the three answers below, 27 rows, all of which expect the
    // question.
    const struct
    {
        const char* name;
        const char* place;
        const char* field;
        QString typed;
        bool bRefused;
        QStringList filled;
        const char* leave;
    } asking[] = {
        {"Deckliste: Deckdatum", "8", "1207", date, true, {}, "keys"},
        {"Jungtiere: Wurfdatum", "10", "1207", date, true, {QStringLiteral("1122=6")}, "menu"},
        {"Einnahmen / Ausgaben: Datum", "16", "1207", date, true, {}, "menu"},
        {"Grunddaten: Geboren am", "Grunddaten", "1207", date, true, {}, "menu"},
        {"Abstammung: Geboren am", "Abstammung", "1207", date, true, {}, "tab"},
        {"Bewertungen: Datum", "Bewertung", "1207", date, true, {}, "tab"},
        {"Bewertungen: Gesamtpunkte", "Bewertung", "1004", QStringLiteral("abc"), true, {}, "tab"},
        {"Herdbuch: Datum", "Herdbuch", "1207", date, true, {}, "tab"},
        // Reloaded after Nein, the page puts the focus on its "Speichern".
        {"Bilder/Notizen: Notiz", "Notizen", "1041", QStringLiteral("Nachtrag"), false, {}, "tab"},
    };
    const struct
    {
        const char* name;
        int answer;
    } answers[] = {{"Ja", 1}, {"Nein", 0}, {"Abbrechen", -1}};
    // Each row name joins the place and the answer, e.g. "Deckliste: Deckdatum, Nein".
    for (const auto& row : asking) {
        for (const auto& answer : answers) {
            QTest::addRow("%s, %s", row.name, answer.name) << QString::fromLatin1(row.place) << QString::fromLatin1(row.field)
                                                           << row.typed << row.bRefused << row.filled
                                                           << QString::fromLatin1(row.leave) << answer.answer;
        }
    }
    // Screens with nothing to store keep the text while hidden and check it when it is used.
    const QStringList none;
    // These rows expect no question: the screens store nothing.
    QTest::newRow("Schecken-Anmeldung: Deckdatum") << "5" << "1073" << date << true << none << "menu" << kNoQuestion;
    QTest::newRow("Impfliste: Datum") << "6" << "1207" << date << true << none << "keys" << kNoQuestion;
    // "12,5,3" is no price, so the field refuses it.
    QTest::newRow("Anmeldebogen: Preis") << "11" << "1062" << "12,5,3" << true << none << "menu" << kNoQuestion;
    QTest::newRow("Zuchtmeldung: Deckdatum") << "12" << "1207" << date << true << none << "menu" << kNoQuestion;
    QTest::newRow("Impfzeugnis: Impfdatum") << "13" << "1207" << date << true << none << "menu" << kNoQuestion;
    QTest::newRow("Körschein: Körung am") << "17" << "1207" << date << true << none << "keys" << kNoQuestion;
    QTest::newRow("Abgabebeleg: Impfdatum") << "20" << "1207" << date << true << none << "menu" << kNoQuestion;
}

// Typed input, refused or not, then the screen left through the menu or the sheet's page
// through its tab: the leaving is decided by the question about unsaved input, never by
// the field, and the keyboard never stays with a widget out of sight.
void TestFrame::LeavingAfterTyping()
{
    QFETCH(QString, place);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(bool, bRefused);
    QFETCH(QStringList, filled);
    QFETCH(QString, leave);
    QFETCH(int, answer);
    AddHerd();
    CVidovuzevDoc& doc = m_pDb->Doc();
    CMainFrame frame(&doc);
    frame.resize(1200, 800);
    frame.show();
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    auto* pSheet = qobject_cast<CEigenschaften*>(frame.Rechts()->View(EScreen::Eigenschaften));
    QVERIFY(pSheet);
    QTabBar* pTabs = pSheet->m_pTab->tabBar();

    bool bScreen = false;
    const int nScreen = place.toInt(&bScreen);
    const EScreen screen = bScreen ? EScreen(nScreen) : EScreen::Eigenschaften;
    int page = -1;
    if (bScreen) {
        frame.Rechts()->ShowView(screen);
    } else {
        frame.Rechts()->ShowView(EScreen::Eigenschaften);
        // Animal 10 is the buck 3012 from AddHerd.
        QVERIFY(pSheet->SelectAnimal(10, QStringLiteral("K12"), QStringLiteral("3012"), QStringLiteral("Rex"),
                                     EListMode::Elterntiere));
        const QStringList pages{QStringLiteral("Grunddaten"), QStringLiteral("Abstammung"), QStringLiteral("Bewertung"),
                                QStringLiteral("Notizen"), QStringLiteral("Herdbuch")};
        page = pages.indexOf(place);
        QVERIFY(page >= 0);
        // The tab is clicked with the mouse, as a user would.
        QTest::mouseClick(pTabs, Qt::LeftButton, {}, pTabs->tabRect(page).center());
        QCOMPARE(pSheet->m_pTab->currentIndex(), page);
        QCoreApplication::processEvents(); // the page takes its animal
    }
    QWidget* pRoot = page >= 0 ? pSheet->m_pTab->widget(page) : frame.Rechts()->View(screen);
    // Selects the field's text with Ctrl+A and types over it. The field is returned only if it is
    // visible and then holds exactly the typed text, otherwise nullptr, so a field that refused
    // keys fails the QVERIFY2.
    const auto type = [pRoot](const QString& name, const QString& text) {
        auto* pEdit = pRoot->findChild<QWidget*>(name);
        if (!pEdit || !pEdit->isVisible())
            return static_cast<QWidget*>(nullptr);
        pEdit->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(pEdit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(pEdit, text);
        return TextOf(pEdit) == text ? pEdit : nullptr;
    };
    // Other fields are filled first, e.g. "1122=6" on the litter entry, so a save gets as far as
    // the field under test.
    for (const QString& pair : filled)
        QVERIFY2(type(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1)), qPrintable(pair));
    QWidget* pField = type(field, typed);
    QVERIFY2(pField, qPrintable(field));
    QVERIFY(pField->hasFocus());
    // Taken after typing, so only what the leaving writes shows up.
    const QString before = Dump(doc);
    m_pMessages->shown.clear();
    // Answers are queued only for rows that expect the question.
    if (answer != kNoQuestion)
        m_pMessages->answers = {answer};

    const bool bByTab = leave == QLatin1String("tab");
    if (bByTab) {
        // Clicks the first tab, the master data.
        QTest::mouseClick(pTabs, Qt::LeftButton, {}, pTabs->tabRect(0).center());
    } else if (leave == QLatin1String("keys")) {
        // The menu bar takes the keyboard from the field, which is no leaving of it.
        QTest::keyClick(pField, Qt::Key_F10);
        QTRY_VERIFY(frame.menuBar()->hasFocus());
        // F10 alone asked nothing.
        QCOMPARE(m_pMessages->shown, QStringList());
        QTest::keyClick(frame.menuBar(), Qt::Key_A);
        QMenu* pMenu = nullptr;
        QTRY_VERIFY((pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        // E in the menu opened by A chooses the address book.
        QTest::keyClick(pMenu, Qt::Key_E);
    } else {
        frame.CommandAction(CMainFrame::ID_ZUECHTER)->trigger();
    }
    QTest::qWait(50); // what was queued for the field has run

    // One screen and one page on show, the keys going to a widget in sight (offscreen, a
    // closed menu hands the activation back to the window late: ask the window).
    const bool bStays = answer == -1 || (answer == 1 && bRefused);
    int nShown = 0;
    for (int n = 1; n <= 21; ++n)
        nShown += frame.Rechts()->View(EScreen(n))->isVisible() ? 1 : 0;
    QCOMPARE(nShown, 1);
    // When leaving by tab, the sheet, or the place's screen, stays the current view.
    const EScreen shownScreen = bByTab || bStays ? screen : EScreen::Zuechter;
    QCOMPARE(frame.Rechts()->CurrentView(), shownScreen);
    if (bByTab) {
        const int shownPage = bStays ? page : 0;
        QCOMPARE(pSheet->m_pTab->currentIndex(), shownPage);
        for (int i = 0; i < pSheet->m_pTab->count(); ++i)
            QCOMPARE(pSheet->m_pTab->widget(i)->isVisible(), i == shownPage);
    }
    // The window's focus widget is asked, not the application's, as the comment above says.
    QWidget* pFocus = frame.focusWidget();
    QVERIFY2(!pFocus || pFocus->isVisible(),
             qPrintable(pFocus ? pFocus->metaObject()->className() + QLatin1Char(' ') + pFocus->objectName() : QString()));

    // At most the question and the save's refusal of the value, which the field gives as it does on leaving.
    QStringList expected;
    if (answer != kNoQuestion)
        expected << kLeaveQuestion;
    // After Ja with a refused value the save gives a second message, starting with the typed text
    // in „“ followed by "ist kein".
    if (answer == 1 && bRefused) {
        QCOMPARE(m_pMessages->shown.size(), 2);
        QVERIFY2(m_pMessages->shown.at(1).startsWith(QString::fromUtf8("„%1“ ist kein").arg(typed)),
                 qPrintable(m_pMessages->shown.at(1)));
        expected << m_pMessages->shown.at(1);
    }
    QCOMPARE(m_pMessages->shown, expected);
    // The database changed only when Ja stored a value the field accepts.
    QCOMPARE(Dump(doc) == before, !(answer == 1 && !bRefused));
    // When the screen stays, the focus and the typed text are still in the field.
    if (bStays) {
        QCOMPARE(pFocus, pField);
        QCOMPARE(TextOf(pField), typed);
        return;
    }
    // After Ja or with no question, the hidden field still holds the typed text; after Nein it is
    // not checked.
    if (answer == kNoQuestion || answer == 1)
        QCOMPARE(TextOf(pField), typed);

    // The next command goes through without a word about the value left behind.
    frame.CommandAction(CMainFrame::ID_NOTIZEN)->trigger();
    QTest::qWait(50);
    QCOMPARE(frame.Rechts()->CurrentView(), EScreen::Notizen);
    QCOMPARE(m_pMessages->shown, expected);
}

QTEST_MAIN(TestFrame)
#include "TestFrame.moc"

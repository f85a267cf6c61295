/*
 * Tests a set of custom Qt controls with Qt Test. Covered are the virtual list CQuickList, the
 * price and date fields, the typed-length limit, the tab control, the hyperlink and the focus
 * helpers for radio buttons. The list never holds its cells: a CListOwner answers each GetItemData
 * request and records how many came and for which rows, so tests can check which cells were asked
 * for. initTestCase routes messages into m_messages, so tests clear its shown list before acting
 * and compare it afterwards. Each X_data slot supplies the rows for the slot X.
 */
#include "TestSupport.h"

#include "controls/ClrButton.h"
#include "controls/DateField.h"
#include "controls/HyperLink.h"
#include "controls/NextField.h"
#include "controls/PreisEdit.h"
#include "controls/QuickEdit.h"
#include "controls/QuickList.h"
#include "controls/TypedLength.h"
#include "controls/XTabCtrl.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

// Owner of a CQuickList that makes every cell up on request and counts the requests.
class CListOwner : public QObject
{
    Q_OBJECT

public:
    // Default cell text is "row/col", e.g. row 2, column 1 gives "2/1"; QuickListEditing expects
    // that text in its editor, and the search tests replace the function.
    std::function<QString(int, int)> cell = [](int row, int col) {
        return QStringLiteral("%1/%2").arg(row).arg(col);
    };
    // Read on every request, so changing it takes effect at the next paint or edit.
    QSet<int> editable;        // columns that allow editing
    // While true, the Navigate handler clears allow, so key and mouse moves between columns are
    // refused.
    bool refuseNavigation = false;
    int calls = 0;
    // INT_MAX and -1 act as sentinels, so the first request sets both bounds through qMin and
    // qMax.
    int minRow = INT_MAX;
    int maxRow = -1;

    // The lambda uses this owner as its connection context, so the connection ends when the owner
    // is destroyed.
    void Attach(CQuickList* pList)
    {
        connect(pList, &CQuickList::GetItemData, this, &CListOwner::OnGetItemData);
        connect(pList, &CQuickList::Navigate, this, [this](QLNAVIGATE* p) {
            if (refuseNavigation)
                p->allow = false;
        });
    }
    // Called right before the step being measured, so calls and the row range cover only that
    // step.
    void ResetCount()
    {
        calls = 0;
        minRow = INT_MAX;
        maxRow = -1;
    }

public slots:
    // Counts the request, widens the row range and fills text, tooltip and edit permission from
    // cell and editable.
    void OnGetItemData(QLITEMDATA* p)
    {
        ++calls;
        minRow = qMin(minRow, p->item);
        maxRow = qMax(maxRow, p->item);
        p->text = cell(p->item, p->subItem);
        p->toolTip = p->text;
        p->allowEdit = editable.contains(p->subItem);
    }
};

// Test slots run by QTEST_MAIN; each slot ending in _data feeds rows to the slot with the same
// name.
class TestControls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void QuickListAsksOnlyForVisibleCells();
    void QuickListPrefixSearch_data();
    void QuickListPrefixSearch();
    void QuickListTypedSearchMovesFocus();
    void QuickListNavigation();
    void QuickListSelectionAndClick();
    void QuickListEditing();

    void PreisEditLeavingField_data();
    void PreisEditLeavingField();

    void TypedLengthForTypingOnly_data();
    void TypedLengthForTypingOnly();
    void DateFieldLeaving_data();
    void DateFieldLeaving();

    void TabCtrlDisabledTab();
    void TabCtrlSelectFirstTab();

    void HyperLinkOpening();

    void FocusGoesToTheCheckedRadio_data();
    void FocusGoesToTheCheckedRadio();

private:
    // Installed once by initTestCase; tests clear shown before acting and then compare its
    // entries.
    CTestMessages m_messages;
};

namespace {

// Types text as single key presses, umlauts included.
void TypeText(QWidget* w, const QString& text)
{
    // The key code is the upper-case code point, and the event text carries the character as
    // typed, so case and umlauts reach the widget.
    for (const QChar ch : text) {
        const auto key = Qt::Key(ch.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, w, key, QString(ch), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w, key, QString(ch), Qt::NoModifier);
    }
}

// Sends FocusOut straight to the widget, so its leave handling runs without showing it or moving
// the focus elsewhere.
void LeaveField(QWidget* w)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &out);
}

// owner is declared before list, so the list is destroyed first and can no longer ask the owner
// for data.
struct ListFixture
{
    ListFixture(int rows, int cols)
    {
        // A fixed size fixes how many rows fit in the viewport.
        list.resize(400, 300);
        list.SetFullRowSelect(true);
        owner.Attach(&list);
        for (int c = 0; c < cols; ++c)
            list.InsertColumn(c, QStringLiteral("Spalte %1").arg(c), Qt::AlignLeft, 80);
        // The row count is set last, after the owner is attached and the columns exist.
        list.SetItemCount(rows);
    }
    CListOwner owner;
    CQuickList list;
};

// GetCellRect fills rect by reference; its centre is where the mouse click goes.
QPoint CellCentre(CQuickList& list, int row, int col)
{
    QRect rect;
    list.GetCellRect(row, col, rect);
    return rect.center();
}

} // namespace

void TestControls::initTestCase()
{
    // Must run before any test, because refusal messages are counted in m_messages.
    SetMessages(&m_messages);
}

void TestControls::QuickListAsksOnlyForVisibleCells()
{
    // 100000 rows in 3 columns: asking for every cell would take 300000 requests, while the checks
    // allow only the visible rows times 3.
    ListFixture f(100000, 3);
    f.list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.list));

    // rowAt reads the rows at the viewport's first and last pixel; the bottom is -1 when the rows
    // end above the viewport's edge, and then the last item is used.
    auto visibleRows = [&] {
        const int top = f.list.rowAt(0);
        int bottom = f.list.rowAt(f.list.viewport()->height() - 1);
        return std::make_pair(top, bottom < 0 ? f.list.GetItemCount() - 1 : bottom);
    };

    f.owner.ResetCount();
    // grab paints the viewport at once, which triggers the data requests.
    f.list.viewport()->grab();
    auto [top, bottom] = visibleRows();
    QVERIFY(f.owner.calls > 0);
    // For example, 12 visible rows allow at most 36 requests.
    QVERIFY2(f.owner.calls <= (bottom - top + 1) * 3,
             qPrintable(QString::number(f.owner.calls)));
    QCOMPARE(f.owner.minRow, top);
    QCOMPARE(f.owner.maxRow, bottom);

    // Focusing a far row must scroll it into view, as checked at the next grab.
    f.list.SetFocusedItem(60000);
    f.owner.ResetCount();
    f.list.viewport()->grab();
    std::tie(top, bottom) = visibleRows();
    QVERIFY(top <= 60000 && 60000 <= bottom);
    QVERIFY(f.owner.calls <= (bottom - top + 1) * 3);
    QCOMPARE(f.owner.minRow, top);
    QCOMPARE(f.owner.maxRow, bottom);
}

void TestControls::QuickListPrefixSearch_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("findColumn");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("expected");

    // Rows are searched in column 1; start is the row the search begins at.
    const QStringList eight{"A1", "A2", "B7", "C1", "C2", "C3", "D1", "D2"};
    QTest::newRow("first match from start") << eight << 1 << "C" << 0 << 3;
    QTest::newRow("match at start row") << eight << 1 << "C" << 4 << 4;
    // Starting at row 5 finds no B before the end, so the search wraps to row 2.
    QTest::newRow("wraps past the end") << eight << 1 << "B" << 5 << 2;
    QTest::newRow("case does not count") << eight << 1 << "b7" << 0 << 2;
    QTest::newRow("longer prefix narrows") << eight << 1 << "C3" << 0 << 5;
    // "C33" is longer than every text, so nothing matches, not even "C3".
    QTest::newRow("prefix longer than text") << eight << 1 << "C33" << 0 << -1;
    QTest::newRow("no match") << eight << 1 << "X" << 3 << -1;
    // A start beyond the 8 rows still finds row 0.
    QTest::newRow("start beyond the rows") << eight << 1 << "A" << 99 << 0;
    QTest::newRow("umlaut without case") << QStringList{"Ober", "Übel"} << 1 << "üB" << 0 << 1;
    // findColumn -1 searches the current column 0, which holds "x" in every row, so the start row
    // 3 itself matches.
    QTest::newRow("current column") << eight << -1 << "x" << 3 << 3;
    QTest::newRow("empty list") << QStringList{} << 1 << "A" << 0 << -1;
}

void TestControls::QuickListPrefixSearch()
{
    QFETCH(QStringList, rows);
    QFETCH(int, findColumn);
    QFETCH(QString, prefix);
    QFETCH(int, start);
    QFETCH(int, expected);

    ListFixture f(rows.size(), 3);
    // Column 1 holds the texts; the current column 0 holds something else.
    f.owner.cell = [rows](int row, int col) { return col == 1 ? rows[row] : QStringLiteral("x"); };
    // Set directly on the list: the column FindItem compares against.
    f.list.m_nFindColumn = findColumn;
    f.owner.ResetCount();
    QCOMPARE(f.list.FindItem(prefix, start), expected);
    // An empty list answers -1 without a single data request.
    if (rows.isEmpty())
        QCOMPARE(f.owner.calls, 0);
}

void TestControls::QuickListTypedSearchMovesFocus()
{
    ListFixture f(8, 3);
    const QStringList rows{"A1", "A2", "B7", "C1", "C2", "C3", "D1", "D2"};
    // Every column returns the same text, so the current column does not matter.
    f.owner.cell = [rows](int row, int) { return rows[row]; };
    f.list.m_nFindColumn = 1;
    f.list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.list));

    // Quick keystrokes build one prefix "c2", which matches row 4.
    QTest::keyClicks(&f.list, "c2");
    QCOMPARE(f.list.GetFocusedItem(), 4);
    // Waiting longer than the keyboard input interval makes the next key start a new search
    // instead of extending "c2".
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    // A new search starts below the focused row and wraps round.
    QTest::keyClicks(&f.list, "a");
    // From row 4 the next A lies only past the end, so the wrap lands on row 0.
    QCOMPARE(f.list.GetFocusedItem(), 0);
}

void TestControls::QuickListNavigation()
{
    ListFixture f(5, 3);
    f.list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.list));
    f.list.SetFocusedItem(1);

    // Left at column 0 stays there; three Right presses in 3 columns stop at column 2.
    QTest::keyClick(&f.list, Qt::Key_Left);
    QCOMPARE(f.list.GetCurrentColumn(), 0);
    QTest::keyClick(&f.list, Qt::Key_Right);
    QTest::keyClick(&f.list, Qt::Key_Right);
    QTest::keyClick(&f.list, Qt::Key_Right);
    QCOMPARE(f.list.GetCurrentColumn(), 2);
    QCOMPARE(f.list.GetFocusedItem(), 1);

    // With navigation refused, Left and a click on row 3, column 0 leave column 2, yet the click
    // is still reported once as CellClick(3, 0).
    f.owner.refuseNavigation = true;
    QSignalSpy cellClicks(&f.list, &CQuickList::CellClick);
    QTest::keyClick(&f.list, Qt::Key_Left);
    QTest::mouseClick(f.list.viewport(), Qt::LeftButton, {}, CellCentre(f.list, 3, 0));
    QCOMPARE(f.list.GetCurrentColumn(), 2);
    QCOMPARE(cellClicks.count(), 1);
    QCOMPARE(cellClicks.at(0).at(0).toInt(), 3);
    QCOMPARE(cellClicks.at(0).at(1).toInt(), 0);

    f.owner.refuseNavigation = false;
    // With navigation allowed again, the click moves the current column to 1.
    QTest::mouseClick(f.list.viewport(), Qt::LeftButton, {}, CellCentre(f.list, 3, 1));
    QCOMPARE(f.list.GetCurrentColumn(), 1);
}

void TestControls::QuickListSelectionAndClick()
{
    ListFixture f(5, 3);
    f.list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.list));
    QSignalSpy changed(&f.list, &CQuickList::ItemChanged);
    QSignalSpy clicked(&f.list, &CQuickList::Clicked);
    QStringList order;
    // A single list records both signals, so their interleaving can be compared; the spies only
    // count each one.
    connect(&f.list, &CQuickList::ItemChanged, &f.list, [&](int r) { order << QString("sel %1").arg(r); });
    connect(&f.list, &CQuickList::Clicked, &f.list, [&](int r) { order << QString("click %1").arg(r); });

    QTest::mouseClick(f.list.viewport(), Qt::LeftButton, {}, CellCentre(f.list, 2, 1));
    QTest::mouseClick(f.list.viewport(), Qt::LeftButton, {}, CellCentre(f.list, 2, 1));
    QTest::keyClick(&f.list, Qt::Key_Down);
    // The first click selects and clicks, the second click on the same row only clicks, and Down
    // only selects.
    QCOMPARE(order, (QStringList{"sel 2", "click 2", "click 2", "sel 3"}));

    // A refill leaves no selection and reports nothing.
    f.list.SetItemCount(4);
    QCOMPARE(f.list.GetFocusedItem(), -1);
    // The counts stay at 2 each, so the refill sent neither signal.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(clicked.count(), 2);
}

void TestControls::QuickListEditing()
{
    // A dialog with a default button shows whether Return in the list or its editor leaks out and
    // presses OK.
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* pList = new CQuickList;
    auto* pDefault = new QPushButton("OK");
    pDefault->setDefault(true);
    layout->addWidget(pList);
    layout->addWidget(pDefault);
    CListOwner owner;
    owner.Attach(pList);
    owner.editable = {1};
    for (int c = 0; c < 3; ++c)
        pList->InsertColumn(c, QString(), Qt::AlignLeft, 80);
    pList->SetItemCount(5);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.activateWindow();
    pList->setFocus();
    // Row 2 with the current column 0, which is not editable.
    pList->SetFocusedItem(2);
    QSignalSpy defaultPressed(pDefault, &QPushButton::clicked);
    QSignalSpy ended(pList, &CQuickList::EndLabelEdit);

    // Column 0 is not editable: Enter does nothing and stays in the list.
    QTest::keyClick(pList, Qt::Key_Return);
    QVERIFY(!pList->GetEdit());
    QCOMPARE(defaultPressed.count(), 0);

    QTest::keyClick(pList, Qt::Key_Right);
    QTest::keyClick(pList, Qt::Key_Return);
    QPointer<CQuickEdit> pEdit = pList->GetEdit();
    QVERIFY(pEdit);
    // The editor starts with the cell text, cursor at its end: "2/1" has length 3.
    QCOMPARE(pEdit->text(), QString("2/1"));
    QCOMPARE(pEdit->cursorPosition(), 3);
    QTest::keyClicks(pEdit, "x");
    QTest::keyClick(pEdit, Qt::Key_Return);
    QVERIFY(!pList->GetEdit());
    QCOMPARE(pList->GetLastEndKey(), 13);
    QCOMPARE(ended.count(), 1);
    // Return reports row, column, the new text "2/1x" and false.
    QCOMPARE(ended.at(0), (QVariantList{2, 1, QString("2/1x"), false}));
    QCOMPARE(defaultPressed.count(), 0);
    // The editor is deleted later than GetEdit stops returning it, so QTRY waits until the
    // QPointer reads null.
    QTRY_VERIFY(!pEdit);

    // A text passed to EditSubItem replaces the cell text in the editor.
    QVERIFY(pList->EditSubItem(2, 1, "7"));
    QCOMPARE(pList->GetEdit()->text(), QString("7"));
    QTest::keyClick(pList->GetEdit(), Qt::Key_Escape);
    QCOMPARE(pList->GetLastEndKey(), 27);
    QCOMPARE(ended.count(), 2);
    // Escape reports a null text and true, and the dialog stays open.
    QVERIFY(ended.at(1).at(2).toString().isNull());
    QCOMPARE(ended.at(1).at(3).toBool(), true);
    QVERIFY(dialog.isVisible());

    // Scrolling ends an edit and keeps its text.
    pList->SetItemCount(500);
    QVERIFY(pList->EditSubItem(0, 1));
    // Scrolling the edited row out of view ends the edit; the report keeps the text "0/1" and the
    // end key reads 0.
    pList->scrollToBottom();
    QVERIFY(!pList->GetEdit());
    QCOMPARE(ended.count(), 3);
    QCOMPARE(ended.at(2).at(2).toString(), QString("0/1"));
    QCOMPARE(pList->GetLastEndKey(), 0);

    // An owner may refuse the edit.
    connect(pList, &CQuickList::BeginLabelEdit, pList,
            [](int, int, QString*, bool* pRefuse) { *pRefuse = true; });
    QVERIFY(!pList->EditSubItem(499, 1));
}

void TestControls::PreisEditLeavingField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("refused");

    QTest::newRow("decimal comma") << "12,5" << "12,50" << false;
    QTest::newRow("whole number") << "7" << "7,00" << false;
    // Zero in any spelling, including negative zero after rounding, leaves the field empty.
    QTest::newRow("zero") << "0" << "" << false;
    QTest::newRow("zero with decimals") << "0,00" << "" << false;
    QTest::newRow("negative zero") << "-0,00" << "" << false;
    QTest::newRow("rounds to negative zero") << "-0,001" << "" << false;
    // Amounts are rounded to two decimals: 1234,567 becomes 1234,57.
    QTest::newRow("rounded to cents") << "1234,567" << "1234,57" << false;
    // Written longer than the six typed characters, still whole: no other amount.
    QTest::newRow("seven digits") << "1234567" << "1234567,00" << false;
    QTest::newRow("five digits") << "12345" << "12345,00" << false;
    QTest::newRow("negative") << "-3" << "-3,00" << false;
    QTest::newRow("decimal point") << "4.5" << "4,50" << false;
    QTest::newRow("comma without cents") << "5," << "5,00" << false;
    // Letters never reach the field, as the loop in the test checks, so this arrives as "12,5".
    QTest::newRow("letters swallowed") << "1a2ä,5" << "12,50" << false;
    QTest::newRow("letters only") << "abcÄ" << "" << false;
    QTest::newRow("empty") << "" << "" << false;
    // Reading only the leading number would print another amount than typed.
    QTest::newRow("two commas") << "12,5,3" << "12,5,3" << true;
    QTest::newRow("grouped thousands") << "1.234,5" << "1.234,5" << true;
    QTest::newRow("minus alone") << "-" << "-" << true;
    QTest::newRow("trailing sign") << "5-" << "5-" << true;
}

void TestControls::PreisEditLeavingField()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, refused);

    // Not shown: TypeText and LeaveField send their events straight to the widget.
    CPreisEdit edit;
    TypeText(&edit, typed);
    for (const QChar ch : edit.text())
        QVERIFY2(!ch.isLetter(), qPrintable(edit.text()));
    m_messages.shown.clear();
    LeaveField(&edit);
    QCOMPARE(edit.text(), shown);
    // A refusal shows exactly one message, and the field keeps the text as typed.
    QCOMPARE(m_messages.shown.size(), refused ? 1 : 0);
    if (refused)
        QVERIFY2(m_messages.shown.at(0).contains(typed), qPrintable(m_messages.shown.at(0)));
}

void TestControls::DateFieldLeaving_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown"); // once the field is left
    QTest::addColumn<bool>("bRefused");
    // Two-digit years are widened: 10 becomes 2010 and 97 becomes 1997, and day and month get two
    // digits.
    QTest::newRow("short date") << "1.3.10" << "01.03.2010" << false;
    QTest::newRow("year above 50") << "5.11.97" << "05.11.1997" << false;
    QTest::newRow("29 February, leap year") << "29.2.2024" << "29.02.2024" << false;
    QTest::newRow("empty") << "" << "" << false;
    QTest::newRow("31 February") << "31.02.2025" << "31.02.2025" << true;
    QTest::newRow("31 April, short") << "31.4.25" << "31.4.25" << true;
    QTest::newRow("month 13") << "1.13.2010" << "1.13.2010" << true;
    // Dates before 1970 are refused like dates that do not exist.
    QTest::newRow("before 1970") << "12.5.1965" << "12.5.1965" << true;
    QTest::newRow("no year") << "1.3." << "1.3." << true;
    QTest::newRow("letters") << "heute" << "heute" << true;
}

// A date that does not exist is never shown or kept as another day: the field refuses
// it with the message, keeps the text and the focus, and does so each time it is left.
void TestControls::DateFieldLeaving()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, bRefused);
    m_messages.shown.clear();
    QWidget form;
    auto* pDate = new QLineEdit;
    auto* pNext = new QLineEdit;
    auto* pLayout = new QVBoxLayout(&form);
    pLayout->addWidget(pDate);
    pLayout->addWidget(pNext);
    // TakeDate yields an optional text; the field is rewritten only when it has a value.
    WatchDateField(pDate, [pDate] {
        if (const std::optional<QString> date = TakeDate(pDate))
            pDate->setText(*date);
    });
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    pDate->setFocus();
    QTest::keyClicks(pDate, typed);
    pNext->setFocus();
    // Lets the leave handling that the focus change started run before the checks.
    QCoreApplication::processEvents();
    QCOMPARE(pDate->text(), shown);
    QCOMPARE(m_messages.shown, bRefused ? QStringList{NoDateMessage(typed)} : QStringList());
    // A refused date keeps the focus in the date field.
    QCOMPARE(pDate->hasFocus(), bRefused);
    if (!bRefused)
        return;
    pNext->setFocus();
    QCoreApplication::processEvents();
    // Leaving a second time refuses again: two equal messages, focus kept and the whole text
    // selected.
    QCOMPARE(m_messages.shown, QStringList(2, NoDateMessage(typed)));
    QVERIFY(pDate->hasFocus());
    QCOMPARE(pDate->selectedText(), typed);
}

void TestControls::TabCtrlDisabledTab()
{
    CXTabCtrl tab;
    QWidget pages[3];
    tab.AddTab(&pages[0], "Grunddaten", 0);
    tab.AddTab(&pages[1], "Abstammung", 1);
    tab.AddTab(&pages[2], "Bewertungen", 1);
    // Tab 1 is disabled before the control is shown.
    tab.EnableTab(1, false);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    QSignalSpy load(&tab, &CXTabCtrl::LoadAnimal);

    // Clicking the disabled tab keeps tab 0 and its page, yet one LoadAnimal still arrives once
    // the event loop runs.
    QTest::mouseClick(tab.tabBar(), Qt::LeftButton, {}, tab.tabBar()->tabRect(1).center());
    QCOMPARE(tab.currentIndex(), 0);
    QVERIFY(pages[0].isVisible());
    QVERIFY(!pages[1].isVisible());
    QCOMPARE(load.count(), 0); // posted, not sent
    QTRY_COMPARE(load.count(), 1);

    QTest::mouseClick(tab.tabBar(), Qt::LeftButton, {}, tab.tabBar()->tabRect(2).center());
    QCOMPARE(tab.currentIndex(), 2);
    QVERIFY(pages[2].isVisible());
    QTRY_COMPARE(load.count(), 2);

    // Once re-enabled, tab 1 can be selected and again brings one LoadAnimal.
    tab.EnableTab(1, true);
    QTest::mouseClick(tab.tabBar(), Qt::LeftButton, {}, tab.tabBar()->tabRect(1).center());
    QCOMPARE(tab.currentIndex(), 1);
    QTRY_COMPARE(load.count(), 3);
}

void TestControls::TabCtrlSelectFirstTab()
{
    CXTabCtrl tab;
    QWidget pages[2];
    tab.AddTab(&pages[0], "Grunddaten");
    tab.AddTab(&pages[1], "Abstammung");
    QSignalSpy load(&tab, &CXTabCtrl::LoadAnimal);

    // Returns true when tab 0 is already current.
    QVERIFY(tab.SelectFirstTab()); // already selected
    QCOMPARE(tab.currentIndex(), 0);

    tab.setCurrentIndex(1);
    tab.EnableTab(0, false);
    // With tab 0 disabled it returns false and leaves tab 1 current.
    QVERIFY(!tab.SelectFirstTab());
    QCOMPARE(tab.currentIndex(), 1);

    tab.EnableTab(0, true);
    QVERIFY(tab.SelectFirstTab());
    QCOMPARE(tab.currentIndex(), 0);
    // Posted LoadAnimal signals arrive only here, so the count below covers all three changes.
    QCoreApplication::processEvents();
    QCOMPARE(load.count(), 1); // only the user's change to tab 1
}

// Receives the addresses the test scheme opens.
class CUrlSink : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // Registered with setUrlHandler by name, so it must remain a slot.
    void Open(const QUrl& url) { opened << url; }
};

void TestControls::HyperLinkOpening()
{
    CUrlSink sink;
    // A handler for this scheme receives the opened address instead of an outside program; it is
    // removed at the end.
    QDesktopServices::setUrlHandler("vidotest", &sink, "Open");
    CHyperLink link("Zur Seite", "vidotest://seite");
    // The tooltip shows the link's address.
    QCOMPARE(link.toolTip(), QString("vidotest://seite"));

    m_messages.shown.clear();
    QTest::mouseClick(&link, Qt::LeftButton);
    QCOMPARE(sink.opened, (QList<QUrl>{QUrl("vidotest://seite")}));
    QVERIFY(link.GetVisited());
    QVERIFY(m_messages.shown.isEmpty());

    // A blank address cannot be opened: GotoURL returns false, nothing counts as visited, and one
    // message appears with the fixed prefix.
    CHyperLink broken("kein Ziel", " ");
    QVERIFY(!broken.GotoURL(" "));
    QVERIFY(!broken.GetVisited());
    QCOMPARE(m_messages.shown.size(), 1);
    QVERIFY(m_messages.shown.at(0).startsWith("Unable to open hyperlink:\n\n"));
    QDesktopServices::unsetUrlHandler("vidotest");
}

void TestControls::TypedLengthForTypingOnly_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("edit") << "edit";
    QTest::newRow("editable combo box") << "combo";
    QTest::newRow("multi-line edit") << "plain";
}

// The program puts any text into a field; typing stops at the limit, or at the length of a
// longer text the program put there.
void TestControls::TypedLengthForTypingOnly()
{
    QFETCH(QString, kind);
    QWidget window;
    auto* pLayout = new QVBoxLayout(&window);
    // pTyped receives the keys, put sets text the way the program does, and text reads back what
    // the control holds.
    QWidget* pTyped = nullptr;
    std::function<void(const QString&)> put;
    std::function<QString()> text;
    if (kind == QLatin1String("edit")) {
        auto* pEdit = new QLineEdit;
        CTypedLength::Limit(pEdit, 5);
        pLayout->addWidget(pEdit);
        pTyped = pEdit;
        put = [pEdit](const QString& t) { pEdit->setText(t); };
        text = [pEdit] { return pEdit->text(); };
    } else if (kind == QLatin1String("combo")) {
        auto* pBox = new QComboBox;
        pBox->setEditable(true);
        // NoInsert keeps typed text from becoming new list entries.
        pBox->setInsertPolicy(QComboBox::NoInsert);
        CTypedLength::Limit(pBox->lineEdit(), 5);
        pLayout->addWidget(pBox);
        pTyped = pBox->lineEdit();
        // Adding an entry and selecting it puts its text into the line edit.
        put = [pBox](const QString& t) {
            pBox->addItem(t);
            pBox->setCurrentIndex(pBox->count() - 1);
        };
        text = [pBox] { return pBox->currentText(); };
    } else {
        auto* pEdit = new QPlainTextEdit;
        CTypedLength::Limit(pEdit, 5);
        pLayout->addWidget(pEdit);
        pTyped = pEdit;
        put = [pEdit](const QString& t) {
            pEdit->setPlainText(t);
            // The cursor goes to the end, so later typing appends as in the line edits.
            pEdit->moveCursor(QTextCursor::End);
        };
        text = [pEdit] { return pEdit->toPlainText(); };
    }
    window.show();
    QApplication::setActiveWindow(&window); // the combo box completes only with the focus
    QVERIFY(QTest::qWaitForWindowActive(&window));
    pTyped->setFocus();

    // Typing stops at the limit of 5: "abcde".
    QTest::keyClicks(pTyped, QStringLiteral("abcdefgh"));
    QCOMPARE(text(), QStringLiteral("abcde"));
    put(QStringLiteral("0123456789"));
    QCOMPARE(text(), QStringLiteral("0123456789"));
    // At length 10, "x" is refused; after Backspace the length is 9, "y" fills it to 10 again and
    // "z" is refused, giving "012345678y".
    QTest::keyClicks(pTyped, QStringLiteral("x"));
    QCOMPARE(text(), QStringLiteral("0123456789"));
    QTest::keyClick(pTyped, Qt::Key_Backspace);
    QTest::keyClicks(pTyped, QStringLiteral("yz"));
    QCOMPARE(text(), QStringLiteral("012345678y"));
    // A shorter text brings the limit back to 5: "ab" plus "cde".
    put(QStringLiteral("ab"));
    QTest::keyClicks(pTyped, QStringLiteral("cdefg"));
    QCOMPARE(text(), QStringLiteral("abcde"));

    if (kind == QLatin1String("combo")) {
        // Typing the start of a longer entry of the list completes it whole.
        auto* pEdit = static_cast<QLineEdit*>(pTyped);
        pEdit->clear();
        // The completer fills in the entry "0123456789" put there earlier, which is longer than
        // the limit.
        QTest::keyClicks(pEdit, QStringLiteral("0123"));
        QCOMPARE(text(), QStringLiteral("0123456789"));
    }
}

// Generates main, which runs every private slot of TestControls.
QTEST_MAIN(TestControls)
void TestControls::FocusGoesToTheCheckedRadio_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("bButtonGroup"); // a QButtonGroup, else buttons exclusive by their parent
    // Six rows: three ways of giving focus, each with a QButtonGroup and with plain auto-exclusive
    // buttons.
    for (const bool bGroup : {true, false}) {
        const char* kind = bGroup ? "button group" : "auto-exclusive";
        for (const char* path : {"first field", "Enter", "pane switch"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(path), QLatin1String(kind))))
                << QString::fromLatin1(path) << bGroup;
    }
}

// The radio the keyboard last left takes Tab until another gets the focus; after the
// program checked another one, every way the program gives the focus goes to the checked one.
void TestControls::FocusGoesToTheCheckedRadio()
{
    QFETCH(QString, path);
    QFETCH(bool, bButtonGroup);
    QWidget form;
    auto* pLayout = new QVBoxLayout(&form);
    auto* pBefore = new QLineEdit;
    auto* pRadios = new QWidget;
    auto* pRadioLayout = new QVBoxLayout(pRadios);
    auto* pBuck = new QRadioButton(QStringLiteral("Rammler"));
    auto* pDoe = new QRadioButton(QString::fromUtf8("Häsin"));
    pRadioLayout->addWidget(pBuck);
    pRadioLayout->addWidget(pDoe);
    if (bButtonGroup) {
        auto* pGroup = new QButtonGroup(&form);
        pGroup->addButton(pBuck);
        pGroup->addButton(pDoe);
    }
    pLayout->addWidget(pBefore);
    pLayout->addWidget(pRadios);
    pLayout->addWidget(new QLineEdit);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    // Doe takes the focus by Tab, after which Buck no longer accepts Tab focus.
    pDoe->setFocus(Qt::TabFocusReason);
    QVERIFY(!(pBuck->focusPolicy() & Qt::TabFocus));
    // The program checks Buck and moves the focus away, so the focus has to come back through one
    // of the paths.
    pBuck->setChecked(true);
    pBefore->setFocus();

    // The three paths are FocusFirstField on the radio container, MoveToNextField from the field
    // above as after Enter, and GiveFocus aimed at Doe; each must end on the checked Buck.
    if (path == QLatin1String("first field"))
        FocusFirstField(pRadios);
    else if (path == QLatin1String("Enter"))
        MoveToNextField(pBefore, &form);
    else
        GiveFocus(pDoe, Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), pBuck);
    // Down from the focused Buck checks Doe, so the focus sits on a working radio.
    QTest::keyClick(pBuck, Qt::Key_Down);
    QVERIFY(pDoe->isChecked());
}

#include "TestControls.moc"

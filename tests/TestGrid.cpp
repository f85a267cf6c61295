/*
 * Drives CMsflexgrid1 and its CEditGrid subclass only through their public calls and synthetic key
 * and mouse events. The checks cover cell storage, key navigation around fixed rows and columns,
 * scrolling, clicks, redraw suppression and the edit buffer. Tests that depend on geometry first
 * call SetUp, which sizes and shows the grid so that childAt, viewport positions and visibility
 * checks have a real layout to work on. Each test builds its own grid on the stack, so no state
 * carries over between slots.
 */
#include "TestSupport.h"

#include "controls/EditGrid.h"

#include <QPointer>
#include <QTableView>
#include <QTest>

class TestGrid : public QObject
{
    Q_OBJECT

private slots:
    void CellsAndCurrentCell();
    void KeyMoves_data();
    void KeyMoves();
    void FixedPartStaysInView();
    void KeyMoveScrollsIntoView();
    void ClickOnFixedCellKeepsCurrentCell();
    void SelectableFixedRow();
    void NoRepaintWhileRedrawIsOff();
    void Typing();
    void BufferFollowsTheShownCell();
};

namespace
{
// A shown grid of rows × cols with 1000-twip columns, small enough to scroll.
void SetUp(CMsflexgrid1& grid, int rows, int cols, int fixedRows, int fixedCols)
{
    // The small window with 1000-twip columns keeps only a few columns in view, so tests with many
    // columns must scroll. Row and column counts are set before the fixed counts and the widths.
    grid.resize(400, 200);
    grid.SetRows(rows);
    grid.SetCols(cols);
    grid.SetFixedRows(fixedRows);
    grid.SetFixedCols(fixedCols);
    for (int col = 0; col < cols; ++col)
        grid.SetColWidth(col, 1000);
    grid.show();
    // QVERIFY inside this helper returns only from SetUp, so a grid that is never exposed marks
    // the test failed while the calling slot still runs on.
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
}
} // namespace

void TestGrid::CellsAndCurrentCell()
{
    CMsflexgrid1 grid;
    grid.SetRows(4);   // header row and three rows
    grid.SetCols(3);
    QCOMPARE(grid.Rows(), 4);
    // A cell that was never written reads back as an empty QString.
    QCOMPARE(grid.GetTextMatrix(3, 2), QString());

    grid.SetRow(2);
    grid.SetCol(1);
    // Writing by row and column leaves the current cell at (2, 1), as the next two checks show.
    grid.SetTextMatrix(3, 2, "x");
    QCOMPARE(grid.Row(), 2);
    QCOMPARE(grid.Col(), 1);
    QCOMPARE(grid.GetTextMatrix(3, 2), QString("x"));

    // SetText and SetCellFontBold act only on the current cell (2, 1), so cell (3, 2) stays
    // non-bold.
    grid.SetText("current");
    QCOMPARE(grid.GetTextMatrix(2, 1), QString("current"));
    grid.SetCellFontBold(true);
    QVERIFY(grid.CellFontBold(2, 1));
    QVERIFY(!grid.CellFontBold(3, 2));

    // A column's alignment reaches cells set before and after it.
    grid.SetColAlignment(2, 3);
    grid.SetTextMatrix(1, 2, "later");
    // Alignment code 3 is expected to read back as horizontally centred and top-aligned, both for
    // (3, 2), written before, and (1, 2), written after.
    QCOMPARE(grid.CellAlignment(3, 2), Qt::AlignHCenter | Qt::AlignTop);
    QCOMPARE(grid.CellAlignment(1, 2), Qt::AlignHCenter | Qt::AlignTop);

    grid.SetRows(2);   // fewer rows drop the cells below
    grid.SetRows(4);
    // Growing back to 4 rows brings back empty cells, not the old "x".
    QCOMPARE(grid.GetTextMatrix(3, 2), QString());
}

void TestGrid::KeyMoves_data()
{
    // Each row sets up a 5 × 4 grid with the given fixed counts, puts the current cell at (row,
    // col), sends key with modifiers and expects (newRow, newCol). Keys and modifiers travel as
    // int and are cast back in KeyMoves.
    QTest::addColumn<int>("fixedRows");
    QTest::addColumn<int>("fixedCols");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("newRow");
    QTest::addColumn<int>("newCol");

    // 5 rows, 4 columns.
    QTest::newRow("right") << 0 << 1 << 2 << 1 << int(Qt::Key_Right) << 0 << 2 << 2;
    QTest::newRow("tab") << 0 << 1 << 2 << 1 << int(Qt::Key_Tab) << 0 << 2 << 2;
    // Shift+Tab is expected to move right just like Tab, from column 1 to column 2.
    QTest::newRow("shift tab goes right too") << 0 << 1 << 2 << 1 << int(Qt::Key_Tab) << int(Qt::ShiftModifier) << 2 << 2;
    QTest::newRow("right at last column") << 0 << 1 << 2 << 3 << int(Qt::Key_Right) << 0 << 2 << 3;
    QTest::newRow("enter") << 0 << 1 << 2 << 1 << int(Qt::Key_Return) << 0 << 3 << 1;
    QTest::newRow("down at last row") << 0 << 1 << 4 << 1 << int(Qt::Key_Down) << 0 << 4 << 1;
    // With column 0 fixed, Left from column 1 stays put; without fixed columns, as in the next
    // row, it reaches column 0.
    QTest::newRow("left stops at first free column") << 0 << 1 << 2 << 1 << int(Qt::Key_Left) << 0 << 2 << 1;
    QTest::newRow("left without fixed columns") << 1 << 0 << 2 << 1 << int(Qt::Key_Left) << 0 << 2 << 0;
    QTest::newRow("up reaches an unfixed row 0") << 0 << 1 << 1 << 1 << int(Qt::Key_Up) << 0 << 0 << 1;
    // Up reaches row 0 only when that row is not fixed.
    QTest::newRow("up stops below a fixed row") << 1 << 0 << 1 << 1 << int(Qt::Key_Up) << 0 << 1 << 1;
}

void TestGrid::KeyMoves()
{
    QFETCH(int, fixedRows);
    QFETCH(int, fixedCols);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, newRow);
    QFETCH(int, newCol);

    CMsflexgrid1 grid;
    SetUp(grid, 5, 4, fixedRows, fixedCols);
    grid.setFocus();
    grid.SetRow(row);
    grid.SetCol(col);
    QTest::keyClick(&grid, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(grid.Row(), newRow);
    QCOMPARE(grid.Col(), newCol);
}

void TestGrid::FixedPartStaysInView()
{
    CMsflexgrid1 grid;
    // 60 rows × 50 columns with one fixed row and one fixed column; labels go in the corner, in
    // the header above column 40 and in the fixed cell left of row 30.
    SetUp(grid, 60, 50, 1, 1);
    grid.SetTextMatrix(0, 0, "corner");
    grid.SetTextMatrix(0, 40, "date 40");
    grid.SetTextMatrix(30, 0, "animal 30");

    // Scrolling to left column 40 and top row 30 must hide the columns and rows before them while
    // the fixed row and column stay drawn.
    grid.SetLeftCol(40);
    grid.SetTopRow(30);
    QVERIFY(grid.ColIsVisible(40));
    QVERIFY(!grid.ColIsVisible(39));
    QVERIFY(grid.RowIsVisible(30));
    QVERIFY(!grid.RowIsVisible(29));

    // What is drawn at the top-left, in row 0 above column 40 and left of row 30.
    auto cellAt = [&grid](QPoint pos) {
        // The widget under a point belongs to whichever table view draws that spot, so the lambda
        // asks that view's own model, mapping the point into its viewport. Anything that is not a
        // QTableView yields an empty string.
        auto* pView = qobject_cast<QTableView*>(grid.childAt(pos)->parentWidget());
        if (!pView)
            return QString();
        return pView->model()->data(pView->indexAt(pView->viewport()->mapFrom(&grid, pos))).toString();
    };
    // Three pixels inside the viewport's top-left corner lands in the corner cell. One
    // fixed-column width to the right is column 40, the first scrolled column, and one row height
    // down is row 30.
    const QPoint origin = grid.viewport()->geometry().topLeft() + QPoint(3, 3);
    const int width = grid.columnWidth(0);
    const int height = grid.rowHeight(0);
    QCOMPARE(cellAt(origin), QString("corner"));
    QCOMPARE(cellAt(origin + QPoint(width, 0)), QString("date 40"));
    QCOMPARE(cellAt(origin + QPoint(0, height)), QString("animal 30"));
}

void TestGrid::KeyMoveScrollsIntoView()
{
    CMsflexgrid1 grid;
    // With one fixed column out of 50, 48 Right presses take the current cell from column 1 to
    // column 49, the last one. Each step must leave the current column visible.
    SetUp(grid, 40, 50, 0, 1);
    grid.setFocus();
    grid.SetRow(0);
    grid.SetCol(1);
    for (int i = 0; i < 48; ++i) {
        QTest::keyClick(&grid, Qt::Key_Right);
        QVERIFY2(grid.ColIsVisible(grid.Col()), qPrintable(QString::number(grid.Col())));
    }
    // 39 Down presses go from row 0 to row 39, the last of 40 rows, with no fixed row in the way.
    for (int i = 0; i < 39; ++i) {
        QTest::keyClick(&grid, Qt::Key_Down);
        QVERIFY(grid.RowIsVisible(grid.Row()));
    }
    for (int i = 0; i < 48; ++i) {
        QTest::keyClick(&grid, Qt::Key_Left);
        QVERIFY(grid.ColIsVisible(grid.Col()));
    }
    // 48 Left presses bring it back to column 1, the first free column.
    QCOMPARE(grid.Col(), 1);
}

void TestGrid::ClickOnFixedCellKeepsCurrentCell()
{
    CMsflexgrid1 grid;
    SetUp(grid, 5, 4, 1, 1);
    int clicks = 0;
    // Counts Click signals so the test can tell a click on a fixed cell from one on a free cell.
    connect(&grid, &CMsflexgrid1::Click, [&clicks] { ++clicks; });
    grid.SetRow(2);
    grid.SetCol(2);

    // Three pixels in from the left and just below the header row hits the fixed cell of column 0,
    // row 1. The click goes to the child widget there, mapped into its coordinates.
    const QPoint fixedCell = grid.viewport()->geometry().topLeft() + QPoint(3, grid.rowHeight(0) + 3);
    QWidget* pTarget = grid.childAt(fixedCell);
    QTest::mouseClick(pTarget, Qt::LeftButton, {}, pTarget->mapFrom(&grid, fixedCell));
    // A click on a fixed cell neither moves the current cell from (2, 2) nor emits Click.
    QCOMPARE(grid.Row(), 2);
    QCOMPARE(grid.Col(), 2);
    QCOMPARE(clicks, 0);

    // Cell (3, 3) is located in viewport coordinates and clicked at its centre, which makes it
    // current and emits Click once.
    const QRect cell(grid.columnViewportPosition(3), grid.rowViewportPosition(3), grid.columnWidth(3), grid.rowHeight(3));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(grid.Row(), 3);
    QCOMPARE(grid.Col(), 3);
    QCOMPARE(clicks, 1);
}

void TestGrid::SelectableFixedRow()
{
    CMsflexgrid1 grid;
    SetUp(grid, 40, 10, 1, 1);
    // With fixed rows selectable, a click on fixed row 0 makes it current even while the grid is
    // scrolled to top row 30.
    grid.SetFixedRowsSelectable(true);
    int clicks = 0;
    connect(&grid, &CMsflexgrid1::Click, [&clicks] { ++clicks; });
    grid.SetRow(35);
    grid.SetCol(2);
    grid.SetTopRow(30);

    // The date row is still shown above row 30 and takes the click.
    const QPoint dateCell = grid.viewport()->geometry().topLeft() +
                            QPoint(grid.columnWidth(0) + grid.columnWidth(1) + 3, 3);
    // The x offset skips the widths of columns 0 and 1 plus 3 pixels, so the point lies in column
    // 2 of row 0; hence the expected (0, 2) with one Click.
    QWidget* pTarget = grid.childAt(dateCell);
    QTest::mouseClick(pTarget, Qt::LeftButton, {}, pTarget->mapFrom(&grid, dateCell));
    QCOMPARE(grid.Row(), 0);
    QCOMPARE(grid.Col(), 2);
    QCOMPARE(clicks, 1);

    grid.setFocus();
    // Down from row 0 goes to row 1 and must scroll it back into view, since the grid still shows
    // rows from 30 on; Up then returns to row 0.
    QTest::keyClick(&grid, Qt::Key_Down);
    QCOMPARE(grid.Row(), 1);
    QVERIFY(grid.RowIsVisible(1));
    QTest::keyClick(&grid, Qt::Key_Up);
    QCOMPARE(grid.Row(), 0);
}

namespace
{
// Counts Paint events reaching the watched object and returns false, so every event still reaches
// it.
class CPaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};
} // namespace

void TestGrid::NoRepaintWhileRedrawIsOff()
{
    CMsflexgrid1 grid;
    SetUp(grid, 20, 10, 1, 1);
    CPaintCounter counter;
    grid.viewport()->installEventFilter(&counter);
    // Paints left over from showing the grid are flushed before the count is reset, so only paints
    // during the writes are counted.
    QCoreApplication::processEvents();

    counter.paints = 0;
    grid.SetRedraw(false);
    // 200 writes, with events processed after each row; none may cause a paint while redraw is
    // off.
    for (int row = 0; row < 20; ++row) {
        for (int col = 0; col < 10; ++col)
            grid.SetTextMatrix(row, col, QString::number(row * col));
        QCoreApplication::processEvents();
    }
    QCOMPARE(counter.paints, 0);
    grid.SetRedraw(true);
    // Turning redraw back on must repaint, which QTRY_VERIFY waits for, yet at most twice rather
    // than once per write.
    QTRY_VERIFY(counter.paints >= 1);
    QVERIFY(counter.paints <= 2);
}

void TestGrid::Typing()
{
    // CEditGrid types into the current cell through the buffer m_strCell; CellEdited is counted to
    // see which keys change a cell.
    CEditGrid grid;
    SetUp(grid, 3, 3, 1, 1);
    int edits = 0;
    connect(&grid, &CEditGrid::CellEdited, [&edits] { ++edits; });
    grid.setFocus();
    grid.SetRow(1);
    grid.SetCol(1);
    // Typed characters append to cell (1, 1), and Backspace removes the last one, leaving "4,5".
    QTest::keyClicks(&grid, "4,5x");
    QCOMPARE(grid.GetTextMatrix(1, 1), QString("4,5x"));
    QTest::keyClick(&grid, Qt::Key_Backspace);
    QCOMPARE(grid.GetTextMatrix(1, 1), QString("4,5"));

    // Right moves to (1, 2), whose buffer starts empty. After "7" is typed, Left returns to (1, 1)
    // and reloads its text "4,5" into the buffer.
    QTest::keyClick(&grid, Qt::Key_Right);
    QCOMPARE(grid.m_strCell, QString());
    QTest::keyClicks(&grid, "7");
    QTest::keyClick(&grid, Qt::Key_Left);
    QCOMPARE(grid.m_strCell, QString("4,5"));
    QTest::keyClick(&grid, Qt::Key_Delete);
    QCOMPARE(grid.GetTextMatrix(1, 1), QString());
    QCOMPARE(grid.GetTextMatrix(1, 2), QString("7"));
    // Seven edits: four typed characters, one Backspace, the "7" and the Delete; the Right and
    // Left moves count for none.
    QCOMPARE(edits, 7);
}

void TestGrid::BufferFollowsTheShownCell()
{
    CEditGrid grid;
    SetUp(grid, 4, 4, 0, 1);
    grid.setFocus();
    grid.SetRow(1);
    grid.SetCol(1);
    // "12" typed into (1, 1) fills the buffer before the program writes that cell itself.
    QTest::keyClicks(&grid, "12");

    // The program refills the table under the current cell (columns shifted).
    grid.SetTextMatrix(1, 1, "3,5");
    QTest::keyClicks(&grid, "0");
    // Typing "0" appends to the shown "3,5", not to the stale "12", which gives "3,50".
    QCOMPARE(grid.GetTextMatrix(1, 1), QString("3,50"));

    // Emptying every cell empties the buffer too.
    grid.Clear();
    // Clear empties the cells but keeps the current row at 1, and the next key starts from an
    // empty buffer.
    QCOMPARE(grid.Row(), 1);
    QTest::keyClicks(&grid, "9");
    QCOMPARE(grid.GetTextMatrix(1, 1), QString("9"));

    // Moved by the program, not by a key.
    grid.SetTextMatrix(2, 1, "5");
    grid.SetRow(2);
    // After SetRow(2), the buffer holds row 2's "5", so Backspace empties (2, 1) and (1, 1) keeps
    // "9".
    QTest::keyClick(&grid, Qt::Key_Backspace);
    QCOMPARE(grid.GetTextMatrix(2, 1), QString());
    QCOMPARE(grid.GetTextMatrix(1, 1), QString("9"));
}

QTEST_MAIN(TestGrid)
#include "TestGrid.moc"

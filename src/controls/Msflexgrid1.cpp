/*
 * Builds a grid on QTableWidget whose fixed rows and columns stay in view through three overlay
 * views: top, left and corner. The overlays share the grid's model and selection model and lie
 * over the viewport. Scroll-bar and header-resize connections keep them in step, and
 * UpdateOverlays runs after every change of size or count. Sizes are converted between twips and
 * pixels through the logical DPI, and cell formatting goes through CellItem, which creates items
 * only when needed. A key press goes to KeyDown, then HandleKey, then MoveForKey, and only then
 * becomes KeyPress characters.
 */
#include "Msflexgrid1.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>

namespace
{
// Pixels are twips times DPI divided by 1440, so 1440 twips at 96 DPI are 96 pixels.
const int kTwipsPerInch = 1440;

// Shared by the grid and its overlays so their cells match: no headers, pixel scrolling so offsets
// agree, no editing and single-cell selection.
void SetUpView(QTableView* pView)
{
    pView->horizontalHeader()->hide();
    pView->verticalHeader()->hide();
    pView->horizontalHeader()->setMinimumSectionSize(4);
    pView->verticalHeader()->setMinimumSectionSize(4);
    pView->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    pView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    pView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pView->setSelectionMode(QAbstractItemView::SingleSelection);
    pView->setSelectionBehavior(QAbstractItemView::SelectItems);
    pView->setWordWrap(false);
    pView->setAutoScroll(false);
}
} // namespace

CMsflexgrid1::CMsflexgrid1(QWidget* parent)
    : QTableWidget(parent)
{
    SetUpView(this);
    setTabKeyNavigation(true);
    // The default row height is the font height plus 4, e.g. 16 + 4 = 20 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);

    // m_pCorner is assigned last, so any UpdateOverlays triggered while the overlays are being
    // built returns at once.
    m_pLeft = MakeOverlay();
    m_pTop = MakeOverlay();
    m_pCorner = MakeOverlay();

    // The overlays show no scroll bars, so they follow the grid's. The top overlay follows the
    // horizontal bar, the left one the vertical bar, and the corner never scrolls.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged,
            m_pTop->horizontalScrollBar(), &QScrollBar::setValue);
    connect(verticalScrollBar(), &QScrollBar::valueChanged,
            m_pLeft->verticalScrollBar(), &QScrollBar::setValue);
    // Section sizes are copied to every overlay so its cells line up with those underneath, and
    // then the overlays are placed again.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int size) {
        for (QTableView* pView : {m_pTop, m_pLeft, m_pCorner})
            pView->setColumnWidth(col, size);
        UpdateOverlays();
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int row, int, int size) {
        for (QTableView* pView : {m_pTop, m_pLeft, m_pCorner})
            pView->setRowHeight(row, size);
        UpdateOverlays();
    });
    // Only cells outside the fixed rows and columns raise Click; clicks on selectable fixed rows
    // come through eventFilter instead.
    connect(this, &QTableWidget::clicked, this, [this](const QModelIndex& index) {
        if (index.row() >= m_nFixedRows && index.column() >= m_nFixedCols)
            emit Click();
    });
    connect(this, &QTableWidget::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.row() >= m_nFixedRows && index.column() >= m_nFixedCols)
            emit DblClick();
    });
}

CMsflexgrid1::~CMsflexgrid1()
{
    // The children die after this object: nothing of theirs may reach it then.
    disconnect(horizontalHeader(), nullptr, this, nullptr);
    disconnect(verticalHeader(), nullptr, this, nullptr);
    for (QTableView* pView : {m_pTop, m_pLeft, m_pCorner})
        pView->viewport()->removeEventFilter(this);
    // With the corner null, a later UpdateOverlays returns at once.
    m_pCorner = nullptr;
}

QTableView* CMsflexgrid1::MakeOverlay()
{
    // A child of the grid, not of its viewport: it is placed in grid coordinates and deleted with
    // the grid.
    auto* pView = new QTableView(this);
    pView->setModel(model());
    pView->setSelectionModel(selectionModel());   // the current cell shows on both
    SetUpView(pView);
    // Overlay rows start at the grid's default height.
    pView->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    pView->setFocusPolicy(Qt::NoFocus);
    pView->setFrameShape(QFrame::NoFrame);
    pView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = pView->palette();
    // Fixed cells are painted in the button colour.
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    pView->setPalette(palette);
    // Clicks on the fixed part never move the current cell.
    pView->viewport()->installEventFilter(this);
    pView->hide();
    // The grid's viewport goes below the overlay so the overlay covers the fixed area.
    viewport()->stackUnder(pView);
    return pView;
}

int CMsflexgrid1::Rows() const
{
    return rowCount();
}

void CMsflexgrid1::SetRows(int rows)
{
    // Negative counts clamp to 0. The overlays are redone because the fixed height counts only the
    // rows that exist.
    setRowCount(qMax(0, rows));
    UpdateOverlays();
}

int CMsflexgrid1::Cols() const
{
    return columnCount();
}

void CMsflexgrid1::SetCols(int cols)
{
    setColumnCount(qMax(0, cols));
    // New columns get -1, the default alignment, and shrinking drops entries, so the vector has
    // one entry per column.
    m_aColAlign.resize(columnCount(), -1);
    UpdateOverlays();
}

int CMsflexgrid1::FixedRows() const
{
    return m_nFixedRows;
}

void CMsflexgrid1::SetFixedRows(int rows)
{
    // The count may exceed the rows present; FixedHeight counts only the rows that exist.
    m_nFixedRows = qMax(0, rows);
    UpdateOverlays();
}

int CMsflexgrid1::FixedCols() const
{
    return m_nFixedCols;
}

void CMsflexgrid1::SetFixedCols(int cols)
{
    m_nFixedCols = qMax(0, cols);
    UpdateOverlays();
}

void CMsflexgrid1::SetFixedRowsSelectable(bool selectable)
{
    m_bFixedRowsSelectable = selectable;
}

int CMsflexgrid1::Row() const
{
    // currentRow is -1 with no current cell; 0 is reported instead, so SetCol and GetText then use
    // row 0.
    return qMax(0, currentRow());
}

void CMsflexgrid1::SetRow(int row)
{
    MoveTo(row, Col());
}

int CMsflexgrid1::Col() const
{
    return qMax(0, currentColumn());
}

void CMsflexgrid1::SetCol(int col)
{
    MoveTo(Row(), col);
}

void CMsflexgrid1::MoveTo(int row, int col)
{
    // A target out of range is ignored and the current cell stays.
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols())
        return;
    setCurrentCell(row, col);
}

int CMsflexgrid1::FixedHeight() const
{
    int height = 0;
    // Sums the fixed rows that exist: 2 fixed rows of 20 pixels give 40.
    for (int row = 0; row < qMin(m_nFixedRows, Rows()); ++row)
        height += rowHeight(row);
    return height;
}

int CMsflexgrid1::FixedWidth() const
{
    int width = 0;
    for (int col = 0; col < qMin(m_nFixedCols, Cols()); ++col)
        width += columnWidth(col);
    return width;
}

void CMsflexgrid1::SetTopRow(int row)
{
    if (row < 0 || row >= Rows())
        return;
    QTableView::updateGeometries();   // the scroll range must know the latest rows
    // The scroll offset puts the row right under the fixed rows. Row 10 at 200 pixels under 40
    // fixed pixels gives 160. A fixed row scrolls back to the start.
    const int value = row < m_nFixedRows ? 0 : verticalHeader()->sectionPosition(row) - FixedHeight();
    verticalScrollBar()->setValue(qBound(0, value, verticalScrollBar()->maximum()));
}

void CMsflexgrid1::SetLeftCol(int col)
{
    if (col < 0 || col >= Cols())
        return;
    QTableView::updateGeometries();
    const int value = col < m_nFixedCols ? 0 : horizontalHeader()->sectionPosition(col) - FixedWidth();
    horizontalScrollBar()->setValue(qBound(0, value, horizontalScrollBar()->maximum()));
}

bool CMsflexgrid1::RowIsVisible(int row) const
{
    if (row < 0 || row >= Rows())
        return false;
    if (row < m_nFixedRows)
        return true;
    const int top = rowViewportPosition(row);
    // The row must start below the fixed area and end inside the viewport.
    return top >= FixedHeight() && top + rowHeight(row) <= viewport()->height();
}

bool CMsflexgrid1::ColIsVisible(int col) const
{
    if (col < 0 || col >= Cols())
        return false;
    if (col < m_nFixedCols)
        return true;
    const int left = columnViewportPosition(col);
    return left >= FixedWidth() && left + columnWidth(col) <= viewport()->width();
}

void CMsflexgrid1::SetRedraw(bool redraw)
{
    setUpdatesEnabled(redraw);
}

void CMsflexgrid1::Clear()
{
    const int row = currentRow();
    const int col = currentColumn();
    clearContents();   // resets the model, and with it the current cell
    // With no current cell before, none is set again.
    if (row >= 0 && col >= 0)
        setCurrentCell(row, col);
}

QString CMsflexgrid1::GetText() const
{
    return GetTextMatrix(Row(), Col());
}

void CMsflexgrid1::SetText(const QString& text)
{
    SetTextMatrix(Row(), Col(), text);
}

QString CMsflexgrid1::GetTextMatrix(int row, int col) const
{
    const QTableWidgetItem* pItem = item(row, col);
    return pItem ? pItem->text() : QString();
}

void CMsflexgrid1::SetTextMatrix(int row, int col, const QString& text)
{
    QTableWidgetItem* pItem = item(row, col);
    // An empty text never creates an item.
    if (!pItem && !text.isEmpty())
        pItem = CellItem(row, col);
    if (pItem)
        pItem->setText(text);
}

// Returns the cell's item, or null when the cell is out of range. A missing item is created with
// only the enabled and selectable flags, so it cannot be edited, and it gets the column's
// alignment when one is set.
QTableWidgetItem* CMsflexgrid1::CellItem(int row, int col)
{
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols())
        return nullptr;
    QTableWidgetItem* pItem = item(row, col);
    if (!pItem) {
        pItem = new QTableWidgetItem;
        pItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        if (m_aColAlign.value(col, -1) >= 0)
            pItem->setTextAlignment(AlignmentOf(m_aColAlign[col]));
        setItem(row, col, pItem);
    }
    return pItem;
}

int CMsflexgrid1::ToPixelsX(int twips) const
{
    // Integer division truncates: 100 twips at 96 DPI give 9600 / 1440 = 6 pixels.
    return twips * logicalDpiX() / kTwipsPerInch;
}

int CMsflexgrid1::ToPixelsY(int twips) const
{
    return twips * logicalDpiY() / kTwipsPerInch;
}

int CMsflexgrid1::ColWidth(int col) const
{
    // Truncates back to twips: 6 pixels at 96 DPI give 90 twips, so a width set to 100 reads back
    // as 90.
    return columnWidth(col) * kTwipsPerInch / logicalDpiX();
}

void CMsflexgrid1::SetColWidth(int col, int twips)
{
    if (col >= 0 && col < Cols())
        setColumnWidth(col, ToPixelsX(twips));
}

int CMsflexgrid1::RowHeight(int row) const
{
    return rowHeight(row) * kTwipsPerInch / logicalDpiY();
}

void CMsflexgrid1::SetRowHeight(int row, int twips)
{
    // Never lower than the text: the twips were measured for a smaller font.
    if (row >= 0 && row < Rows())
        setRowHeight(row, qMax(ToPixelsY(twips), fontMetrics().height() + 2));
}

Qt::Alignment CMsflexgrid1::AlignmentOf(int code)
{
    // Codes outside 0-8, such as the default -1, give left and vertically centred.
    if (code < 0 || code > 8)
        return Qt::AlignLeft | Qt::AlignVCenter;
    static const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    // code / 3 picks the horizontal part and code % 3 the vertical part: 5 gives centred at the
    // bottom.
    return horizontal[code / 3] | vertical[code % 3];
}

void CMsflexgrid1::SetColAlignment(int col, int code)
{
    if (col < 0 || col >= Cols())
        return;
    // Stored for items that CellItem creates later; items already in the column are updated now.
    m_aColAlign[col] = code;
    for (int row = 0; row < Rows(); ++row)
        if (QTableWidgetItem* pItem = item(row, col))
            pItem->setTextAlignment(AlignmentOf(code));
}

void CMsflexgrid1::SetCellAlignment(int code)
{
    if (QTableWidgetItem* pItem = CellItem(Row(), Col()))
        pItem->setTextAlignment(AlignmentOf(code));
}

Qt::Alignment CMsflexgrid1::CellAlignment(int row, int col) const
{
    if (const QTableWidgetItem* pItem = item(row, col))
        return Qt::Alignment(pItem->textAlignment());
    // A cell with no item reports its column's alignment.
    return AlignmentOf(m_aColAlign.value(col, -1));
}

void CMsflexgrid1::SetCellFontBold(bool bold)
{
    if (QTableWidgetItem* pItem = CellItem(Row(), Col())) {
        QFont font = pItem->font();
        font.setBold(bold);
        pItem->setFont(font);
    }
}

bool CMsflexgrid1::CellFontBold(int row, int col) const
{
    const QTableWidgetItem* pItem = item(row, col);
    return pItem && pItem->font().bold();
}

void CMsflexgrid1::SetCellForeColor(const QColor& color)
{
    if (QTableWidgetItem* pItem = CellItem(Row(), Col()))
        pItem->setForeground(color);
}

void CMsflexgrid1::SetCellBackColor(const QColor& color)
{
    if (QTableWidgetItem* pItem = CellItem(Row(), Col()))
        pItem->setBackground(color);
}

// Uses no key here; a subclass can take keys before the grid navigates.
bool CMsflexgrid1::HandleKey(int)
{
    return false;
}

bool CMsflexgrid1::MoveForKey(int key)
{
    if (Rows() == 0 || Cols() == 0)
        return false;
    int row = Row();
    int col = Col();
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Right:
        // Tab and Backtab both move right without wrapping. In the last column the cell stays, but
        // the key still counts as used.
        if (col + 1 < Cols())
            ++col;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        if (row + 1 < Rows())
            ++row;
        break;
    case Qt::Key_Left:
        // Left stops at the first column that is not fixed. Up stops at the first row that is not
        // fixed, or at row 0 when fixed rows are selectable. Right and Down have no such floor.
        if (col > m_nFixedCols)
            --col;
        break;
    case Qt::Key_Up:
        if (row > (m_bFixedRowsSelectable ? 0 : m_nFixedRows))
            --row;
        break;
    default:
        return false;
    }
    // LeavingCell runs even when the cell does not change, as with Down on the last row.
    LeavingCell();
    MoveTo(row, col);
    if (!RowIsVisible(row))
        SetTopRow(row);
    if (!ColIsVisible(col))
        SetLeftCol(col);
    return true;
}

void CMsflexgrid1::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    emit KeyDown(key);
    // A key used by HandleKey or by navigation never becomes KeyPress.
    if (HandleKey(key) || MoveForKey(key)) {
        event->accept();
        return;
    }
    if (key == Qt::Key_Backspace) {
        // Backspace has no printable text, so '\b' is sent instead.
        emit KeyPress(QChar('\b'));
    } else {
        const QString text = event->text();
        // A key without printable text is ignored, so it goes on to the parent.
        if (text.isEmpty() || !text.at(0).isPrint()) {
            event->ignore();
            return;
        }
        for (const QChar ch : text)
            emit KeyPress(ch);
    }
    event->accept();
}

// Every scroll to a cell, as after setCurrentCell, uses SetTopRow and SetLeftCol, which allow for
// the fixed part. The hint is ignored.
void CMsflexgrid1::scrollTo(const QModelIndex& index, ScrollHint)
{
    if (!index.isValid())
        return;
    if (!RowIsVisible(index.row()))
        SetTopRow(index.row());
    if (!ColIsVisible(index.column()))
        SetLeftCol(index.column());
}

void CMsflexgrid1::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    UpdateOverlays();
}

void CMsflexgrid1::updateGeometries()
{
    QTableWidget::updateGeometries();
    UpdateOverlays();
}

bool CMsflexgrid1::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // Only the top overlay reacts, and only with selectable fixed rows, on a fixed row outside
        // the fixed columns. A press makes the cell current, a release raises Click and a double
        // click raises DblClick.
        if (m_bFixedRowsSelectable && watched == m_pTop->viewport()) {
            const QModelIndex index = m_pTop->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            if (index.isValid() && index.row() < m_nFixedRows && index.column() >= m_nFixedCols) {
                if (event->type() == QEvent::MouseButtonPress)
                    setCurrentCell(index.row(), index.column());
                else if (event->type() == QEvent::MouseButtonRelease)
                    emit Click();
                else
                    emit DblClick();
            }
        }
        // Every mouse press and release on an overlay is swallowed, so the overlays never change
        // the selection model they share with the grid.
        return true;
    case QEvent::MouseMove:
        return true;
    default:
        return QTableWidget::eventFilter(watched, event);
    }
}

void CMsflexgrid1::UpdateOverlays()
{
    if (!m_pCorner)
        return;   // still being built
    // Each overlay starts at the viewport's corner, its size limited to the viewport's, so a fixed
    // part larger than the view just fills it.
    const QRect area = viewport()->geometry();
    const int height = qMin(FixedHeight(), area.height());
    const int width = qMin(FixedWidth(), area.width());
    m_pTop->setGeometry(area.x(), area.y(), area.width(), height);
    m_pLeft->setGeometry(area.x(), area.y(), width, area.height());
    m_pCorner->setGeometry(area.x(), area.y(), width, height);
    m_pTop->setVisible(height > 0);
    m_pLeft->setVisible(width > 0);
    m_pCorner->setVisible(height > 0 && width > 0);
    // Raised in this order so the corner ends on top of the other two.
    m_pLeft->raise();
    m_pTop->raise();
    m_pCorner->raise();
    // Copies the current offsets; the connections only carry later changes.
    m_pTop->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    m_pLeft->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

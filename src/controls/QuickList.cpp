/*
 * Shows a table whose model holds only the row count and column headings. Every cell's text,
 * colours, check box, image, progress bar and edit permission is asked for when needed:
 * GetCellData fills one reused QLITEMDATA record through the GetItemData signal. Painting goes
 * from the delegate to PaintCell. Cell geometry lays out check box, image and text from left to
 * right through GetCheckBoxRect, GetImageRect and GetTextRect, which hit tests, tooltips and the
 * editor share. Keyboard navigation keeps a current column apart from the selected row. At most
 * one CQuickEdit is active in m_pEdit; it is ended by a new edit, scrolling or a change of the row
 * count.
 */
#include "controls/QuickList.h"
#include "controls/QuickEdit.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace {

// Holds only the row count and the headers; every cell comes from the owner.
class CQuickListModel : public QAbstractTableModel
{
public:
    explicit CQuickListModel(CQuickList* pList) : QAbstractTableModel(pList), m_pList(pList) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        // A flat table: no index has children.
        return parent.isValid() ? 0 : m_nRows;
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_headings.size();
    }
    // For generic readers (accessibility); painting and searching ask the owner directly.
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
            return QVariant();
        const QLITEMDATA* p = m_pList->GetCellData(index.row(), index.column());
        // p is the list's shared record; its fields are read at once, since the next GetCellData
        // call overwrites them.
        return role == Qt::DisplayRole ? p->text : p->toolTip;
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || section < 0 || section >= m_headings.size())
            return QVariant();
        if (role == Qt::DisplayRole)
            return m_headings[section];
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::Alignment(m_aligns[section] | Qt::AlignVCenter));
        return QVariant();
    }

    void InsertColumn(int nCol, const QString& heading, Qt::Alignment align)
    {
        // Telling the view about the new column lets the header add a section at nCol.
        beginInsertColumns(QModelIndex(), nCol, nCol);
        m_headings.insert(nCol, heading);
        m_aligns.insert(nCol, align);
        endInsertColumns();
    }
    void SetRowCount(int nRows)
    {
        // A reset rather than row inserts: all cells come from the owner anyway. The reset also
        // clears the view's selection and current index, and through the modelReset connection it
        // sets m_nLastReported to -1.
        beginResetModel();
        m_nRows = nRows;
        endResetModel();
    }
    Qt::Alignment Alignment(int nCol) const
    {
        // A column outside the table, including -1, counts as left aligned.
        return nCol >= 0 && nCol < m_aligns.size() ? m_aligns[nCol] : Qt::AlignLeft;
    }

private:
    CQuickList* m_pList;
    int m_nRows = 0;
    QStringList m_headings;
    QVector<Qt::Alignment> m_aligns;
};

CQuickListModel* Model(QAbstractTableModel* p)
{
    // The cast is valid only because the constructor installs a CQuickListModel as the model.
    return static_cast<CQuickListModel*>(p);
}

bool IsNoPaint(const QColor& c)
{
    // An invalid colour means "use the default", while a fully transparent one means "paint no
    // background here".
    return c.isValid() && c.alpha() == 0;
}

void Fill(QPainter* painter, const QRect& rect, const QColor& c)
{
    if (!IsNoPaint(c) && rect.isValid())
        painter->fillRect(rect, c);
}

} // namespace

// Paints every cell through the list, which asks the owner once per cell.
class CQuickListDelegate : public QStyledItemDelegate
{
public:
    explicit CQuickListDelegate(CQuickList* pList) : QStyledItemDelegate(pList), m_pList(pList) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        // Saving and restoring keeps the font, pen and clip set in PaintCell from leaking into the
        // next cell.
        painter->save();
        m_pList->PaintCell(painter, option.rect, index.row(), index.column());
        painter->restore();
    }

private:
    CQuickList* m_pList;
};

CQuickList::CQuickList(QWidget* parent)
    : QTableView(parent)
    , m_pItemData(std::make_unique<QLITEMDATA>())
{
    m_pModel = new CQuickListModel(this);
    setModel(m_pModel);
    setItemDelegate(new CQuickListDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Qt's own editing is off; cells are edited only through EditSubItem.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setShowGrid(false);
    setWordWrap(false);
    // Tab moves focus out of the list instead of from cell to cell; Left and Right move the
    // current column.
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows have one fixed height, the font height plus 4 pixels, and the check box square takes
    // this height as its side.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    // Header clicks do nothing, so there is no sorting by column.
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(horizontalHeader(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) {
                // logicalIndexAt gives -1 for a click beyond the last section.
                emit HeaderRightClick(horizontalHeader()->logicalIndexAt(pos),
                                      horizontalHeader()->mapToGlobal(pos));
            });

    // One ItemChanged per change of the selected, focused row: the selection
    // changes before the current row, so each path reports only a settled state.
    auto report = [this](int row) {
        // Example: clicking row 4 changes the selection first, then the current row. Only one of
        // the two paths sees row 4 both selected and current, and the check against
        // m_nLastReported drops any repeat.
        if (row != m_nLastReported) {
            m_nLastReported = row;
            emit ItemChanged(row);
        }
    };
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this, report](const QModelIndex& current) {
                if (current.isValid() && selectionModel()->isRowSelected(current.row()))
                    report(current.row());
            });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this, report](const QItemSelection& selected) {
                const QModelIndex current = currentIndex();
                if (current.isValid() && selected.contains(current))
                    report(current.row());
            });
    // After a reset the next settled row is reported again, even when it has the same number as
    // before.
    connect(m_pModel, &QAbstractItemModel::modelReset, this, [this] { m_nLastReported = -1; });
}

CQuickList::~CQuickList()
{
    // The editor dies with the viewport; it must not report to a list being destroyed.
    if (m_pEdit)
        m_pEdit->m_bEnding = true;
}

int CQuickList::InsertColumn(int nCol, const QString& heading, Qt::Alignment align, int width)
{
    // Example: nCol 9 in a list of 3 columns appends at 3, and nCol -2 inserts at 0. The returned
    // value is the real position.
    nCol = qBound(0, nCol, GetColumnCount());
    // Vertical flags are dropped here; vertical centring is added wherever the alignment is used.
    Model(m_pModel)->InsertColumn(nCol, heading, align & Qt::AlignHorizontal_Mask);
    setColumnWidth(nCol, width);
    return nCol;
}

int CQuickList::GetColumnCount() const
{
    return m_pModel->columnCount();
}

void CQuickList::SetItemCount(int nCount)
{
    // The editor is ended, keeping its text, before the rows change under it.
    EndActiveEdit();
    // A negative count gives an empty list.
    Model(m_pModel)->SetRowCount(qMax(0, nCount));
    viewport()->update();
}

int CQuickList::GetItemCount() const
{
    return m_pModel->rowCount();
}

void CQuickList::SetFullRowSelect(bool bFullRow)
{
    m_bFullRowSelect = bFullRow;
    viewport()->update();
}

void CQuickList::SetImageList(const QVector<QPixmap>& images)
{
    m_imageList = images;
    viewport()->update();
}

int CQuickList::GetFocusedItem() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void CQuickList::SetFocusedItem(int nItem)
{
    // Any row outside the list, -1 among them, removes both the selection and the focused row.
    if (nItem < 0 || nItem >= GetItemCount()) {
        selectionModel()->clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        // The row focused before is reported again when the user comes back to it.
        m_nLastReported = -1;
        return;
    }
    const QModelIndex index = m_pModel->index(nItem, 0);
    // Selects the whole row and makes it current, which reports ItemChanged through the
    // connections made in the constructor.
    selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

QLITEMDATA* CQuickList::GetCellData(int item, int subItem)
{
    // The record is reused on every call, and the returned pointer stays valid only until the next
    // one. Callers that need the record longer copy it.
    QLITEMDATA* p = m_pItemData.get();
    p->Reset();
    p->item = item;
    p->subItem = subItem;
    // Without full row select only column 0 shows as selected, and only while the list has focus
    // or the selection is always shown.
    p->selected = selectionModel()->isRowSelected(item)
        && (subItem == 0 || m_bFullRowSelect)
        && (hasFocus() || m_bShowSelectionAlways);
    p->imageList = &m_imageList;
    // Without full row select, images are painted unselected unless the owner sets the flag back.
    if (!m_bFullRowSelect)
        p->imageNoSelection = true;
    p->textFormat = Model(m_pModel)->Alignment(subItem) | Qt::AlignVCenter;
    // With a same-thread connection, the owner's slot has filled the record by the time emit
    // returns. It may change any of the defaults set above.
    emit GetItemData(p);
    return p;
}

CQuickEdit* CQuickList::EditSubItem(int item, int subItem, const QString& startText)
{
    if (item < 0 || item >= GetItemCount() || subItem < 0)
        return nullptr;
    // Columns 4 pixels wide or narrower are too small for an editor.
    if (subItem >= GetColumnCount() || columnWidth(subItem) <= 4)
        return nullptr;
    // Scrolling first makes the cell's rectangle, read below, a visible one.
    scrollTo(m_pModel->index(item, subItem));

    // Copied, because GetTextRect and later calls reuse the shared record.
    const QLITEMDATA data = *GetCellData(item, subItem);
    if (!data.allowEdit)
        return nullptr;

    QString text = data.text;
    bool bRefuse = false;
    // The owner may replace the starting text or refuse the edit.
    emit BeginLabelEdit(item, subItem, &text, &bRefuse);
    if (bRefuse)
        return nullptr;
    // A null startText means none was given; text typed to start the edit replaces the cell text.
    if (!startText.isNull())
        text = startText;

    QRect rect;
    if (!GetTextRect(data, rect))
        return nullptr;
    rect.adjust(0, -1, 0, 2);
    // An editor never reaches beyond the viewport's right edge, even for a cell that does.
    rect.setRight(qMin(rect.right(), viewport()->rect().right()));

    // The old editor is ended only after every refusal has passed, so a refused edit leaves it
    // open. Ending it before the new one exists lets EditEnded clear m_pEdit and take focus back
    // without touching the new editor.
    EndActiveEdit();

    auto* pEdit = new CQuickEdit(this, item, subItem, text, m_bEndEditOnKillFocus);
    pEdit->setGeometry(rect);
    pEdit->setAlignment(Model(m_pModel)->Alignment(subItem) | Qt::AlignVCenter);
    m_pEdit = pEdit;
    pEdit->show();
    pEdit->setFocus(Qt::OtherFocusReason);
    pEdit->deselect();
    // The constructor selected all; dropping the selection and moving to the end lets typed start
    // text be continued rather than overwritten.
    pEdit->end(false);
    return pEdit;
}

void CQuickList::TryNavigate(int nColumn)
{
    if (!m_bKeyboardNavigation || nColumn < 0 || nColumn >= GetColumnCount())
        return;
    // The owner may clear allow to keep the current column.
    QLNAVIGATE nav{m_nCurrentColumn, nColumn, true};
    emit Navigate(&nav);
    if (nav.allow)
        SetCurrentColumn(nColumn);
}

void CQuickList::SetCurrentColumn(int nColumn)
{
    if (nColumn >= 0 && nColumn < GetColumnCount()) {
        const int left = columnViewportPosition(nColumn);
        const int right = left + columnWidth(nColumn);
        // A column partly outside the view is scrolled so its left edge meets the viewport's.
        // Example: left -30 lowers the scroll value by 30.
        if (left < 0 || right > viewport()->width())
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() + left);
    }
    const int nOld = m_nCurrentColumn;
    m_nCurrentColumn = nColumn;
    if (nOld != nColumn) {
        // Both the old and the new column are repainted in all visible rows; an old column of -1
        // repaints every column.
        InvalidateCells(0, GetItemCount() - 1, nOld);
        InvalidateCells(0, GetItemCount() - 1, nColumn);
    }
}

int CQuickList::FindItem(const QString& prefix, int startRow)
{
    // -2 leaves the search entirely to the owner; -1 searches the current column.
    if (m_nFindColumn == -2) {
        int nResult = -1;
        emit FindRequest(prefix, startRow, &nResult);
        return nResult;
    }
    const int nCol = m_nFindColumn == -1 ? m_nCurrentColumn : m_nFindColumn;
    const int nRows = GetItemCount();
    if (nRows == 0 || nCol < 0 || nCol >= GetColumnCount())
        return -1;
    if (startRow < 0 || startRow >= nRows)
        startRow = 0;
    // The search wraps around. Example: 5 rows from start 3 tests rows 3, 4, 0, 1, 2.
    for (int i = 0; i < nRows; ++i) {
        const int row = (startRow + i) % nRows;
        if (GetCellData(row, nCol)->text.startsWith(prefix, Qt::CaseInsensitive))
            return row;
    }
    return -1;
}

void CQuickList::keyboardSearch(const QString& search)
{
    if (search.isEmpty() || GetItemCount() == 0)
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now - m_nLastSearchMs > QApplication::keyboardInputInterval())
        m_strSearch.clear();
    m_nLastSearchMs = now;
    // A new search starts below the focused row, so typing one letter again steps on.
    const bool bNew = m_strSearch.isEmpty();
    m_strSearch += search;
    const int focused = GetFocusedItem();
    // A continued search includes the focused row, so typing "b" after "a" can keep the row "a"
    // found. Example: focused row 4 and a new "a" start at 5; with no focused row, the search
    // starts at 0.
    const int start = bNew ? focused + 1 : qMax(focused, 0);
    const int row = FindItem(m_strSearch, start);
    if (row >= 0)
        SetFocusedItem(row);
}

bool CQuickList::GetCellRect(int item, int subItem, QRect& rect) const
{
    if (item < 0 || item >= GetItemCount() || subItem < 0 || subItem >= GetColumnCount())
        return false;
    rect = visualRect(m_pModel->index(item, subItem));
    // visualRect is empty for a cell the view cannot show, and that counts as failure.
    return rect.isValid();
}

bool CQuickList::GetCheckBoxRect(const QLITEMDATA& data, QRect& rect, bool bExact) const
{
    if (!data.checkBox)
        return false;
    QRect cell;
    if (!GetCellRect(data.item, data.subItem, cell))
        return false;
    const int side = cell.height();
    // The square's side is the row height. Example: cell x 0..99, height 20, centred: the square
    // spans 40..59, and the inexact area spans 0..59.
    const int left = data.checkCenter ? cell.left() + (cell.width() - side) / 2 : cell.left();
    const QRect square(left, cell.top(), side, side);
    rect = bExact ? square : QRect(QPoint(cell.left(), cell.top()), square.bottomRight());
    return true;
}

bool CQuickList::GetImageRect(const QLITEMDATA& data, QRect& rect, bool bExact) const
{
    if (data.image < 0 || !data.imageList || data.image >= data.imageList->size())
        return false;
    QRect cell;
    if (!GetCellRect(data.item, data.subItem, cell))
        return false;
    QRect check;
    // The image area starts after the check box area, or one pixel into the cell.
    const int left = GetCheckBoxRect(data, check, false) ? check.right() + 1 : cell.left() + 1;
    // No room left after the check box means no image.
    if (cell.right() + 1 - left <= 0)
        return false;
    const QSize size = (*data.imageList)[data.image].deviceIndependentSize().toSize();
    int x = left;
    if (data.imageCenter)
        x = cell.left() + (cell.width() - size.width()) / 2;
    const int y = cell.top() + (cell.height() - size.height()) / 2;
    const QRect image(x, y, size.width(), size.height());
    // The exact rectangle is the image clipped to the cell. The area runs from its left start to
    // the image's right edge over the full row height, and it is the area that decides where text
    // begins.
    rect = bExact ? image.intersected(cell)
                  : QRect(QPoint(left, cell.top()), QPoint(image.right(), cell.bottom()));
    return true;
}

bool CQuickList::GetTextRect(const QLITEMDATA& data, QRect& rect) const
{
    QRect cell;
    if (!GetCellRect(data.item, data.subItem, cell))
        return false;
    QRect area;
    // The image area already begins after the check box, so its right edge alone bounds the text;
    // the check box counts only when there is no image.
    if (GetImageRect(data, area, false) || GetCheckBoxRect(data, area, false))
        cell.setLeft(area.right() + 1);
    rect = cell;
    return true;
}

bool CQuickList::HitTestCell(const QPoint& pt, int& row, int& col, bool* pOnCheck, bool* pOnImage)
{
    if (pOnCheck)
        *pOnCheck = false;
    if (pOnImage)
        *pOnImage = false;
    const QModelIndex index = indexAt(pt);
    if (!index.isValid()) {
        row = col = -1;
        return false;
    }
    row = index.row();
    col = index.column();
    // The owner is asked for the record only when a caller wants to know about check box or image.
    if (pOnCheck || pOnImage) {
        const QLITEMDATA data = *GetCellData(row, col);
        QRect rect;
        if (pOnCheck)
            *pOnCheck = GetCheckBoxRect(data, rect, true) && rect.contains(pt);
        if (pOnImage)
            *pOnImage = GetImageRect(data, rect, true) && rect.contains(pt);
    }
    return true;
}

void CQuickList::InvalidateCells(int first, int last, int col, bool bTextOnly)
{
    // Only rows on screen get update requests.
    if (!ClampToVisible(first, last))
        return;
    const int nFirstCol = col < 0 ? 0 : col;
    // A negative col means every column.
    const int nLastCol = col < 0 ? GetColumnCount() - 1 : col;
    for (int row = first; row <= last; ++row) {
        for (int c = nFirstCol; c <= nLastCol; ++c) {
            QRect rect;
            if (!GetCellRect(row, c, rect))
                continue;
            // The text area needs the owner's record; the whole cell does not.
            if (bTextOnly)
                GetTextRect(*GetCellData(row, c), rect);
            viewport()->update(rect);
        }
    }
}

bool CQuickList::ClampToVisible(int& first, int& last) const
{
    const int nRows = GetItemCount();
    if (nRows == 0)
        return false;
    int top = rowAt(0);
    int bottom = rowAt(viewport()->height() - 1);
    // A list whose first row starts below the viewport top shows no row.
    if (top < 0)
        return false;
    if (bottom < 0)
        bottom = nRows - 1;
    first = qMax(first, top);
    last = qMin(last, bottom);
    return first <= last;
}

void CQuickList::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    // The empty text is drawn only when the list has no rows.
    if (GetItemCount() > 0 || m_strEmptyText.isEmpty())
        return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    const QRect rect = viewport()->rect().adjusted(0, 10, 0, 0);
    painter.drawText(rect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_strEmptyText);
}

void CQuickList::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // The focused row may be -1; EditSubItem then refuses the edit.
    const int row = GetFocusedItem();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // The list keeps Enter, so a surrounding dialog never takes it for its default button.
        if (m_bKeyboardNavigation && m_bEditOnEnter)
            EditSubItem(row, m_nCurrentColumn);
        event->accept();
        return;
    }
    if (m_bKeyboardNavigation) {
        switch (key) {
        case Qt::Key_F2:
            if (m_bEditOnF2) {
                EditSubItem(row, m_nCurrentColumn);
                event->accept();
                return;
            }
            break;
        case Qt::Key_Left:
            TryNavigate(m_nCurrentColumn - 1);
            event->accept();
            return;
        case Qt::Key_Right:
            TryNavigate(m_nCurrentColumn + 1);
            event->accept();
            return;
        default:
            break;
        }
    }
    const QString text = event->text();
    // Codes 32 and below, space among them, and Ctrl or Alt combinations do not start an edit.
    if (m_bEditOnWriting && !text.isEmpty() && text[0].unicode() > 32
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // An auto-repeated key counts as that many typed characters.
        EditSubItem(row, m_nCurrentColumn, text.repeated(qMax(1, event->count())));
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void CQuickList::mousePressEvent(QMouseEvent* event)
{
    // Every press clears the flag, so only the release right after a double click is skipped.
    m_bAfterDoubleClick = false;
    QTableView::mousePressEvent(event);
}

void CQuickList::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // The release that ends a double click is no click of its own.
    if (m_bAfterDoubleClick) {
        m_bAfterDoubleClick = false;
        return;
    }
    int row = -1;
    int col = -1;
    bool bOnCheck = false;
    bool bOnImage = false;
    const QPoint pt = event->position().toPoint();
    if (HitTestCell(pt, row, col, &bOnCheck, &bOnImage)) {
        // A click makes its column current, unless the owner vetoes it.
        TryNavigate(col);
        emit CellClick(row, col, bOnImage, bOnCheck);
    }
    // Clicked is also emitted outside any row, with -1, since an invalid index has row -1.
    emit Clicked(indexAt(pt).row());
}

void CQuickList::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // The flag is set even when editing is off, so the release still does not count as a click.
    m_bAfterDoubleClick = true;
    if (!m_bEditOnDblClick)
        return;
    int row = -1;
    int col = -1;
    bool bOnCheck = false;
    bool bOnImage = false;
    // A double click on a check box or an image does not start an edit.
    if (HitTestCell(event->position().toPoint(), row, col, &bOnCheck, &bOnImage)
        && !bOnCheck && !bOnImage)
        EditSubItem(row, col);
}

void CQuickList::mouseMoveEvent(QMouseEvent* event)
{
    // No drag selection and no hot tracking.
    event->accept();
}

bool CQuickList::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QTableView::viewportEvent(event);
    auto* help = static_cast<QHelpEvent*>(event);
    int row = -1;
    int col = -1;
    QRect rect;
    // No tooltips are shown while an editor is open or outside a cell.
    if (m_pEdit || !HitTestCell(help->pos(), row, col) || !GetCellRect(row, col, rect)) {
        QToolTip::hideText();
        return true;
    }
    const QString tip = GetCellData(row, col)->toolTip;
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), tip, viewport(), rect);
    return true;
}

void CQuickList::scrollContentsBy(int dx, int dy)
{
    // The editor sits on a fixed rectangle and would cover another cell after scrolling, so it is
    // ended first, keeping its text.
    EndActiveEdit();
    QTableView::scrollContentsBy(dx, dy);
}

void CQuickList::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    // Selection colours depend on focus, so every visible cell is repainted.
    viewport()->update();
}

void CQuickList::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    viewport()->update();
}

bool CQuickList::IsCurrentCell(const QLITEMDATA& d) const
{
    return m_bKeyboardNavigation && d.subItem == m_nCurrentColumn;
}

QColor CQuickList::TextColor(const QLITEMDATA& d, bool bPlain) const
{
    const bool bFocused = hasFocus();
    const QPalette& pal = palette();
    if (bPlain || !d.selected) {
        if (d.hot)
            return d.hotTextColor.isValid() ? d.hotTextColor : pal.color(QPalette::Link);
        return d.textColor.isValid() ? d.textColor : pal.color(QPalette::Text);
    }
    // The current cell of a focused list gets its own colour ahead of the ordinary selection
    // colour.
    if (IsCurrentCell(d) && bFocused)
        return d.navTextColor.isValid() ? d.navTextColor : pal.color(QPalette::HighlightedText);
    if (d.selTextColor.isValid())
        return d.selTextColor;
    return pal.color(bFocused ? QPalette::HighlightedText : QPalette::Text);
}

QColor CQuickList::BackColor(const QLITEMDATA& d, bool bPlain) const
{
    const bool bFocused = hasFocus();
    const QPalette& pal = palette();
    if (bPlain || !d.selected)
        return d.backColor.isValid() ? d.backColor : pal.color(QPalette::Base);
    if (IsCurrentCell(d) && bFocused)
        return d.navBackColor.isValid() ? d.navBackColor
                                        : pal.color(QPalette::Highlight).darker(125);
    if (bFocused && d.selBackColor.isValid())
        return d.selBackColor;
    if (!bFocused && d.selBackColorNoFocus.isValid())
        return d.selBackColorNoFocus;
    // Hot selected cells show the link colour only when there is no keyboard navigation.
    if (d.hot && !m_bKeyboardNavigation)
        return pal.color(QPalette::Link);
    return pal.color(bFocused ? QPalette::Highlight : QPalette::Button);
}

void CQuickList::PaintCell(QPainter* painter, const QRect& cell, int row, int col)
{
    const QLITEMDATA d = *GetCellData(row, col);
    // The text area looks unselected unless full row select is on and the cell allows selection.
    // Without full row select, column 0 shows its selection on the text box alone, in the branch
    // further below.
    const bool bFullPlain = !(m_bFullRowSelect && !d.noSelection);

    QRect textRect = cell;
    QRect checkArea;
    QRect check;
    // Both the area, which includes the space left of the square, and the square itself are
    // needed.
    const bool bCheck = GetCheckBoxRect(d, checkArea, false) && GetCheckBoxRect(d, check, true);
    if (bCheck) {
        // The check box area stays unselected when checkNoSelection or noSelection is set.
        Fill(painter, checkArea, BackColor(d, d.checkNoSelection || d.noSelection));
        QStyleOptionButton opt;
        opt.initFrom(this);
        const int side = style()->pixelMetric(QStyle::PM_IndicatorWidth, &opt, this);
        // The indicator keeps the style's size and is centred in the square, whatever the row
        // height.
        opt.rect = QRect(0, 0, side, side);
        opt.rect.moveCenter(check.center());
        opt.state = QStyle::State_Enabled | (d.checked ? QStyle::State_On : QStyle::State_Off);
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &opt, painter, this);
        textRect.setLeft(checkArea.right() + 1);
    }

    QRect imageArea;
    QRect image;
    if (GetImageRect(d, imageArea, false) && GetImageRect(d, image, true)) {
        const QColor back = BackColor(d, d.imageNoSelection || d.noSelection);
        Fill(painter, imageArea, back);
        const QPixmap& pm = (*d.imageList)[d.image];
        const QColor selBack = BackColor(d, false);
        // Tinting needs a selected cell that allows selection, the imageBlend flag and a selection
        // colour that paints.
        const bool bBlend = !d.noSelection && d.selected && d.imageBlend && !IsNoPaint(selBack);
        painter->save();
        // An image larger than its cell is clipped to the cell.
        painter->setClipRect(cell);
        // The image is centred vertically by its own height.
        const QPoint at(image.left(), cell.top() + (cell.height() - pm.deviceIndependentSize().toSize().height()) / 2);
        painter->drawPixmap(at, pm);
        if (bBlend) {
            // Half the selection colour over the image's own pixels only.
            QPixmap tinted = pm;
            QPainter tp(&tinted);
            tp.setCompositionMode(QPainter::CompositionMode_SourceAtop);
            QColor half = selBack;
            half.setAlpha(128);
            tp.fillRect(tinted.rect(), half);
            tp.end();
            painter->drawPixmap(at, tinted);
        }
        painter->restore();
        textRect.setLeft(imageArea.right() + 1);
    }

    QFont font = painter->font();
    // The font is only changed when needed; the delegate's restore returns it to normal for the
    // next cell.
    if (d.bold || d.italic) {
        if (d.bold)
            font.setWeight(QFont::Bold);
        if (d.italic)
            font.setItalic(true);
        painter->setFont(font);
    }

    if (d.progressMax > 0) {
        Fill(painter, textRect, BackColor(d, bFullPlain));
        QRect bar = textRect.adjusted(1, 1, -2, -1);
        if (d.progressEdge) {
            QStyleOptionFrame frame;
            frame.initFrom(this);
            frame.rect = bar;
            frame.state |= QStyle::State_Sunken;
            frame.lineWidth = 1;
            style()->drawPrimitive(QStyle::PE_Frame, &frame, painter, this);
            bar.adjust(2, 2, -2, -2);
        }
        // The bar's empty part uses the cell's own background, never the selection colour.
        painter->fillRect(bar, d.backColor.isValid() ? d.backColor : palette().color(QPalette::Base));
        QRect filled = bar;
        // Example: bar width 100, pos 30, max 120 fills 25 pixels. A pos of max or more keeps the
        // full bar, and a negative pos fills nothing.
        if (d.progressPos < d.progressMax)
            filled.setWidth(qMax(0, bar.width() * qMax(d.progressPos, 0) / d.progressMax));
        // A pos below 1 paints no fill at all.
        if (d.progressPos >= 1)
            painter->fillRect(filled, d.progressBarColor.isValid()
                                          ? d.progressBarColor
                                          : palette().color(QPalette::Highlight));
        if (!d.text.isEmpty()) {
            const QString shown = painter->fontMetrics().elidedText(d.text, Qt::ElideRight, bar.width());
            painter->save();
            // The text is drawn twice with two clips: over the filled part in the progress text
            // colour, over the rest in the plain text colour, so it stays readable on both sides
            // of the edge.
            painter->setClipRect(filled);
            painter->setPen(d.progressTextColor.isValid() ? d.progressTextColor
                                                          : palette().color(QPalette::HighlightedText));
            painter->drawText(bar, int(d.textFormat), shown);
            painter->setClipRect(QRect(filled.right() + 1, bar.top(), bar.right() - filled.right(), bar.height()));
            painter->setPen(TextColor(d, true));
            painter->drawText(bar, int(d.textFormat), shown);
            painter->restore();
        }
    } else {
        Fill(painter, textRect, BackColor(d, bFullPlain));
        if (!d.text.isEmpty()) {
            // Cell text is shown as it is: "&" is no mnemonic here.
            const QRect r = textRect.adjusted(2, 0, -2, 0);
            const QColor glyphBack = BackColor(d, d.noSelection);
            // When the text's own background differs from the cell's, only the text's bounding box
            // gets it. Example: without full row select, a selected row's column 0 has a plain
            // cell with the text box in the selection colour.
            if (!IsNoPaint(glyphBack) && glyphBack != BackColor(d, bFullPlain)) {
                const QRect bounding = painter->fontMetrics().boundingRect(r, int(d.textFormat), d.text);
                painter->fillRect(bounding.intersected(r), glyphBack);
            }
            painter->setPen(TextColor(d, d.noSelection));
            painter->drawText(r, int(d.textFormat),
                              painter->fontMetrics().elidedText(d.text, Qt::ElideRight, r.width()));
        }
    }

    // The focus frame marks only the current column of the focused row while the list has focus,
    // and it surrounds the text area.
    if (m_bKeyboardNavigation && col == m_nCurrentColumn && hasFocus() && row == GetFocusedItem()) {
        QStyleOptionFocusRect opt;
        opt.initFrom(this);
        opt.rect = textRect;
        opt.backgroundColor = BackColor(d, false);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opt, painter, this);
    }
}

void CQuickList::EndActiveEdit()
{
    // The text is kept, as for Enter; only Escape in the editor cancels.
    if (m_pEdit)
        m_pEdit->EndEdit(false, 0);
}

void CQuickList::EditEnded(CQuickEdit* pEdit, const QString& text, bool bCancel, int nKey)
{
    const int item = pEdit->GetItem();
    const int subItem = pEdit->GetSubItem();
    // An editor that is no longer the active one does not clear the pointer to its successor.
    if (m_pEdit == pEdit)
        m_pEdit = nullptr;
    // The key that ended the edit stays available to the owner after the signal: 0 when no key
    // ended it.
    m_nLastEndKey = nKey;
    // Focus returns to the list before the owner is told, so the owner's slot sees the list
    // focused.
    setFocus(Qt::OtherFocusReason);
    emit EndLabelEdit(item, subItem, bCancel ? QString() : text, bCancel);
    // The whole cell is repainted, not only its text area, since the editor covered more than the
    // text.
    InvalidateCells(item, item, subItem, false);
}

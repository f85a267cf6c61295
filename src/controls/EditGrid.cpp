/*
 * Connects grid signals so that m_strCell follows the current cell: a move, a model reset or an
 * outside data change reloads it. Each key press or Delete changes the buffer, writes it into the
 * cell and emits CellEdited.
 */
#include "EditGrid.h"

CEditGrid::CEditGrid(QWidget* parent)
    : CMsflexgrid1(parent)
{
    connect(this, &QTableWidget::currentCellChanged, this, [this] { SyncCellText(false); });
    connect(model(), &QAbstractItemModel::dataChanged, this, &CEditGrid::OnDataChanged);
    connect(model(), &QAbstractItemModel::modelReset, this, [this] { SyncCellText(false); });
    connect(this, &CMsflexgrid1::KeyPress, this, &CEditGrid::OnKeyPress);
}

CEditGrid::~CEditGrid()
{
    // The model dies with the children, after the buffer.
    disconnect(model(), nullptr, this, nullptr);
    disconnect(this, &QTableWidget::currentCellChanged, this, nullptr);
}

bool CEditGrid::SyncCellText(bool toCell)
{
    if (toCell) {
        // While m_bWriting is set, OnDataChanged ignores the change this write triggers, so the
        // buffer is not read back over itself.
        m_bWriting = true;
        SetText(m_strCell);
        m_bWriting = false;
    } else {
        m_strCell = GetText();
    }
    return true;
}

void CEditGrid::OnDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    if (m_bWriting)
        return;
    const int row = Row();
    const int col = Col();
    // Only a changed range that covers the current cell reloads the buffer; changes to other cells
    // leave it alone.
    if (row >= topLeft.row() && row <= bottomRight.row() && col >= topLeft.column() && col <= bottomRight.column())
        SyncCellText(false);
}

bool CEditGrid::HandleKey(int key)
{
    if (key != Qt::Key_Delete || Rows() == 0 || Cols() == 0)
        return false;
    // Delete on a locked row is consumed by returning true, so nothing else handles it, but the
    // cell keeps its text.
    if (m_lockedRows.contains(Row()))
        return true;
    m_strCell.clear();
    SyncCellText(true);
    emit CellEdited();
    return true;
}

void CEditGrid::LeavingCell()
{
    SyncCellText(true);
}

QString CEditGrid::Typed(const QString& buffer, QChar ch) const
{
    return buffer + ch;
}

void CEditGrid::OnKeyPress(QChar ch)
{
    if (Rows() == 0 || Cols() == 0 || m_lockedRows.contains(Row()))
        return;
    const QString before = m_strCell;
    if (ch == QChar('\b'))
        m_strCell.chop(1);
    else
        m_strCell = Typed(m_strCell, ch);
    // A character that Typed ignores, or a backspace on an empty buffer, leaves the buffer as it
    // was, so nothing is written and no signal is emitted.
    if (m_strCell == before)
        return;
    SyncCellText(true);
    emit CellEdited();
}

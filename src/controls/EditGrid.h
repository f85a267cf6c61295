#pragma once

#include "controls/Msflexgrid1.h"

#include <QSet>

// A grid whose current cell is typed into through a text buffer: every typed
// character changes the buffer, which is then written into the cell, and
// Delete empties it. The buffer always holds the text of the cell shown as
// current: it is reloaded whenever the current cell moves or its text is
// changed from outside, so typing never lands in another cell. Locked rows
// take no typing, so nothing is typed where it could not be kept.
class CEditGrid : public CMsflexgrid1
{
    Q_OBJECT

public:
    explicit CEditGrid(QWidget* parent = nullptr);
    ~CEditGrid() override;

    // true: writes the buffer into the current cell; false: reads the cell into it.
    bool SyncCellText(bool toCell);
    // The rows that take no typing and no Delete; the grid's owner sets them
    // after each fill.
    void SetLockedRows(const QSet<int>& rows) { m_lockedRows = rows; }

    QString m_strCell;

signals:
    // The user changed the current cell's text by typing or Delete.
    void CellEdited();

protected:
    bool HandleKey(int key) override;
    void LeavingCell() override;
    // The buffer after typing the character; the default appends any character.
    virtual QString Typed(const QString& buffer, QChar ch) const;

private:
    void OnKeyPress(QChar ch);
    void OnDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);

    bool m_bWriting = false;
    QSet<int> m_lockedRows;
};

#pragma once

#include <QTableWidget>

class QTableView;

// The table of the weight, vaccination and show entry screens: a small grid
// interface over QTableWidget. Rows and columns are counted from 0 including
// the fixed ones; widths and heights are in twips (1/1440 inch).
//
// Fixed rows and columns stay in view while the rest scrolls; a click on them
// does not move the current cell. The navigation keys move the current cell
// inside the cells that are not fixed (Tab, Shift+Tab and Right one column
// right, Enter and Down one row down, Left and Up back) and bring the new cell
// into view by making it the top row or left column.
class CMsflexgrid1 : public QTableWidget
{
    Q_OBJECT

public:
    explicit CMsflexgrid1(QWidget* parent = nullptr);
    ~CMsflexgrid1() override;

    int Rows() const;
    void SetRows(int rows);
    int Cols() const;
    void SetCols(int cols);
    int FixedRows() const;
    void SetFixedRows(int rows);
    int FixedCols() const;
    void SetFixedCols(int cols);
    // Fixed rows that can still be clicked and typed into, as a date row that
    // must stay in view; off by default.
    void SetFixedRowsSelectable(bool selectable);

    // The current cell.
    int Row() const;
    void SetRow(int row);
    int Col() const;
    void SetCol(int col);

    // Scrolls so that the row (column) is the first scrollable one shown.
    void SetTopRow(int row);
    void SetLeftCol(int col);
    // The row (column) is wholly on screen and not hidden by the fixed part.
    bool RowIsVisible(int row) const;
    bool ColIsVisible(int col) const;

    // Off while a table is filled; on repaints once.
    void SetRedraw(bool redraw);

    // Empties every cell; the current cell stays where it is.
    void Clear();
    QString GetText() const;                     // the current cell
    void SetText(const QString& text);
    QString GetTextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString& text);

    int ColWidth(int col) const;                 // twips
    void SetColWidth(int col, int twips);
    int RowHeight(int row) const;                // twips
    void SetRowHeight(int row, int twips);

    // Alignment codes: 0-8 are horizontal (left, centre, right) times three plus
    // vertical (top, centre, bottom); 1 is left and centred, 3 centred at the top.
    void SetColAlignment(int col, int code);
    void SetCellAlignment(int code);             // the current cell
    Qt::Alignment CellAlignment(int row, int col) const;

    void SetCellFontBold(bool bold);             // the current cell
    bool CellFontBold(int row, int col) const;
    void SetCellForeColor(const QColor& color);  // the current cell
    void SetCellBackColor(const QColor& color);

    static Qt::Alignment AlignmentOf(int code);

signals:
    void Click();                // a cell that is not fixed was clicked and is current
    void DblClick();
    void KeyDown(int key);       // every key that reaches the grid, first
    void KeyPress(QChar ch);     // a typed character after the grid's own handling; Backspace is '\b'

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void updateGeometries() override;

    // Handles the key before the grid moves or types; true when it used it.
    virtual bool HandleKey(int key);
    // Called before a navigation key moves the current cell.
    virtual void LeavingCell() {}

private:
    QTableView* MakeOverlay();
    void UpdateOverlays();
    void MoveTo(int row, int col);
    bool MoveForKey(int key);
    QTableWidgetItem* CellItem(int row, int col);
    int FixedHeight() const;
    int FixedWidth() const;
    int ToPixelsX(int twips) const;
    int ToPixelsY(int twips) const;

    int m_nFixedRows = 0;
    int m_nFixedCols = 0;
    bool m_bFixedRowsSelectable = false;
    QVector<int> m_aColAlign;    // per column; -1 = the default
    QTableView* m_pTop = nullptr;     // fixed rows
    QTableView* m_pLeft = nullptr;    // fixed columns
    QTableView* m_pCorner = nullptr;  // where both meet
};

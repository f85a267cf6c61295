#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QTableView>
#include <QVector>

#include <memory>

class CQuickEdit;
class QAbstractTableModel;

// The cell record the list asks its owner to fill, one request per cell.
// The list owns one record and reuses it for every request: an owner must not
// keep the pointer. Fields the owner leaves alone keep the defaults below.
//
// Colours: an invalid QColor (the default) means the system colour of the
// palette; a fully transparent one (Qt::transparent) means the area is not painted.
struct QLITEMDATA
{
    void Reset() { *this = QLITEMDATA(); }

    QString text;
    QString toolTip;                 // empty = no tooltip
    bool noSelection = false;        // draw the cell as if its row were not selected
    bool allowEdit = false;          // the cell may be edited in place
    bool bold = false;
    bool italic = false;
    Qt::Alignment textFormat = Qt::AlignLeft | Qt::AlignVCenter; // set from the column header
    int image = -1;                  // index in imageList; -1 = none
    const QVector<QPixmap>* imageList = nullptr; // set by the list
    bool imageNoSelection = true;    // paint the image's background as unselected
    bool imageCenter = false;
    bool imageBlend = true;          // blend the image with the selection colour when selected
    bool checked = false;            // state of the check box
    bool checkBox = false;           // draw a check box
    bool checkCenter = false;
    bool checkNoSelection = true;    // paint the check box's background as unselected
    int progressMax = -1;            // 0 or less = no progress bar
    int progressPos = 0;
    QColor progressBarColor;         // filled part (highlight)
    QColor progressTextColor;        // text over the filled part (highlighted text)
    bool progressEdge = true;        // sunken frame round the bar
    QColor textColor;                // window text
    QColor backColor;                // window
    QColor hotTextColor;             // text of the hot row (link colour)
    QColor selTextColor;             // text of a selected cell
    QColor selBackColor;             // selected cell while the list has the focus
    QColor selBackColorNoFocus;      // selected cell while the list has not the focus
    QColor navTextColor;             // current cell (highlighted text)
    QColor navBackColor;             // current cell (link colour)

    // Set by the list before each request.
    int item = -1;                   // row
    int subItem = -1;                // column
    bool selected = false;           // the cell is drawn as selected
    bool hot = false;                // the row is the hot row
};

// Record of the navigation request: the owner clears allow to keep the old column.
struct QLNAVIGATE
{
    int oldColumn = 0;
    int newColumn = 0;
    bool allow = true;
};

// A report-style list that stores no cell data: its owner sets the row count and
// the columns and fills a QLITEMDATA for every cell the list needs (painting,
// typed-prefix search, tooltip, hit test, editing). Only visible cells are asked for.
//
// The owner answers through signals that must be connected directly (the default
// for an owner on the GUI thread), since the list reads the record right after
// emitting:
//
//   connect(pList, &CQuickList::GetItemData, this, &COwner::OnGetItemData);
//   void COwner::OnGetItemData(QLITEMDATA* p) { p->text = m_rows[p->item].cols[p->subItem]; }
//
// Keyboard selection and mouse clicks are reported apart: ItemChanged when the
// focused row changes (by keyboard or mouse), Clicked after every left click.
// A click on a row sends ItemChanged first (when the row changes), then CellClick,
// then Clicked.
class CQuickList : public QTableView
{
    Q_OBJECT

public:
    explicit CQuickList(QWidget* parent = nullptr);
    ~CQuickList() override;

    // Columns, set up by the owner once. align: left, right or centre.
    int InsertColumn(int nCol, const QString& heading,
                     Qt::Alignment align = Qt::AlignLeft, int width = 80);
    int GetColumnCount() const;
    // Sets the number of rows; the selection is cleared, the current column stays.
    void SetItemCount(int nCount);
    int GetItemCount() const;
    // Full-row selection: every cell of a selected row is drawn selected, else only column 0.
    void SetFullRowSelect(bool bFullRow);
    bool GetFullRowSelect() const { return m_bFullRowSelect; }
    // The small image list that QLITEMDATA::image indexes.
    void SetImageList(const QVector<QPixmap>& images);

    // The focused row (the one the keyboard moves), -1 when none.
    int GetFocusedItem() const;
    // Focuses and selects the row (no selection for -1).
    void SetFocusedItem(int nItem);

    // Fills the record for one cell: defaults, then the owner's GetItemData.
    virtual QLITEMDATA* GetCellData(int item, int subItem);

    // Starts in-place editing; startText replaces the cell text unless null.
    // Returns the editor, or nullptr when the cell cannot be edited.
    CQuickEdit* EditSubItem(int item, int subItem, const QString& startText = QString());
    CQuickEdit* GetEdit() const { return m_pEdit; }
    // Key that ended the last edit: 13 Enter, 27 Escape, 0 otherwise.
    int GetLastEndKey() const { return m_nLastEndKey; }

    // Asks the owner (Navigate), then SetCurrentColumn.
    void TryNavigate(int nColumn);
    void SetCurrentColumn(int nColumn);
    int GetCurrentColumn() const { return m_nCurrentColumn; }

    // Typed-prefix search in the find column from startRow, wrapping; -1 when nothing matches.
    int FindItem(const QString& prefix, int startRow);

    // Geometry in viewport coordinates.
    bool GetCellRect(int item, int subItem, QRect& rect) const;
    bool GetCheckBoxRect(const QLITEMDATA& data, QRect& rect, bool bExact) const;
    bool GetImageRect(const QLITEMDATA& data, QRect& rect, bool bExact) const;
    bool GetTextRect(const QLITEMDATA& data, QRect& rect) const;
    bool HitTestCell(const QPoint& pt, int& row, int& col,
                     bool* pOnCheck = nullptr, bool* pOnImage = nullptr);
    // Repaints the cells of the visible part of rows first..last; col -1 = all columns.
    void InvalidateCells(int first, int last, int col = -1, bool bTextOnly = false);
    // Cuts first..last to the visible rows; false when none is visible.
    bool ClampToVisible(int& first, int& last) const;

    // Settings, set directly by the owner after construction.
    QString m_strEmptyText;               // drawn when the list has no rows
    int m_nFindColumn = -1;               // -1 current column, -2 the owner searches (FindRequest)
    bool m_bKeyboardNavigation = true;    // current cell, arrow keys, Enter and F2
    bool m_bEditOnEnter = true;
    bool m_bEditOnF2 = true;
    bool m_bEditOnDblClick = true;
    bool m_bEditOnWriting = false;        // a printable key starts editing with that character
    bool m_bEndEditOnKillFocus = true;    // copied into each new editor
    bool m_bShowSelectionAlways = true;   // keep the selection drawn while unfocused

signals:
    // A cell is needed. Direct connection only; fill *pData.
    void GetItemData(QLITEMDATA* pData);
    // The current column is about to change; clear pNav->allow to refuse.
    void Navigate(QLNAVIGATE* pNav);
    // A left click hit a cell.
    void CellClick(int row, int column, bool bOnImage, bool bOnCheckBox);
    // Every left click on the list, after CellClick; row under the click or -1.
    void Clicked(int row);
    // The focused row changed (keyboard or mouse); -1 when none.
    void ItemChanged(int row);
    // Right click on the column header; column -1 when none.
    void HeaderRightClick(int column, const QPoint& globalPos);
    // The editor lost the focus while it does not end on focus loss.
    void EditKillFocus();
    // Editing is about to start with *pText; the owner may change it or set *pRefuse.
    void BeginLabelEdit(int item, int subItem, QString* pText, bool* pRefuse);
    // Editing ended; bCancelled (Escape) leaves text null. The list stores nothing.
    void EndLabelEdit(int item, int subItem, const QString& text, bool bCancelled);
    // Typed-prefix search left to the owner (m_nFindColumn -2); set *pResult to the row.
    void FindRequest(const QString& prefix, int startRow, int* pResult);

public:
    void keyboardSearch(const QString& search) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    friend class CQuickEdit;
    friend class CQuickListDelegate;

    void PaintCell(QPainter* painter, const QRect& cell, int row, int col);
    QColor TextColor(const QLITEMDATA& d, bool bPlain) const;
    QColor BackColor(const QLITEMDATA& d, bool bPlain) const;
    bool IsCurrentCell(const QLITEMDATA& d) const;
    void EndActiveEdit();
    void EditEnded(CQuickEdit* pEdit, const QString& text, bool bCancel, int nKey);

    std::unique_ptr<QLITEMDATA> m_pItemData;
    QAbstractTableModel* m_pModel = nullptr;   // child of the list
    QVector<QPixmap> m_imageList;
    CQuickEdit* m_pEdit = nullptr;
    int m_nCurrentColumn = 0;
    int m_nLastEndKey = 0;
    bool m_bFullRowSelect = false;
    QString m_strSearch;
    qint64 m_nLastSearchMs = 0;
    int m_nLastReported = -1;      // row last sent with ItemChanged
    bool m_bAfterDoubleClick = false;
};

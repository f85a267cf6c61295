#pragma once

#include <QLineEdit>

class CQuickList;

// The in-place editor of a CQuickList cell. Created by CQuickList::EditSubItem as a
// child of the list's viewport; it ends itself on Enter (keeps the text), Escape
// (cancels) and focus loss (keeps the text when endOnKillFocus, else the list
// reports EditKillFocus and the editor stays), and deletes itself when it ends.
class CQuickEdit : public QLineEdit
{
    Q_OBJECT

public:
    CQuickEdit(CQuickList* pList, int nItem, int nSubItem, const QString& text,
               bool bEndOnKillFocus);
    ~CQuickEdit() override;

    // Ends the edit: the list reports EndLabelEdit (no text when cancelled).
    void EndEdit(bool bCancel, int nKey);

    int GetItem() const { return m_nItem; }
    int GetSubItem() const { return m_nSubItem; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    friend class CQuickList;

    CQuickList* m_pList;
    int m_nItem;
    int m_nSubItem;
    bool m_bEndOnKillFocus;
    bool m_bEnding = false;
};

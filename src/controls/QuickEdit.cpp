/*
 * Edits one cell in place. The constructor fills and selects the text, keys and focus loss call
 * EndEdit, and EndEdit hands the text to CQuickList::EditEnded. The object then deletes itself
 * later. The m_bEnding flag is shared with the list, and it stops any second ending, whether
 * caused by hiding, by the list taking focus back or by the list's destructor.
 */
#include "controls/QuickEdit.h"
#include "controls/QuickList.h"

#include <QKeyEvent>

CQuickEdit::CQuickEdit(CQuickList* pList, int nItem, int nSubItem, const QString& text,
                       bool bEndOnKillFocus)
    : QLineEdit(pList->viewport())
    , m_pList(pList)
    , m_nItem(nItem)
    , m_nSubItem(nSubItem)
    , m_bEndOnKillFocus(bEndOnKillFocus)
{
    setFont(pList->font());
    setText(text);
    selectAll();
}

CQuickEdit::~CQuickEdit() = default;

void CQuickEdit::EndEdit(bool bCancel, int nKey)
{
    // hide() and the list's setFocus in EditEnded both cause a focus loss. Without this guard,
    // focusOutEvent would end the same edit again.
    if (m_bEnding)
        return;
    m_bEnding = true;
    const QString text = this->text();
    // The text is read before hiding, and hiding happens before the list is told, so the editor is
    // gone from screen when the owner's slot runs.
    hide();
    m_pList->EditEnded(this, text, bCancel, nKey);
    // deleteLater rather than delete: EndEdit is usually called from this object's own event
    // handler.
    deleteLater();
}

bool CQuickEdit::event(QEvent* event)
{
    // Enter, Escape and Delete belong to the editor, not to shortcuts or a default button.
    if (event->type() == QEvent::ShortcutOverride) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape
            || key == Qt::Key_Delete) {
            event->accept();
            // Accepting the override makes Qt deliver these keys to keyPressEvent instead of
            // firing a shortcut.
            return true;
        }
    }
    return QLineEdit::event(event);
}

void CQuickEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        // The key code reaches the list as m_nLastEndKey; endings not caused by a key pass 0.
        EndEdit(false, 13);
        return;
    case Qt::Key_Escape:
        event->accept();
        EndEdit(true, 27);
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

void CQuickEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A focus loss caused by EndEdit itself must not end the edit twice.
    if (m_bEnding)
        return;
    if (m_bEndOnKillFocus)
        EndEdit(false, 0);
    else
        emit m_pList->EditKillFocus();
}

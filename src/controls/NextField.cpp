#include "controls/NextField.h"

#include <QAbstractItemView>
#include <QWidget>

void MoveToNextField(QWidget* pFocus, QWidget* pRoot)
{
    if (!pFocus || !pRoot || qobject_cast<QAbstractItemView*>(pFocus))
        return;
    for (QWidget* pNext = pFocus->nextInFocusChain(); pNext && pNext != pFocus;
         pNext = pNext->nextInFocusChain()) {
        // The chain wraps round through the whole window: leaving the form ends the walk.
        if (pNext == pRoot || !pRoot->isAncestorOf(pNext))
            return;
        if (pNext->isVisible() && pNext->isEnabled() && (pNext->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
            pNext->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

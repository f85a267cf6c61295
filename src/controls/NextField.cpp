#include "controls/NextField.h"

#include <QAbstractItemView>
#include <QWidget>

namespace {

// The control that takes the focus for pWidget: a combo box's own edit hands it to the box.
QWidget* FocusOwner(QWidget* pWidget)
{
    while (pWidget->focusProxy())
        pWidget = pWidget->focusProxy();
    return pWidget;
}

} // namespace

void MoveToNextField(QWidget* pFocus, QWidget* pRoot)
{
    if (!pFocus || !pRoot || qobject_cast<QAbstractItemView*>(pFocus))
        return;
    for (QWidget* pNext = pFocus->nextInFocusChain(); pNext && pNext != pFocus;
         pNext = pNext->nextInFocusChain()) {
        // The chain wraps round through the whole window: leaving the form ends the walk.
        if (pNext == pRoot || !pRoot->isAncestorOf(pNext))
            return;
        // The parts of the focused control (the edit of a combo box that takes typing)
        // would only give the focus back to it.
        if (pFocus->isAncestorOf(pNext) || FocusOwner(pNext) == pFocus)
            continue;
        if (pNext->isVisible() && pNext->isEnabled() && (pNext->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
            pNext->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

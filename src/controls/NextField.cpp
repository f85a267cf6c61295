#include "controls/NextField.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QCompleter>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QWidget>

namespace {

// Not hidden with its screen or page. Whether the window itself is shown does not count:
// a screen hidden in the right pane is hidden as a child of it.
bool IsOnShow(const QWidget* pField)
{
    return pField->isWindow() || pField->isVisibleTo(pField->window());
}

// The control that takes the focus for pWidget: a combo box's own edit hands it to the box.
QWidget* FocusOwner(QWidget* pWidget)
{
    while (pWidget->focusProxy())
        pWidget = pWidget->focusProxy();
    return pWidget;
}

// The buttons that exclude each other with pButton, empty when it excludes none.
QList<QAbstractButton*> ExclusiveGroup(const QAbstractButton* pButton)
{
    if (const QButtonGroup* pGroup = pButton->group())
        return pGroup->exclusive() ? pGroup->buttons() : QList<QAbstractButton*>();
    QList<QAbstractButton*> group;
    if (pButton->autoExclusive() && pButton->parentWidget()) {
        for (QAbstractButton* pOther :
             pButton->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
            if (pOther->autoExclusive() && !pOther->group())
                group << pOther;
        }
    }
    return group;
}

bool IsEnter(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
           && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Watches the root for its show event and its editable combo boxes for Enter.
class CComboEnterFilter : public QObject
{
public:
    explicit CComboEnterFilter(QWidget* pRoot) : QObject(pRoot), m_pRoot(pRoot)
    {
        setObjectName(QLatin1String(kName));
        pRoot->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_pRoot) {
            if (event->type() == QEvent::Show) {
                for (QComboBox* pCombo : m_pRoot->findChildren<QComboBox*>()) {
                    if (pCombo->isEditable())
                        pCombo->installEventFilter(this); // installed once, however often shown
                }
            }
            return false;
        }
        auto* pCombo = qobject_cast<QComboBox*>(watched);
        if (!pCombo || !pCombo->isEditable() || !IsEnter(event) || pCombo->view()->isVisible())
            return false;
        const QCompleter* pCompleter = pCombo->completer();
        if (pCompleter && pCompleter->popup() && pCompleter->popup()->isVisible())
            return false;
        // The box keeps the text it shows: given the key, its edit would replace a selected
        // text by the completer's first entry.
        if (pCombo->lineEdit())
            pCombo->lineEdit()->deselect();
        MoveToNextField(pCombo, NearestRoot(pCombo));
        event->accept();
        return true;
    }

    // A page within a screen is watched by both: the page is the form the box belongs to.
    static QWidget* NearestRoot(QWidget* pCombo)
    {
        for (QWidget* pWidget = pCombo->parentWidget(); pWidget; pWidget = pWidget->parentWidget()) {
            if (pWidget->findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly))
                return pWidget;
        }
        return pCombo->window();
    }

private:
    static constexpr const char* kName = "vidovuzev-enter-in-combos";
    QWidget* m_pRoot;
};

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
            GiveFocus(pNext, Qt::TabFocusReason);
            return;
        }
    }
}

bool GiveFocus(QWidget* pField, Qt::FocusReason reason)
{
    if (!IsOnShow(pField))
        return false;
    // Of a radio group only the button that last had the focus takes Tab; after the
    // program checked another one, the arrow keys would start from the wrong button.
    if (auto* pButton = qobject_cast<QAbstractButton*>(pField); pButton && pButton->isCheckable() && !pButton->isChecked()) {
        for (QAbstractButton* pOther : ExclusiveGroup(pButton)) {
            if (pOther->isChecked() && pOther->isVisible() && pOther->isEnabled()) {
                pField = pOther;
                break;
            }
        }
    }
    pField->setFocus(reason);
    return true;
}

void WatchEnterInCombos(QWidget* pRoot)
{
    new CComboEnterFilter(pRoot); // a child of pRoot
}

void FocusFirstField(QWidget* pRoot)
{
    if (!pRoot)
        return;
    for (QWidget* pNext = pRoot->nextInFocusChain(); pNext && pNext != pRoot; pNext = pNext->nextInFocusChain()) {
        if (!pRoot->isAncestorOf(pNext))
            continue;
        if (qobject_cast<QTabBar*>(pNext) || pNext->focusProxy())
            continue;
        if (pNext->isVisible() && pNext->isEnabled() && (pNext->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
            GiveFocus(pNext, Qt::TabFocusReason);
            return;
        }
    }
}

bool LeavesForAnotherField(const QWidget* pField, const QFocusEvent* event)
{
    switch (event->reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        return false;
    default:
        // A field hidden with its screen or page is hidden before it loses the focus.
        return IsOnShow(pField);
    }
}

void ReturnAfterRefusal(QLineEdit* pField)
{
    QMetaObject::invokeMethod(
        pField,
        [pField] {
            if (pField->isEnabled() && GiveFocus(pField, Qt::OtherFocusReason))
                pField->selectAll();
        },
        Qt::QueuedConnection);
}

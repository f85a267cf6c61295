#include "kit/Screen.h"
#include "controls/Messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>

namespace {

QKeySequence PressedKey(const QKeyEvent& key)
{
    return QKeySequence(QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
}

bool CanTake(const QWidget* pWidget)
{
    return pWidget && pWidget->isVisible() && pWidget->isEnabled();
}

} // namespace

CScreen::CScreen(CVidovuzevDoc* pDoc, QWidget* parent) : CXFormView(parent), m_pDoc(pDoc) {}

bool CScreen::ConfirmLeave()
{
    if (!HasUnsavedInput())
        return true;
    switch (Messages().YesNoCancel(this, QStringLiteral("Die Änderungen wurden nicht gespeichert. Jetzt speichern?"))) {
    case 1:
        return SaveInput();
    case 0:
        DiscardInput();
        return true;
    default:
        return false;
    }
}

bool CScreen::event(QEvent* event)
{
    // The menu bar's mnemonics are shortcuts of the whole window and would take the
    // same Alt-letter; claiming it here makes it a key press in the focused control,
    // which the filter hands to the screen's own button or label.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* pKey = static_cast<QKeyEvent*>(event);
        QWidget* pFocus = QApplication::focusWidget();
        if ((pKey->modifiers() & Qt::AltModifier) && pFocus && isAncestorOf(pFocus) && MnemonicTarget(*pKey)) {
            if (m_pMnemonicFocus)
                m_pMnemonicFocus->removeEventFilter(this);
            m_pMnemonicFocus = pFocus;
            pFocus->installEventFilter(this);
            event->accept();
            return true;
        }
    }
    return CXFormView::event(event);
}

bool CScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pMnemonicFocus && event->type() == QEvent::KeyPress) {
        m_pMnemonicFocus->removeEventFilter(this);
        m_pMnemonicFocus = nullptr;
        if (QWidget* pTarget = MnemonicTarget(*static_cast<QKeyEvent*>(event))) {
            ActivateMnemonic(pTarget);
            return true;
        }
    }
    return CXFormView::eventFilter(watched, event);
}

QWidget* CScreen::MnemonicTarget(const QKeyEvent& key) const
{
    const QKeySequence pressed = PressedKey(key);
    for (QWidget* pWidget : findChildren<QWidget*>()) {
        if (!CanTake(pWidget))
            continue;
        if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget)) {
            if (QKeySequence::mnemonic(pButton->text()) == pressed)
                return pButton;
        } else if (auto* pLabel = qobject_cast<QLabel*>(pWidget)) {
            if (CanTake(pLabel->buddy()) && QKeySequence::mnemonic(pLabel->text()) == pressed)
                return pLabel;
        }
    }
    return nullptr;
}

void CScreen::ActivateMnemonic(QWidget* pTarget)
{
    // As in a dialog: a button is pressed, a label gives the focus to its field.
    if (auto* pLabel = qobject_cast<QLabel*>(pTarget)) {
        pLabel->buddy()->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    auto* pButton = static_cast<QAbstractButton*>(pTarget);
    if (pButton->isCheckable())
        pButton->setFocus(Qt::ShortcutFocusReason);
    pButton->animateClick();
}

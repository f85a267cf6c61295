#include "kit/Screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>

namespace {

bool CanTake(const QWidget* pWidget)
{
    return pWidget && pWidget->isVisible() && pWidget->isEnabled();
}

} // namespace

CScreen::CScreen(CVidovuzevDoc* pDoc, QWidget* parent)
    : CXFormView(parent)
    , m_pDoc(pDoc)
    , m_mnemonics([this](const QKeySequence& key) { return MnemonicTarget(key) != nullptr; },
                  [this](const QKeySequence& key) { return ActivateMnemonic(key); })
{
}

bool CScreen::event(QEvent* event)
{
    // The menu bar's mnemonics are shortcuts of the whole window and would take the
    // same Alt-letter; while the focus is in the screen its own buttons and labels win.
    QWidget* pFocus = QApplication::focusWidget();
    if (pFocus && isAncestorOf(pFocus) && m_mnemonics.Claim(event, pFocus))
        return true;
    return CXFormView::event(event);
}

QWidget* CScreen::MnemonicTarget(const QKeySequence& pressed) const
{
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

bool CScreen::ActivateMnemonic(const QKeySequence& pressed)
{
    QWidget* pTarget = MnemonicTarget(pressed);
    if (!pTarget)
        return false;
    // As in a dialog: a button is pressed, a label gives the focus to its field.
    if (auto* pLabel = qobject_cast<QLabel*>(pTarget)) {
        pLabel->buddy()->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    auto* pButton = static_cast<QAbstractButton*>(pTarget);
    if (pButton->isCheckable())
        pButton->setFocus(Qt::ShortcutFocusReason);
    pButton->animateClick();
    return true;
}

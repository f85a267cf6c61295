/*
 * Lets an owner take an Alt key away from the window's shortcuts. Claim accepts the
 * ShortcutOverride when the finder knows the key and starts watching the focused widget. The next
 * key press there removes the watch and goes to the action, which may swallow it.
 */
#include "controls/MnemonicClaim.h"

#include <QKeyEvent>
#include <QWidget>

CMnemonicClaim::CMnemonicClaim(Finder find, Action activate)
    : m_find(std::move(find)), m_activate(std::move(activate))
{
}

QKeySequence CMnemonicClaim::PressedKey(const QKeyEvent& key)
{
    return QKeySequence(QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
}

bool CMnemonicClaim::Claim(QEvent* event, QWidget* pFocus)
{
    if (event->type() != QEvent::ShortcutOverride || !pFocus)
        return false;
    const auto* pKey = static_cast<QKeyEvent*>(event);
    if (!(pKey->modifiers() & Qt::AltModifier) || !m_find(PressedKey(*pKey)))
        return false;
    // A newer claim replaces the widget being watched.
    if (m_pFocus)
        m_pFocus->removeEventFilter(this);
    m_pFocus = pFocus;
    pFocus->installEventFilter(this);
    event->accept();
    return true;
}

bool CMnemonicClaim::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pFocus && event->type() == QEvent::KeyPress) {
        m_pFocus->removeEventFilter(this);
        m_pFocus = nullptr;
        if (m_activate(PressedKey(*static_cast<QKeyEvent*>(event))))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

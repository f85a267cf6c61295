#pragma once

#include <QKeySequence>
#include <QObject>
#include <QPointer>

#include <functional>

class QEvent;
class QKeyEvent;
class QWidget;

// Takes an Alt-letter away from the window's shortcuts: the ShortcutOverride is accepted,
// so the key press goes to the focused control, where this filter hands it to the owner.
// The screens (their buttons and labels) and the main frame (its menus) use it.
// The owner holds it as a member without a parent: made as a child, it would send the
// owner a ChildAdded event, and the owner's event() asks it, before it exists.
class CMnemonicClaim : public QObject
{
public:
    // Whether the owner has a target for the key; and acting on it, true when it took the key.
    using Finder = std::function<bool(const QKeySequence&)>;
    using Action = std::function<bool(const QKeySequence&)>;

    CMnemonicClaim(Finder find, Action activate);

    // For a ShortcutOverride of an Alt-letter that find accepts: accepts the event and
    // watches pFocus for the key press. True when claimed.
    bool Claim(QEvent* event, QWidget* pFocus);

    // The key as the mnemonics compare it (keypad modifier dropped).
    static QKeySequence PressedKey(const QKeyEvent& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Finder m_find;
    Action m_activate;
    QPointer<QWidget> m_pFocus;
};

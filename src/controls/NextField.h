#pragma once

#include <Qt>

class QFocusEvent;
class QLineEdit;
class QWidget;

// What Enter does in forms and dialogs: a multi-line edit takes a new line (not
// handled here), a list keeps the focus, and every other control passes it to the
// next field of pRoot. On the last field the focus stays where it is.
void MoveToNextField(QWidget* pFocus, QWidget* pRoot);

// Enter in a combo box of pRoot that takes typing moves on like everywhere else. Its
// edit would keep Enter for its completer whenever the text is selected (as after
// Enter or Tab led into the box), put the completer's first entry in place of the text,
// and the next typing would be appended. The box keeps what it shows. Called once by the form bases; the boxes present when
// pRoot is shown are watched.
void WatchEnterInCombos(QWidget* pRoot);

// Gives the focus to the first field of pRoot that takes typing or a choice (tab bars
// are skipped), as when a command opens a form for typing.
void FocusFirstField(QWidget* pRoot);

// Gives pField the focus; a radio button that is not checked hands it to the checked
// button of its group, so the arrow keys move on from the choice shown. A widget hidden
// with its screen or page gets nothing, or the keys would go into it unseen; false then.
bool GiveFocus(QWidget* pField, Qt::FocusReason reason);

// True when the focus leaves pField for another field of its form, the moment to check
// what was typed. Another window or a menu taking the focus is no leaving, and neither
// is the field going out of sight with its screen or page: that leaving is decided by
// the screen's question about unsaved input, and the text stays as typed.
bool LeavesForAnotherField(const QWidget* pField, const QFocusEvent* event);

// After a refused value: pField takes the focus back once the message has closed and
// the focus change that led out of the field is over, its text selected for typing over
// (through GiveFocus: not when it is out of sight by then).
void ReturnAfterRefusal(QLineEdit* pField);

#pragma once

#include <Qt>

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
// button of its group, so the arrow keys move on from the choice shown.
void GiveFocus(QWidget* pField, Qt::FocusReason reason);

// After a refused value: pField takes the focus back once the message has closed and
// the focus change that led out of the field is over, its text selected for typing over.
void ReturnAfterRefusal(QLineEdit* pField);

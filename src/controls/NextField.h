#pragma once

class QWidget;

// What Enter does in forms and dialogs: a multi-line edit takes a new line (not
// handled here), a list keeps the focus, and every other control passes it to the
// next field of pRoot. On the last field the focus stays where it is.
void MoveToNextField(QWidget* pFocus, QWidget* pRoot);

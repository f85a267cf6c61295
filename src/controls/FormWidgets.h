#pragma once

class QLineEdit;
class QPushButton;
class QString;

// Controls of the screens keep numeric object names; tests and Alt-letters find them by those.
QPushButton* NewButton(const char* id, const QString& caption, int nMinimumWidth = 0);
QLineEdit* NewEdit(const char* id, int nMaxLength);
// Keeps what is typed into pEdit in capitals (the club mark of a tattoo), the cursor
// where it was. Reads the field's text, as a length limit before it may have left it.
void KeepInCapitals(QLineEdit* pEdit);

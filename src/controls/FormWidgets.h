#pragma once

class QLineEdit;
class QPushButton;
class QString;

// Controls of the screens keep numeric object names; tests and Alt-letters find them by those.
QPushButton* NewButton(const char* id, const QString& caption, int nMinimumWidth = 0);
QLineEdit* NewEdit(const char* id, int nMaxLength);

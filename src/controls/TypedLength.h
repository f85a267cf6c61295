#pragma once

#include <QObject>
#include <QString>

class QLineEdit;
class QPlainTextEdit;

// A length limit for typing only. QLineEdit's own limit also cuts what the program puts
// into the field, so a stored name or a computed value ("100,0", "10830") would show cut
// and be saved cut. Typing never makes the text longer than the limit or than what the
// program put there. An editable combo box takes the limit on its lineEdit().
class CTypedLength : public QObject
{
public:
    // Puts the limit on pEdit in place of its own maximum length.
    static void Limit(QLineEdit* pEdit, int nMaxLength);
    static void Limit(QPlainTextEdit* pEdit, int nMaxLength);

private:
    CTypedLength(int nMaxLength, QLineEdit* pEdit);
    CTypedLength(int nMaxLength, QPlainTextEdit* pEdit);

    int m_nMaxLength;
    int m_nAllowed;   // the limit, or the length of a longer text the program set
    QString m_strLast; // the text before the last change
};

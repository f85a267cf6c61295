#include "controls/TypedLength.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

CTypedLength::CTypedLength(int nMaxLength, QLineEdit* pEdit)
    : QObject(pEdit), m_nMaxLength(nMaxLength), m_nAllowed(nMaxLength), m_strLast(pEdit->text())
{
    // setText clears the modified flag; typing sets it. The signals' text is not used: a
    // handler that sets the text (capitals as typed) makes it stale for those after it.
    connect(pEdit, &QLineEdit::textChanged, this, [this, pEdit] {
        const QString text = pEdit->text();
        if (!pEdit->isModified())
            m_nAllowed = qMax(m_nMaxLength, int(text.size()));
        if (text.size() <= m_nAllowed)
            m_strLast = text;
    });
    connect(pEdit, &QLineEdit::textEdited, this, [this, pEdit] {
        const QString text = pEdit->text();
        if (text.size() <= m_nAllowed)
            return;
        const int allowed = m_nAllowed; // setting the text back would count as the program's
        const int cursor = pEdit->cursorPosition() - int(text.size() - m_strLast.size());
        pEdit->setText(m_strLast);
        m_nAllowed = allowed;
        pEdit->setModified(true);
        pEdit->setCursorPosition(qMax(0, cursor));
    });
}

CTypedLength::CTypedLength(int nMaxLength, QPlainTextEdit* pEdit)
    : QObject(pEdit), m_nMaxLength(nMaxLength), m_nAllowed(nMaxLength), m_strLast(pEdit->toPlainText())
{
    // setPlainText empties the undo stack; typing fills it.
    connect(pEdit, &QPlainTextEdit::textChanged, this, [this, pEdit] {
        const QString text = pEdit->toPlainText();
        if (!pEdit->document()->isUndoAvailable())
            m_nAllowed = qMax(m_nMaxLength, int(text.size()));
        if (text.size() <= m_nAllowed) {
            m_strLast = text;
            return;
        }
        const int allowed = m_nAllowed; // setting the text back would count as the program's
        const int cursor = pEdit->textCursor().position() - int(text.size() - m_strLast.size());
        pEdit->setPlainText(m_strLast);
        m_nAllowed = allowed;
        QTextCursor back = pEdit->textCursor();
        back.setPosition(qBound(0, cursor, int(m_strLast.size())));
        pEdit->setTextCursor(back);
    });
}

void CTypedLength::Limit(QLineEdit* pEdit, int nMaxLength)
{
    pEdit->setMaxLength(32767);
    new CTypedLength(nMaxLength, pEdit); // a child of the edit
}

void CTypedLength::Limit(QPlainTextEdit* pEdit, int nMaxLength)
{
    new CTypedLength(nMaxLength, pEdit); // a child of the edit
}

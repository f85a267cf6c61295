#include "controls/TypedLength.h"

#include <QLineEdit>

CTypedLength::CTypedLength(int nMaxLength, QLineEdit* pEdit)
    : QObject(pEdit), m_nMaxLength(nMaxLength), m_nAllowed(nMaxLength), m_strLast(pEdit->text())
{
    // setText clears the modified flag; typing sets it.
    connect(pEdit, &QLineEdit::textChanged, this, [this, pEdit](const QString& text) {
        if (!pEdit->isModified())
            m_nAllowed = qMax(m_nMaxLength, int(text.size()));
        if (text.size() <= m_nAllowed)
            m_strLast = text;
    });
    connect(pEdit, &QLineEdit::textEdited, this, [this, pEdit](const QString& text) {
        if (text.size() <= m_nAllowed)
            return;
        const int cursor = pEdit->cursorPosition() - int(text.size() - m_strLast.size());
        pEdit->setText(m_strLast);
        pEdit->setModified(true);
        pEdit->setCursorPosition(qMax(0, cursor));
    });
}

void CTypedLength::Limit(QLineEdit* pEdit, int nMaxLength)
{
    pEdit->setMaxLength(32767);
    new CTypedLength(nMaxLength, pEdit); // a child of the edit
}

/*
 * Builds form controls with numeric object names: buttons with an optional minimum width, line
 * edits with a length limit, and a hook that turns typed text into capitals.
 */
#include "controls/FormWidgets.h"
#include "controls/TypedLength.h"

#include <QLineEdit>
#include <QPushButton>

QPushButton* NewButton(const char* id, const QString& caption, int nMinimumWidth)
{
    auto* pButton = new QPushButton(caption);
    pButton->setObjectName(QString::fromLatin1(id));
    // A width of zero or less leaves Qt's default minimum width.
    if (nMinimumWidth > 0)
        pButton->setMinimumWidth(nMinimumWidth);
    return pButton;
}

QLineEdit* NewEdit(const char* id, int nMaxLength)
{
    auto* pEdit = new QLineEdit;
    pEdit->setObjectName(QString::fromLatin1(id));
    CTypedLength::Limit(pEdit, nMaxLength);
    return pEdit;
}

void KeepInCapitals(QLineEdit* pEdit)
{
    // textEdited is emitted only for user input, so the setText below does not run this handler
    // again.
    QObject::connect(pEdit, &QLineEdit::textEdited, pEdit, [pEdit] {
        const QString text = pEdit->text();
        if (text == text.toUpper())
            return;
        const int cursor = pEdit->cursorPosition();
        pEdit->setText(text.toUpper());
        // setText moves the cursor to the end; restoring it lets typing in the middle of the text
        // continue where it was.
        pEdit->setCursorPosition(cursor);
    });
}

/*
 * Swallows letter keys while typing and, on leaving the field for another one, checks the text
 * with ReadAmount and rewrites it with AmountTextOf. A text that is no amount triggers a message,
 * and ReturnAfterRefusal sends input back to this field.
 */
#include "controls/PreisEdit.h"
#include "controls/Messages.h"
#include "controls/NextField.h"
#include "store/NumText.h"

#include <QKeyEvent>

CPreisEdit::CPreisEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

CPreisEdit::~CPreisEdit() = default;

void CPreisEdit::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    // Letters typed with Ctrl or Alt still pass, so shortcuts keep working; digits, separators and
    // signs are never swallowed.
    if (!text.isEmpty() && text[0].isLetter()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CPreisEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Focus changes that LeavesForAnotherField rejects, such as a popup, leave the text untouched.
    if (!LeavesForAnotherField(this, event))
        return;
    if (!ReadAmount(text())) {
        Messages().Error(this, QString::fromUtf8("„%1“ ist kein Betrag. Bitte geben Sie ihn mit "
                                                 "Dezimalkomma ein, zum Beispiel 2,50.").arg(text()));
        // The next keys correct this amount instead of landing in another field.
        ReturnAfterRefusal(this);
        return;
    }
    // Runs only for a readable amount, replacing the typed text with its normalised form.
    setText(AmountTextOf(text()));
}

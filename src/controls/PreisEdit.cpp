#include "controls/PreisEdit.h"
#include "controls/Messages.h"
#include "store/NumText.h"

#include <QKeyEvent>

CPreisEdit::CPreisEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

CPreisEdit::~CPreisEdit() = default;

QString CPreisEdit::FormatAmount(const QString& text)
{
    const std::optional<double> amount = ReadAmount(text);
    return amount ? AmountText(*amount).left(6) : text;
}

void CPreisEdit::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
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
    // Switching to another window or opening a menu is no leaving of the field.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    if (!ReadAmount(text())) {
        // Kept as typed, so the user sees what to correct.
        Messages().Error(this, QString::fromUtf8("„%1“ ist kein Betrag. Bitte geben Sie ihn mit "
                                                 "Dezimalkomma ein, zum Beispiel 2,50.").arg(text()));
        return;
    }
    setText(FormatAmount(text()));
}

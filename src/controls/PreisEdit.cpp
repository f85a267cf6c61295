#include "controls/PreisEdit.h"
#include "store/NumText.h"

#include <QKeyEvent>

CPreisEdit::CPreisEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

CPreisEdit::~CPreisEdit() = default;

QString CPreisEdit::FormatAmount(const QString& text)
{
    QString amount = text;
    const int comma = amount.indexOf(QLatin1Char(','));
    if (comma >= 0)
        amount[comma] = QLatin1Char('.');
    QString result = FormatFixed2(ToDoubleLeading(amount)).left(6);
    return result == QLatin1String("0.00") ? QString() : result;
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
    setText(FormatAmount(text()));
}

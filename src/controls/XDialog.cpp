#include "controls/XDialog.h"
#include "controls/NextField.h"

#include <QApplication>
#include <QKeyEvent>

CXDialog::CXDialog(QWidget* parent) : QDialog(parent)
{
    WatchEnterInCombos(this);
}

void CXDialog::keyPressEvent(QKeyEvent* event)
{
    // Enter never ends the dialog; Escape does, as in every dialog.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        MoveToNextField(QApplication::focusWidget(), this);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

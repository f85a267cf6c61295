/*
 * Base widget in which Return, or Enter with only the keypad modifier, moves focus to the next
 * field. RefreshView does nothing here.
 */
#include "controls/XFormView.h"
#include "controls/NextField.h"

#include <QApplication>
#include <QKeyEvent>

CXFormView::CXFormView(QWidget* parent) : QWidget(parent)
{
    WatchEnterInCombos(this);
}

void CXFormView::RefreshView()
{
}

void CXFormView::keyPressEvent(QKeyEvent* event)
{
    // Shift or Ctrl with Enter falls through to QWidget.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        MoveToNextField(QApplication::focusWidget(), this);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

#pragma once

#include <QLineEdit>

// An edit field for money amounts: letters are swallowed, and on leaving the
// field the amount is written with two decimals and a decimal comma ("12.5" ->
// "12,50"); zero shows as an empty field. A text that is no amount ("12,5,3") is
// refused with a message and the field keeps the focus and the text as typed.
class CPreisEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CPreisEdit(QWidget* parent = nullptr);
    ~CPreisEdit() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

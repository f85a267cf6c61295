#pragma once

#include <QLineEdit>

// An edit field for money amounts: letters are swallowed, and on leaving the
// field the amount is written with two decimals and a point ("12,5" -> "12.50",
// at most six characters); zero shows as an empty field. A text that is no
// amount ("12,5,3") is refused with a message and left as typed.
class CPreisEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CPreisEdit(QWidget* parent = nullptr);
    ~CPreisEdit() override;

    // The text the field shows after leaving it; an unreadable one stays as it is.
    static QString FormatAmount(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

#pragma once

#include <QWidget>

// Base of the right pane's screens and of the overview: RefreshView when shown, and Enter moving to the next field.
class CXFormView : public QWidget
{
    Q_OBJECT

public:
    explicit CXFormView(QWidget* parent = nullptr);

    // Brings the controls up to date; overrides call the base first.
    virtual void RefreshView();


protected:
    // Enter that no control used moves to the next field.
    void keyPressEvent(QKeyEvent* event) override;
};

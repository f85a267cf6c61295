#pragma once

#include <QDialog>

// Base of the property-sheet pages and the data dialogs: Enter moves to the next
// field and never ends the dialog; Escape keeps ending a modal dialog.
class CXDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CXDialog(QWidget* parent = nullptr);


protected:
    void keyPressEvent(QKeyEvent* event) override;
};

#pragma once

#include <QDialog>

// "Info über Vidovuzev": version, credits and the maker's web address.
class CAboutDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

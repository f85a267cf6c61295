#pragma once

#include "report/PrintOptions.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// "Druck Einstellungen": output, printer, pages and, for file outputs, the file.
class CPrintOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    CPrintOptionsDialog(const CPrintOptions& options, const QString& caption, QWidget* parent = nullptr);

    // The choice as the controls show it.
    CPrintOptions Options() const;

public slots:
    void accept() override;

private slots:
    void OnOutputChanged();
    void OnBrowse();

private:
    EReportOutput Output() const;

    CPrintOptions m_options;
    QComboBox* m_pOutput = nullptr;
    QComboBox* m_pPrinter = nullptr;
    QRadioButton* m_pAllPages = nullptr;
    QRadioButton* m_pSomePages = nullptr;
    QSpinBox* m_pFrom = nullptr;
    QSpinBox* m_pTo = nullptr;
    QLineEdit* m_pFile = nullptr;
    QPushButton* m_pBrowse = nullptr;
};

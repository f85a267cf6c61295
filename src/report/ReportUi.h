#pragma once

#include "report/PrintOptions.h"

#include <QString>

#include <memory>

class CReportDocument;
class QProgressDialog;
class QWidget;

// The windows of a print: the options dialog, the progress box and the preview.
// The default opens real windows; tests install their own with SetReportUi.
class CReportUi
{
public:
    CReportUi();
    virtual ~CReportUi();

    // Lets the user choose output, printer, pages and file; false when cancelled.
    virtual bool RunOptions(QWidget* parent, const QString& caption, CPrintOptions& options);

    virtual void OpenProgress(QWidget* parent, const QString& title);
    // Shows text and percentage; false when the user pressed cancel.
    virtual bool Progress(const QString& text, int nPercent);
    virtual void CloseProgress();

    // Shows the pages modally; returns when closed. strCacheDir is the print's
    // temporary folder for page images; the job removes it afterwards.
    virtual void ShowPreview(QWidget* parent, const CReportDocument& document,
                             const QString& strCacheDir);

private:
    std::unique_ptr<QProgressDialog> m_pProgress;
    QWidget* m_pProgressParent = nullptr;
    QString m_strProgressTitle;
};

// The program's instance; tests install their own with SetReportUi (not owned).
CReportUi& ReportUi();
void SetReportUi(CReportUi* pUi);

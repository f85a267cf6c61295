#pragma once

#include "report/ReportDocument.h"
#include "report/ReportUi.h"

#include <QDir>
#include <QFile>
#include <QStringList>

// Answers the options dialog and the progress box of a print without a window
// and keeps what the preview was shown. Installs itself for its lifetime.
class CTestReportUi : public CReportUi
{
public:
    CTestReportUi() { SetReportUi(this); }
    ~CTestReportUi() override { SetReportUi(nullptr); }

    bool RunOptions(QWidget*, const QString& caption, CPrintOptions& options) override
    {
        ++nDialogs;
        dialogCaption = caption;
        offered = options.offered;
        if (bCancelDialog)
            return false;
        options.output = output;
        options.nFirstPage = nFirstPage;
        options.nLastPage = nLastPage;
        if (!strFile.isEmpty())
            options.strFile = strFile;
        if (!strPrinter.isEmpty())
            options.strPrinter = strPrinter;
        return true;
    }
    void OpenProgress(QWidget*, const QString& title) override { progressTitle = title; }
    bool Progress(const QString& text, int nPercent) override
    {
        progressText = text;
        percents << nPercent;
        return nCancelAtPercent < 0 || nPercent < nCancelAtPercent;
    }
    void CloseProgress() override {}
    void ShowPreview(QWidget*, const CReportDocument& document, const QString& strCacheDir) override
    {
        ++nPreviews;
        preview = document;
        previewDir = strCacheDir;
        // Stands for the preview's page images, which must not outlive it.
        QFile file(QDir(strCacheDir).filePath(QStringLiteral("seite-1.png")));
        file.open(QIODevice::WriteOnly);
    }

    // Answers
    EReportOutput output = EReportOutput::Preview;
    int nFirstPage = 1;
    int nLastPage = INT_MAX;
    QString strFile;
    QString strPrinter;
    bool bCancelDialog = false;
    int nCancelAtPercent = -1;      // cancel when the box reaches this percentage

    // What happened
    int nDialogs = 0;
    QString dialogCaption;
    QList<EReportOutput> offered;
    QString progressTitle;
    QString progressText;
    QList<int> percents;
    int nPreviews = 0;
    CReportDocument preview;
    QString previewDir;
};

#pragma once

#include "report/PrintOptions.h"
#include "report/ReportUi.h"

#include <QApplication>

#include <benchmark/benchmark.h>

// Answers the options dialog with a PDF file and never cancels.
class CPdfUi : public CReportUi
{
public:
    explicit CPdfUi(const QString& strFile) : m_strFile(strFile) {}
    bool RunOptions(QWidget*, const QString&, CPrintOptions& options) override
    {
        options.output = EReportOutput::Pdf;
        options.strFile = m_strFile;
        return true;
    }
    void OpenProgress(QWidget*, const QString&) override {}
    bool Progress(const QString&, int) override { return true; }
    void CloseProgress() override {}

private:
    QString m_strFile;
};

// Every benchmark runs inside an offscreen application, as the program's code expects one.
inline int RunBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

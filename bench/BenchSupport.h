#pragma once

#include "report/PrintOptions.h"
#include "report/ReportUi.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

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

// The fixtures made so far, newest last.
inline std::vector<std::shared_ptr<void>>& Fixtures()
{
    static std::vector<std::shared_ptr<void>> fixtures;
    return fixtures;
}

// The benchmarks' shared fixture, made at its first use. Its widgets and documents must
// die before the application: a function's static would outlive it.
template <class T>
T& AppFixture()
{
    static T* pFixture = nullptr;
    if (!pFixture) {
        auto pMade = std::make_shared<T>();
        pFixture = pMade.get();
        Fixtures().push_back(std::move(pMade));
    }
    return *pFixture;
}

// Every benchmark runs inside an offscreen application, as the program's code expects one.
inline int RunBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    while (!Fixtures().empty())
        Fixtures().pop_back();
    return 0;
}

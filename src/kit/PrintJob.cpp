/*
 * Wraps one report job whose open state is the print's state: construction opens it, StartPrint
 * runs the options dialog, the row or page loops feed data with progress and cancel checks, and
 * EndPrint writes the output. A failure, a cancel or a refused dialog resets the pointer; the
 * define calls then do nothing and the loops return false.
 */
#include "kit/PrintJob.h"
#include "controls/Messages.h"
#include "kit/VidovuzevDoc.h"
#include "report/ReportJob.h"

CPrintJob::CPrintJob(const QString& strProject, const QString& strVersion)
    : m_strProject(strProject)
    , m_pJob(std::make_unique<CReportJob>())
    , m_strVersion(strVersion)
{
    m_pJob->BeginVariables();
    // A sample version stands in until StartPrint, after the options dialog, defines m_strVersion.
    m_pJob->DefineVariable(QStringLiteral("version"), QStringLiteral("4.0"));
    m_pJob->BeginFields();
}

// m_strProgDir ends with "/", so the path is <dir>listen/<strFileName>.
CPrintJob::CPrintJob(const CVidovuzevDoc& doc, const QString& strFileName)
    : CPrintJob(doc.m_strProgDir + QStringLiteral("listen/") + strFileName, doc.m_strVersion)
{
}

CPrintJob::~CPrintJob() = default;

void CPrintJob::DefineVariable(const QString& name, const QString& value)
{
    if (m_pJob)
        m_pJob->DefineVariable(name, value);
}

void CPrintJob::DefineField(const QString& name, const QString& value)
{
    if (m_pJob)
        m_pJob->DefineField(name, value);
}

void CPrintJob::Close()
{
    m_pJob.reset();
}

void CPrintJob::Failed(QWidget* parent, const QString& reason)
{
    Messages().Error(parent, CReportJob::FailureText(reason));
    Close();
}

bool CPrintJob::StartPrint(QWidget* parent, int nProjectType, bool bOfferSpreadsheet)
{
    // A job closed by an earlier failure or cancel cannot start again.
    if (!m_pJob) {
        Messages().Error(parent, CReportJob::FailureText(QString()));
        return false;
    }
    // Kept for the failure message PrintRows may show later, which takes no parent of its own.
    m_pParent = parent;
    const auto kind = nProjectType == LabelProject ? CReportProject::Kind::Label : CReportProject::Kind::List;
    if (!m_pJob->StartPrint(kind, m_strProject, parent, QStringLiteral("Drucken..."))) {
        Failed(parent, m_pJob->ErrorText());
        return false;
    }
    QList<EReportOutput> outputs{EReportOutput::Printer, EReportOutput::Preview, EReportOutput::File,
                                 EReportOutput::Pdf,     EReportOutput::Html,    EReportOutput::Jpeg,
                                 EReportOutput::Bmp};
    if (bOfferSpreadsheet)
        outputs << EReportOutput::Xlsx;
    m_pJob->SetOfferedOutputs(outputs);
    if (!m_pJob->RunOptionsDialog(parent, QStringLiteral("Druck Einstellungen"))) {
        m_pJob->Abort();
        Close();
        return false;
    }
    // EndPrint compares this code with "PRV".
    m_strOutput = CPrintOptions::Code(m_pJob->Options().output);
    m_strProgress = QStringLiteral("Druck: %1 %2").arg(m_pJob->PrinterName(), m_pJob->PrinterPort());
    m_pJob->DefineVariable(QStringLiteral("version"), m_strVersion);
    return true;
}

// Only called while the job is open; a cancel aborts and closes it, so the caller must return at
// once.
bool CPrintJob::Cancelled(int nPercent)
{
    if (m_pJob->SetProgress(m_strProgress, nPercent) != CReportJob::Result::Cancelled)
        return false;
    m_pJob->Abort();
    Close();
    return true;
}

bool CPrintJob::PrintRows(int nRows, const std::function<void(int)>& defineRow)
{
    if (!m_pJob)
        return false;
    using Result = CReportJob::Result;
    int i = 0;
    Result r = Result::Ok;
    // Ok and PageFull keep the outer loop going, and any other result breaks off. PageFull leaves
    // i unchanged, so the next page starts with PrintObjects and retries the same row.
    while (i < nRows && m_pJob->CurrentPage() <= m_pJob->LastPage()) {
        r = m_pJob->PrintObjects();
        while (r == Result::Ok && i < nRows) {
            // Rows past the last chosen page are dropped, and the call still counts as success.
            if (m_pJob->CurrentPage() > m_pJob->LastPage())
                return true;
            defineRow(i);
            // Computed in 64 bits so that i*100 cannot overflow; row 50 of 200 shows 25 percent.
            if (Cancelled(int(qint64(i) * 100 / nRows)))
                return false;
            r = m_pJob->PrintRow();
            if (r == Result::Ok)
                ++i;
        }
        if (r != Result::Ok && r != Result::PageFull)
            break;
    }
    // Only Failed is reported; its message uses the parent kept by StartPrint.
    if (r == Result::Failed) {
        m_pJob->Abort();
        Failed(m_pParent, QStringLiteral("Die Druckvorlage hat keine Tabelle für die Zeilen dieses Drucks."));
        return false;
    }
    return true;
}

bool CPrintJob::PrintPages(int nCount, const std::function<void(int)>& defineVariables)
{
    if (!m_pJob)
        return false;
    using Result = CReportJob::Result;
    Result r = Result::Ok;
    // One pass per page or label; the loop ends after nCount, on a result other than Ok, or past
    // the last chosen page.
    for (int i = 0; i < nCount && r == Result::Ok && m_pJob->CurrentPage() <= m_pJob->LastPage(); ++i) {
        defineVariables(i);
        if (Cancelled(int(qint64(i) * 100 / nCount)))
            return false;
        r = m_pJob->PrintObjects();
    }
    return true;
}

void CPrintJob::EndPrint(QWidget* parent)
{
    if (!m_pJob)
        return;
    // A full page on the first FinishTable gets one more call.
    if (m_pJob->FinishTable() == CReportJob::Result::PageFull)
        m_pJob->FinishTable();
    m_pJob->EndPrint();
    if (m_strOutput == QLatin1String("PRV")) {
        m_pJob->ShowPreview(parent);
        m_pJob->DeletePreview();
    }
}

/*
 * Default print windows behind a replaceable global instance. RunOptions and ShowPreview run modal
 * dialogs. OpenProgress only stores the parent and title, and the box itself appears on the first
 * Progress call. CloseProgress destroys it, so a later Progress builds a fresh one.
 */
#include "report/ReportUi.h"
#include "report/PreviewDialog.h"
#include "report/PrintOptionsDialog.h"

#include <QApplication>
#include <QProgressDialog>

namespace {
CReportUi g_defaultUi;
// SetReportUi(nullptr) points back here, so ReportUi() always has an object to return.
CReportUi* g_pUi = &g_defaultUi;
}

CReportUi::CReportUi() = default;
CReportUi::~CReportUi() = default;

bool CReportUi::RunOptions(QWidget* parent, const QString& caption, CPrintOptions& options)
{
    CPrintOptionsDialog dialog(options, caption, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    options = dialog.Options();
    return true;
}

void CReportUi::OpenProgress(QWidget* parent, const QString& title)
{
    m_pProgressParent = parent;
    m_strProgressTitle = title;
}

bool CReportUi::Progress(const QString& text, int nPercent)
{
    if (!m_pProgress) {
        m_pProgress = std::make_unique<QProgressDialog>(text, QStringLiteral("Abbrechen"), 0, 100, m_pProgressParent);
        m_pProgress->setWindowTitle(m_strProgressTitle);
        m_pProgress->setWindowModality(Qt::WindowModal);
        m_pProgress->setMinimumDuration(0);
    }
    m_pProgress->setLabelText(text);
    m_pProgress->setValue(nPercent);
    // Lets a click on cancel reach the dialog before wasCanceled is read.
    QApplication::processEvents();
    return !m_pProgress->wasCanceled();
}

void CReportUi::CloseProgress()
{
    m_pProgress.reset();
}

void CReportUi::ShowPreview(QWidget* parent, const CReportDocument& document, const QString& strCacheDir)
{
    CPreviewDialog dialog(document, strCacheDir, parent);
    dialog.exec();
}

CReportUi& ReportUi()
{
    return *g_pUi;
}

void SetReportUi(CReportUi* pUi)
{
    g_pUi = pUi ? pUi : &g_defaultUi;
}

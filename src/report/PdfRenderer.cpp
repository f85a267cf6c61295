/*
 * Writes a report into a PDF through QPdfWriter, drawing each page with the shared painter
 * renderer at 1200 dpi with no margins.
 */
#include "report/PdfRenderer.h"
#include "report/PainterRenderer.h"
#include "report/ReportDocument.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

bool CPdfRenderer::Write(const CReportDocument& document, const QString& strFile, QString& error)
{
    QPdfWriter writer(strFile);
    constexpr int kDpi = 1200;
    writer.setResolution(kDpi);
    writer.setCreator(QStringLiteral("Vidovuzev"));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    const auto& pages = document.Pages();
    // The first page's size must be set before begin. Later pages set their own size before
    // newPage, so mixed page sizes are kept.
    if (!pages.empty())
        writer.setPageSize(QPageSize(pages.front().SizeMm(), QPageSize::Millimeter));
    QPainter painter;
    if (!painter.begin(&writer)) {
        error = QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden.").arg(QFileInfo(strFile).fileName());
        return false;
    }
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            writer.setPageSize(QPageSize(pages[i].SizeMm(), QPageSize::Millimeter));
            writer.newPage();
        }
        // 1200 / 25.4 gives about 47.24 device pixels per millimetre.
        CPainterRenderer::DrawPage(painter, pages[i], kDpi / 25.4);
    }
    painter.end();
    return true;
}

/*
 * Rasterises recorded pages into white RGB images through the shared painter renderer. It also
 * writes one image file per page, with each name derived from the target file.
 */
#include "report/ImageRenderer.h"
#include "report/PainterRenderer.h"
#include "report/ReportDocument.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include <cmath>

QImage CImageRenderer::RenderPage(const CReportPage& page, double dDpi)
{
    const double pxPerMm = dDpi / 25.4;
    // Sizes round up, so a partial pixel is kept: an A4 width of 210 mm at 150 dpi is 210 × 5.906
    // = 1240.2, giving 1241 pixels.
    const QSize size(int(std::ceil(page.SizeMm().width() * pxPerMm)),
                     int(std::ceil(page.SizeMm().height() * pxPerMm)));
    QImage image(size, QImage::Format_RGB32);
    // The dpi is stored in the image as dots per metre: 150 / 0.0254 rounds to 5906.
    const int dotsPerMetre = int(std::lround(dDpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    CPainterRenderer::DrawPage(painter, page, pxPerMm);
    return image;
}

QString CImageRenderer::PageFileName(const QString& strFile, int nPage)
{
    const QFileInfo info(strFile);
    const QString suffix = info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix();
    return info.dir().filePath(QStringLiteral("%1-%2%3").arg(info.completeBaseName()).arg(nPage).arg(suffix));
}

bool CImageRenderer::Write(const CReportDocument& document, const QString& strFile,
                           const char* pszFormat, QString& error)
{
    constexpr double kDpi = 150;
    for (const CReportPage& page : document.Pages()) {
        const QString strPage = PageFileName(strFile, page.Number());
        // The quality of 90 matters only to formats that use it. The first page that fails stops
        // the loop, and pages written before it stay on disk.
        if (!RenderPage(page, kDpi).save(strPage, pszFormat, 90)) {
            error = QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden.").arg(strPage);
            return false;
        }
    }
    return true;
}

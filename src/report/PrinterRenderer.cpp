#include "report/PrinterRenderer.h"
#include "report/PainterRenderer.h"
#include "report/ReportDocument.h"

#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

bool CPrinterRenderer::Print(const CReportDocument& document, const QString& strPrinter,
                             const QString& strFile, QString& error)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(strPrinter);
    if (strFile.isEmpty() && info.isNull()) {
        error = strPrinter.isEmpty()
            ? QStringLiteral("Auf diesem Rechner ist kein Drucker eingerichtet. "
                             "Bitte wählen Sie eine andere Ausgabe, zum Beispiel die Vorschau oder PDF.")
            : QStringLiteral("Der Drucker „%1“ ist nicht verfügbar.").arg(strPrinter);
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!info.isNull())
        printer.setPrinterName(strPrinter);
    if (!strFile.isEmpty())
        printer.setOutputFileName(strFile);
    printer.setFullPage(true);
    printer.setDocName(QStringLiteral("Vidovuzev"));
    const auto& pages = document.Pages();
    if (!pages.empty())
        printer.setPageSize(QPageSize(pages.front().SizeMm(), QPageSize::Millimeter));
    QPainter painter;
    if (!painter.begin(&printer)) {
        error = strFile.isEmpty()
            ? QStringLiteral("Der Druck an „%1“ konnte nicht gestartet werden.").arg(strPrinter)
            : QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden.").arg(strFile);
        return false;
    }
    const double pxPerMm = printer.resolution() / 25.4;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0)
            printer.newPage();
        CPainterRenderer::DrawPage(painter, pages[i], pxPerMm);
    }
    painter.end();
    return true;
}

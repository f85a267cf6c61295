/*
 * Renders a finished CReportDocument through QPrinter, either to a system printer or into a file.
 * Print asks the installed printing system about the queue before painting, binds the printer,
 * paints every page, checks QPrinter's state and then asks the queue again. Each refusal becomes a
 * German message in error and a false result. PrintToFile skips the queue checks and reports only
 * a failure to paint. SetUp and Paint are shared by both paths.
 */
#include "report/PrinterRenderer.h"
#include "report/PainterRenderer.h"
#include "report/PrinterSystem.h"
#include "report/ReportDocument.h"

#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// An empty name means that no printer was chosen or found, so the text points to the other outputs
// instead of naming a printer.
QString NoPrinterText(const QString& strPrinter)
{
    return strPrinter.isEmpty()
        ? QStringLiteral("Auf diesem Rechner ist kein Drucker eingerichtet. "
                         "Bitte wählen Sie eine andere Ausgabe, zum Beispiel die Vorschau oder PDF.")
        : QStringLiteral("Der Drucker „%1“ ist nicht verfügbar.").arg(strPrinter);
}

QString SystemNote(const CPrinterSystem::QueueState& state)
{
    return state.strMessage.isEmpty()
        ? QString() : QStringLiteral("\nMeldung des Drucksystems: %1").arg(state.strMessage);
}

// Empty when the queue takes the job; else why it does not.
QString RefusalBefore(const QString& strPrinter, const CPrinterSystem::QueueState& state)
{
    // An unknown queue gets the no-printer text, and a known queue that takes no jobs gets a
    // refusal with the system's note. A stopped queue that still accepts passes here, because it
    // keeps the job waiting.
    if (!state.bKnown)
        return NoPrinterText(strPrinter);
    if (!state.bAccepting)
        return QStringLiteral("Der Drucker „%1“ nimmt zurzeit keine Druckaufträge an. Es wurde nichts gedruckt.")
                   .arg(strPrinter) + SystemNote(state);
    return QString();
}

// Qt hands the job to the system without telling whether it was taken, so the
// queue is asked again: a queue that refuses now refused the job as well.
QString RefusalAfter(const QString& strPrinter, const CPrinterSystem::QueueState& state)
{
    // A queue that is only stopped did take the job. Print still returns false, so that the user
    // learns the job is waiting.
    if (!state.bKnown || !state.bAccepting)
        return QStringLiteral("Der Drucker „%1“ hat den Druckauftrag nicht angenommen.").arg(strPrinter)
               + SystemNote(state);
    if (state.bStopped)
        return QStringLiteral("Der Drucker „%1“ ist angehalten. Der Druckauftrag wartet in der "
                              "Warteschlange, bis der Drucker wieder freigegeben wird.").arg(strPrinter)
               + SystemNote(state);
    return QString();
}

void SetUp(QPrinter& printer, const CReportDocument& document)
{
    // With a full page the painter's origin is the corner of the paper rather than the printable
    // area, so the millimetre positions of the pages land where they were laid out.
    printer.setFullPage(true);
    printer.setDocName(QStringLiteral("Vidovuzev"));
    const auto& pages = document.Pages();
    // The paper size comes from the first page only. An empty document keeps the printer's default
    // size.
    if (!pages.empty())
        printer.setPageSize(QPageSize(pages.front().SizeMm(), QPageSize::Millimeter));
}

bool Paint(QPrinter& printer, const CReportDocument& document)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // Device pixels per millimetre. For example, 1200 dpi gives about 47.24.
    const double pxPerMm = printer.resolution() / 25.4;
    const auto& pages = document.Pages();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // A new page is started before every page but the first, so n pages give n-1 page breaks.
        if (i > 0)
            printer.newPage();
        CPainterRenderer::DrawPage(painter, pages[i], pxPerMm);
    }
    // A failure to finish painting also counts as a failed print.
    return painter.end();
}

} // namespace

bool CPrinterRenderer::Print(const CReportDocument& document, const QString& strPrinter, QString& error)
{
    const CPrinterSystem& system = PrinterSystem();
    error = RefusalBefore(strPrinter, system.State(strPrinter));
    if (!error.isEmpty())
        return false;
    // The printer is named through the installed CPrinterSystem rather than directly, so a
    // replaced system decides which queue the QPrinter uses.
    QPrinter printer(QPrinter::HighResolution);
    system.Bind(printer, strPrinter);
    SetUp(printer, document);
    if (!Paint(printer, document)) {
        error = QStringLiteral("Der Druck an „%1“ konnte nicht ausgeführt werden.").arg(strPrinter);
        return false;
    }
    // Painting can succeed while QPrinter itself ends in the Error or Aborted state, so its state
    // is checked separately.
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted) {
        error = QStringLiteral("Der Drucker „%1“ meldet einen Fehler.").arg(strPrinter);
        return false;
    }
    error = RefusalAfter(strPrinter, system.State(strPrinter));
    return error.isEmpty();
}

bool CPrinterRenderer::PrintToFile(const CReportDocument& document, const QString& strPrinter,
                                   const QString& strFile, QString& error)
{
    QPrinter printer(QPrinter::HighResolution);
    // The printer's settings are used only when Qt knows the name. Otherwise QPrinter keeps its
    // defaults and writes the file anyway.
    if (!QPrinterInfo::printerInfo(strPrinter).isNull())
        printer.setPrinterName(strPrinter);
    printer.setOutputFileName(strFile);
    SetUp(printer, document);
    if (!Paint(printer, document)) {
        error = QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden.").arg(strFile);
        return false;
    }
    return true;
}

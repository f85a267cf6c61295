#include "report/PrinterSystem.h"

#include <QPrinter>

#include <cups/cups.h>

namespace {
CPrinterSystem g_defaultSystem;
CPrinterSystem* g_pSystem = &g_defaultSystem;
}

CPrinterSystem::QueueState CPrinterSystem::State(const QString& strPrinter) const
{
    QueueState state;
    if (strPrinter.isEmpty())
        return state;
    // Qt names an instance of a queue "queue/instance".
    const QByteArray name = strPrinter.section(QLatin1Char('/'), 0, 0).toUtf8();
    const QByteArray instance = strPrinter.section(QLatin1Char('/'), 1).toUtf8();
    cups_dest_t* pDest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(),
                                          instance.isEmpty() ? nullptr : instance.constData());
    if (!pDest)
        return state;
    auto option = [pDest](const char* key) {
        return QString::fromUtf8(cupsGetOption(key, pDest->num_options, pDest->options));
    };
    state.bKnown = true;
    // An older server that does not tell is taken to accept.
    state.bAccepting = option("printer-is-accepting-jobs") != QLatin1String("false");
    state.bStopped = option("printer-state").toInt() == IPP_PSTATE_STOPPED;
    state.strMessage = option("printer-state-message");
    cupsFreeDests(1, pDest);
    return state;
}

void CPrinterSystem::Bind(QPrinter& printer, const QString& strPrinter) const
{
    printer.setPrinterName(strPrinter);
}

CPrinterSystem& PrinterSystem()
{
    return *g_pSystem;
}

void SetPrinterSystem(CPrinterSystem* pSystem)
{
    g_pSystem = pSystem ? pSystem : &g_defaultSystem;
}

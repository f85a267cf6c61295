#include "report/PrinterSystem.h"

#include <QPrinter>

#include <cups/cups.h>

namespace {

CPrinterSystem g_defaultSystem;
CPrinterSystem* g_pSystem = &g_defaultSystem;

// The reason given for refusing or stopping ("cupsreject -r"); the list of
// queues does not carry it, so the queue itself is asked.
QString StateMessage(const char* pUri)
{
    ipp_t* pRequest = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(pRequest, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, pUri);
    ippAddString(pRequest, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-state-message");
    ipp_t* pResponse = cupsDoRequest(CUPS_HTTP_DEFAULT, pRequest, "/");   // frees the request
    ipp_attribute_t* pMessage = pResponse ? ippFindAttribute(pResponse, "printer-state-message", IPP_TAG_TEXT)
                                          : nullptr;
    const QString message = pMessage ? QString::fromUtf8(ippGetString(pMessage, 0, nullptr)) : QString();
    ippDelete(pResponse);
    return message;
}

} // namespace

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
    auto option = [pDest](const char* key) { return cupsGetOption(key, pDest->num_options, pDest->options); };
    state.bKnown = true;
    // A server that does not tell is taken to accept.
    state.bAccepting = qstrcmp(option("printer-is-accepting-jobs"), "false") != 0;
    state.bStopped = QByteArray(option("printer-state")).toInt() == IPP_PSTATE_STOPPED;
    if ((!state.bAccepting || state.bStopped) && option("printer-uri-supported"))
        state.strMessage = StateMessage(option("printer-uri-supported"));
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

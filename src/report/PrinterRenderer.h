#pragma once

#include <QString>

class CReportDocument;

// Sends the recorded pages to a printer of the system, or prints them into a file.
class CPrinterRenderer
{
public:
    // strFile empty: to the printer. False with a German reason.
    static bool Print(const CReportDocument& document, const QString& strPrinter,
                      const QString& strFile, QString& error);
};

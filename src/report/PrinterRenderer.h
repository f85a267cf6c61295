#pragma once

#include <QString>

class CReportDocument;

// Sends the recorded pages to a printer of the system, or prints them into a file.
class CPrinterRenderer
{
public:
    // To the printer: false with a German reason when the queue does not take
    // jobs, or the print could not be finished or was refused.
    static bool Print(const CReportDocument& document, const QString& strPrinter, QString& error);
    // Into strFile with the printer's settings (any when it is not available).
    static bool PrintToFile(const CReportDocument& document, const QString& strPrinter,
                            const QString& strFile, QString& error);
};

#pragma once

#include <QList>
#include <QString>

#include <climits>

// The outputs a print can go to.
enum class EReportOutput { Printer, Preview, File, Pdf, Html, Jpeg, Bmp, Xlsx };

// What the options dialog "Druck Einstellungen" offers and what the user chose.
class CPrintOptions
{
public:
    // The short code of an output ("PRN", "PRV", "FILE", "PDF", "HTML",
    // "PICTURE_JPEG", "PICTURE_BMP", "XLS") and its German name in the dialog.
    static QString Code(EReportOutput output);
    static QString Caption(EReportOutput output);
    // The file name extension of a file output, without the dot; empty for others.
    static QString Extension(EReportOutput output);
    static bool WritesFile(EReportOutput output);

    QList<EReportOutput> offered;   // in the dialog's order
    EReportOutput output = EReportOutput::Preview;
    QString strPrinter;             // a printer of the system, empty when there is none
    int nFirstPage = 1;
    int nLastPage = INT_MAX;        // INT_MAX: to the end
    QString strFile;                // for file outputs
};

/*
 * Maps each report output kind to a fixed code, a German caption for choice lists and a file
 * extension. WritesFile derives from Extension, so the printer and the preview, which have no
 * extension, are the only kinds that write no file.
 */
#include "report/PrintOptions.h"

QString CPrintOptions::Code(EReportOutput output)
{
    switch (output) {
    case EReportOutput::Printer: return QStringLiteral("PRN");
    case EReportOutput::Preview: return QStringLiteral("PRV");
    case EReportOutput::File: return QStringLiteral("FILE");
    case EReportOutput::Pdf: return QStringLiteral("PDF");
    case EReportOutput::Html: return QStringLiteral("HTML");
    case EReportOutput::Jpeg: return QStringLiteral("PICTURE_JPEG");
    case EReportOutput::Bmp: return QStringLiteral("PICTURE_BMP");
    case EReportOutput::Xlsx: return QStringLiteral("XLS");
    }
    // Reached only for a value outside the enum, which gives an empty code.
    return QString();
}

QString CPrintOptions::Caption(EReportOutput output)
{
    switch (output) {
    case EReportOutput::Printer: return QStringLiteral("Drucker");
    case EReportOutput::Preview: return QStringLiteral("Vorschau");
    case EReportOutput::File: return QStringLiteral("Druck in Datei");
    case EReportOutput::Pdf: return QStringLiteral("PDF-Datei");
    case EReportOutput::Html: return QStringLiteral("HTML-Datei");
    case EReportOutput::Jpeg: return QStringLiteral("JPEG-Bilder (ein Bild je Seite)");
    case EReportOutput::Bmp: return QStringLiteral("BMP-Bilder (ein Bild je Seite)");
    case EReportOutput::Xlsx: return QStringLiteral("Excel-Tabelle (XLSX)");
    }
    return QString();
}

QString CPrintOptions::Extension(EReportOutput output)
{
    switch (output) {
    case EReportOutput::File:
    // Print to file produces a PDF, so it shares the pdf extension.
    case EReportOutput::Pdf: return QStringLiteral("pdf");
    case EReportOutput::Html: return QStringLiteral("html");
    case EReportOutput::Jpeg: return QStringLiteral("jpg");
    case EReportOutput::Bmp: return QStringLiteral("bmp");
    case EReportOutput::Xlsx: return QStringLiteral("xlsx");
    case EReportOutput::Printer:
    case EReportOutput::Preview: break;
    }
    return QString();
}

bool CPrintOptions::WritesFile(EReportOutput output)
{
    // Any output kind writes a file exactly when Extension gives it a non-empty suffix.
    return !Extension(output).isEmpty();
}

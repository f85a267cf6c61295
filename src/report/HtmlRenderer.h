#pragma once

#include <QString>

class CReportDocument;

// Writes the recorded pages into one HTML file, each page an inline SVG in mm,
// so the file looks like the print and its texts stay selectable.
class CHtmlRenderer
{
public:
    static QString Html(const CReportDocument& document);
    // False with a German reason when the file cannot be written.
    static bool Write(const CReportDocument& document, const QString& strFile, QString& error);
};

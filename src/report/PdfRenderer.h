#pragma once

#include <QString>

class CReportDocument;

// Writes the recorded pages into one PDF file.
class CPdfRenderer
{
public:
    // False with a German reason when the file cannot be written.
    static bool Write(const CReportDocument& document, const QString& strFile, QString& error);
};

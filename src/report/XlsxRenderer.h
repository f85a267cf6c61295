#pragma once

#include <QString>

class CReportDocument;

// Writes the printed table into a spreadsheet: the lines the project gives
// for above the table, the column titles, then one row per printed table row.
class CXlsxRenderer
{
public:
    // False with a German reason when the file cannot be written.
    static bool Write(const CReportDocument& document, const QString& strFile, QString& error);
};

#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

class CReportDocument;
class CReportPage;

// Pictures of the recorded pages: one file per page, and single pages for the preview.
class CImageRenderer
{
public:
    static QImage RenderPage(const CReportPage& page, double dDpi);
    // The file name of page n: "liste.jpg" gives "liste-1.jpg", "liste-2.jpg", ...
    static QString PageFileName(const QString& strFile, int nPage);
    // pszFormat: "JPG" or "BMP". False with a German reason.
    static bool Write(const CReportDocument& document, const QString& strFile,
                      const char* pszFormat, QString& error);
};

/*
 * Collects the texts of every recorded page, in page order.
 */
#include "report/ReportDocument.h"

QStringList CReportDocument::Texts() const
{
    QStringList texts;
    for (const CReportPage& page : m_pages)
        texts << page.Texts();
    return texts;
}

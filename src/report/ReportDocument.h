#pragma once

#include "report/ReportPage.h"

#include <QList>
#include <QStringList>

#include <vector>

// What a print produced: its recorded pages and, for the spreadsheet output,
// the lines above the table, its column titles and the cell texts of every
// printed row.
class CReportDocument
{
public:
    const std::vector<CReportPage>& Pages() const { return m_pages; }
    void AddPage(CReportPage page) { m_pages.push_back(std::move(page)); }

    const QStringList& SheetLines() const { return m_sheetLines; }
    void SetSheetLines(const QStringList& lines) { m_sheetLines = lines; }
    const QStringList& TableHeader() const { return m_tableHeader; }
    void SetTableHeader(const QStringList& header) { m_tableHeader = header; }
    const QList<QStringList>& TableRows() const { return m_tableRows; }
    void AddTableRow(const QStringList& cells) { m_tableRows << cells; }

    // Every text of every page, page after page.
    QStringList Texts() const;

private:
    std::vector<CReportPage> m_pages;
    QStringList m_sheetLines;
    QStringList m_tableHeader;
    QList<QStringList> m_tableRows;
};

/*
 * Writes a report document's table into a new workbook with one sheet named "Liste". The sheet
 * lines go in bold from the first row, then a blank row, the bold column titles, and the table
 * rows below them. Failing to create the workbook, or to close it (which is when the file is
 * written), returns false with a German message naming the file.
 */
#include "report/XlsxRenderer.h"
#include "report/ReportDocument.h"

#include <QFile>
#include <QFileInfo>

#include <xlsxwriter.h>

bool CXlsxRenderer::Write(const CReportDocument& document, const QString& strFile, QString& error)
{
    const QByteArray path = QFile::encodeName(strFile);
    lxw_workbook* pBook = workbook_new(path.constData());
    if (!pBook) {
        error = QStringLiteral("Die Datei „%1“ konnte nicht angelegt werden.").arg(QFileInfo(strFile).fileName());
        return false;
    }
    lxw_worksheet* pSheet = workbook_add_worksheet(pBook, "Liste");
    lxw_format* pBold = workbook_add_format(pBook);
    format_set_bold(pBold);

    // The lines above the table, then an empty row before the column titles.
    const QStringList& lines = document.SheetLines();
    for (int r = 0; r < lines.size(); ++r)
        worksheet_write_string(pSheet, lxw_row_t(r), 0, lines[r].toUtf8().constData(), pBold);
    // With two sheet lines in rows 0 and 1, row 2 stays blank and the titles go to row 3; without
    // lines the titles start at row 0.
    const lxw_row_t headerRow = lines.isEmpty() ? 0 : lxw_row_t(lines.size() + 1);

    const QStringList& header = document.TableHeader();
    for (int c = 0; c < header.size(); ++c) {
        worksheet_write_string(pSheet, headerRow, lxw_col_t(c), header[c].toUtf8().constData(), pBold);
        worksheet_set_column(pSheet, lxw_col_t(c), lxw_col_t(c), 16, nullptr);
    }
    const QList<QStringList>& rows = document.TableRows();
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            QString text = rows[r][c];
            text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            worksheet_write_string(pSheet, headerRow + lxw_row_t(r + 1), lxw_col_t(c), text.toUtf8().constData(),
                                   nullptr);
        }
    }
    if (workbook_close(pBook) != LXW_NO_ERROR) {
        error = QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden.").arg(QFileInfo(strFile).fileName());
        return false;
    }
    return true;
}

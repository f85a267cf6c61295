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

    const QStringList& header = document.TableHeader();
    for (int c = 0; c < header.size(); ++c) {
        worksheet_write_string(pSheet, 0, lxw_col_t(c), header[c].toUtf8().constData(), pBold);
        worksheet_set_column(pSheet, lxw_col_t(c), lxw_col_t(c), 16, nullptr);
    }
    const QList<QStringList>& rows = document.TableRows();
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            QString text = rows[r][c];
            text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            worksheet_write_string(pSheet, lxw_row_t(r + 1), lxw_col_t(c), text.toUtf8().constData(), nullptr);
        }
    }
    if (workbook_close(pBook) != LXW_NO_ERROR) {
        error = QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden.").arg(QFileInfo(strFile).fileName());
        return false;
    }
    return true;
}

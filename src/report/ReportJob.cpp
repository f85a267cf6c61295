/*
 * Runs one print from start to output. A caller defines variables and fields, calls StartPrint,
 * may set the offered outputs and run the options dialog, then feeds objects, table rows and the
 * end of the table, and finishes with EndPrint or Abort. m_state enforces this order: Open before
 * StartPrint, Printing while content comes in, Ended afterwards. Outside Printing, most calls
 * return false or Failed. Each page is built in m_page through CReportComposer, and FlushPage
 * moves it into m_document only when its number lies in the chosen range. Pages outside the range
 * are still laid out and numbered.
 */
#include "report/ReportJob.h"
#include "controls/Messages.h"
#include "report/HtmlRenderer.h"
#include "report/ImageRenderer.h"
#include "report/PdfRenderer.h"
#include "report/PrinterRenderer.h"
#include "report/ReportUi.h"
#include "report/XlsxRenderer.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <algorithm>

CReportJob::CReportJob() = default;

CReportJob::~CReportJob()
{
    // Closes a progress box left open by a print that neither ended nor aborted.
    CloseProgress();
}

void CReportJob::BeginVariables()
{
    m_variables.clear();
}

void CReportJob::DefineVariable(const QString& name, const QString& value)
{
    // insert replaces an earlier value, so a name defined twice keeps its last value.
    m_variables.insert(name, value);
}

void CReportJob::BeginFields()
{
    m_fields.clear();
}

void CReportJob::DefineField(const QString& name, const QString& value)
{
    m_fields.insert(name, value);
}

bool CReportJob::StartPrint(CReportProject::Kind kind, const QString& strProject, QWidget* parent,
                            const QString& strBoxTitle)
{
    // A job can be started once. A second StartPrint fails with a message and leaves the job as it
    // was.
    if (m_state != State::Open) {
        m_strError = QStringLiteral("Der Druck wurde bereits gestartet.");
        return false;
    }
    if (!m_project.Load(strProject, m_strError))
        return false;
    const QString name = QFileInfo(strProject).fileName();
    if (m_project.GetKind() != kind) {
        m_strError = kind == CReportProject::Kind::List
            ? QStringLiteral("Die Druckvorlage „%1“ ist keine Liste.").arg(name)
            : QStringLiteral("Die Druckvorlage „%1“ ist keine Etikettenvorlage.").arg(name);
        return false;
    }
    // Every name the project uses must already be defined as a variable or a field. Only the first
    // unknown name is reported.
    const QString unknown = m_project.FirstUnknownName(
        QSet<QString>(m_variables.keyBegin(), m_variables.keyEnd()),
        QSet<QString>(m_fields.keyBegin(), m_fields.keyEnd()));
    if (!unknown.isEmpty()) {
        m_strError = QStringLiteral("Die Druckvorlage „%1“ verwendet den unbekannten Namen „%2“.")
                         .arg(name, unknown);
        return false;
    }
    m_strProject = strProject;
    m_pParent = parent;
    m_strBoxTitle = strBoxTitle;

    // The options start from scratch. The printer is the system default, else the first available
    // one, else empty.
    m_options = CPrintOptions();
    m_options.strPrinter = QPrinterInfo::defaultPrinterName();
    if (m_options.strPrinter.isEmpty()) {
        const QStringList printers = QPrinterInfo::availablePrinterNames();
        if (!printers.isEmpty())
            m_options.strPrinter = printers.first();
    }
    // Without any printer the output starts as Preview rather than Printer.
    m_options.output = m_options.strPrinter.isEmpty() ? EReportOutput::Preview : EReportOutput::Printer;
    // The default file is in the home folder. A project named Kunden.vorlage gives Kunden.pdf
    // there.
    m_options.strFile = QDir::home().filePath(QFileInfo(strProject).completeBaseName() + QStringLiteral(".pdf"));
    m_state = State::Printing;
    return true;
}

void CReportJob::SetOfferedOutputs(const QList<EReportOutput>& outputs)
{
    m_options.offered = outputs;
    // The current output is kept if it is offered, and otherwise the first offered output is used.
    // An empty list changes nothing.
    if (!outputs.isEmpty() && !outputs.contains(m_options.output))
        m_options.output = outputs.first();
}

bool CReportJob::RunOptionsDialog(QWidget* parent, const QString& caption)
{
    if (m_state != State::Printing)
        return false;
    CPrintOptions options = m_options;
    // The dialog works on a copy, so cancelling leaves m_options unchanged.
    if (!ReportUi().RunOptions(parent, caption, options))
        return false;
    // Keeps the range at 1 or more and ordered. A range of 0 to -3 becomes 1 to 1, and 5 to 2
    // becomes 5 to 5.
    options.nFirstPage = std::max(1, options.nFirstPage);
    options.nLastPage = std::max(options.nFirstPage, options.nLastPage);
    m_options = options;
    return true;
}

int CReportJob::CurrentPage() const
{
    // Never reports less than 1, also before the first page has begun.
    return std::max(1, m_nPage);
}

QString CReportJob::Value(const QString& name, bool bFieldsFirst) const
{
    // Variables are looked up first, except for table rows, where fields come first. A name found
    // in neither gives an empty string.
    const QHash<QString, QString>& first = bFieldsFirst ? m_fields : m_variables;
    const QHash<QString, QString>& second = bFieldsFirst ? m_variables : m_fields;
    const auto it = first.constFind(name);
    return it != first.constEnd() ? it.value() : second.value(name);
}

bool CReportJob::InRange(int nPage) const
{
    return nPage >= m_options.nFirstPage && nPage <= m_options.nLastPage;
}

QRectF CReportJob::Area() const
{
    const QSizeF size = m_project.PageSize();
    // The area is the page minus its margins, in millimetres from the paper's corner.
    return QRectF(QPointF(0, 0), size).marginsRemoved(m_project.Margins());
}

double CReportJob::TableLeft() const
{
    return Area().left() + m_project.GetTable().x;
}

double CReportJob::TableBottom() const
{
    // The table's bottom is measured from the top of the area but never reaches below the area.
    return std::min(Area().bottom(), Area().top() + m_project.GetTable().bottom);
}

void CReportJob::FlushPage()
{
    // Pages outside the chosen range are dropped here, after they were laid out.
    if (m_page && InRange(m_page->Number()))
        m_document.AddPage(std::move(*m_page));
    m_page.reset();
}

void CReportJob::BeginPage()
{
    // The previous page is flushed before the counter moves on, and the per-page counters are
    // reset for the new page.
    FlushPage();
    ++m_nPage;
    m_page.emplace(m_project.PageSize(), m_nPage);
    m_nRowsOnPage = 0;
    m_bTableFull = false;
    m_nLabel = 0;
    // Label projects place their objects per label in PrintObjects, not once per page.
    if (m_project.GetKind() != CReportProject::Kind::List)
        return;
    const QRectF area = Area();
    m_composer.PlaceObjects(*m_page, m_project.Objects(), area.topLeft(), area,
                            [this](const QString& name) { return Value(name, false); },
                            m_project.Directory(), m_nPage);
    if (m_project.HasTable())
        PlaceHeader();
}

void CReportJob::PlaceHeader()
{
    const CReportProject::Table& table = m_project.GetTable();
    const double right = Area().right();
    const auto lookup = [this](const QString& name) { return Value(name, false); };
    QStringList header;
    QList<QStringList> titles;
    QList<bool> broken;
    double height = 0;
    // Each title wraps within its column. The header is as tall as its tallest column.
    for (const CReportProject::Column& column : table.columns) {
        header << CReportComposer::Substitute(column.title, lookup, m_nPage);
        bool bBroken = false;
        titles << m_composer.BreakLines(header.last(), table.headerFont, column.width - 2 * table.padding, true,
                                        &bBroken);
        broken << bBroken;
        height = std::max(height, m_composer.BlockHeight(titles.last().size(), table.headerFont, table.padding));
    }
    const double top = Area().top() + table.y;
    // The height is clamped so the header never reaches below the table's bottom, and never below
    // 0.
    height = std::max(0.0, std::min(height, TableBottom() - top));
    const QColor fill = CReportComposer::ParseColour(table.headerFill);
    double x = TableLeft();
    for (int i = 0; i < table.columns.size() && x < right; ++i) {
        // A gap column takes its width but draws nothing.
        if (table.columns[i].gap) {
            x += table.columns[i].width;
            continue;
        }
        // The last visible column is cut at the area's right edge. The loop drops columns that
        // start at or past it.
        const QRectF cell(x, top, std::min(table.columns[i].width, right - x), height);
        if (fill.isValid() || table.frame > 0) {
            CReportPage::Box box;
            box.rect = cell;
            box.frame = table.frame;
            box.fill = fill;
            m_page->Add(box);
        }
        m_composer.PlaceLines(*m_page, titles[i], cell, table.headerFont,
                              table.columns[i].align | Qt::AlignVCenter, QColor(), table.padding, broken[i]);
        x += table.columns[i].width;
    }
    // The first row is placed directly below the header.
    m_dNextRowY = top + height;
    // The spreadsheet is headed as the first page, also when that page is not output.
    if (m_nPage == 1) {
        QStringList lines;
        for (const QString& line : table.sheetLines)
            lines << CReportComposer::Substitute(line, lookup, m_nPage);
        m_document.SetSheetLines(lines);
        m_document.SetTableHeader(header);
    }
}

CReportJob::Result CReportJob::PrintObjects()
{
    if (m_state != State::Printing)
        return Result::Failed;
    // For lists, each PrintObjects call starts a new page with its page objects and table header.
    if (m_project.GetKind() == CReportProject::Kind::List) {
        BeginPage();
        return Result::Ok;
    }
    const CReportProject::LabelGrid& grid = m_project.Labels();
    // A new page begins when there is none or the grid is full. With 3 columns and 8 rows, label
    // 24 starts page 2.
    if (!m_page || m_nLabel >= grid.columns * grid.rows)
        BeginPage();
    // Labels fill the grid row by row. Label 4 in 3 columns is column 1 of row 1, counting from 0.
    const int nColumn = m_nLabel % grid.columns;
    const int nRow = m_nLabel / grid.columns;
    const QPointF origin(grid.left + nColumn * (grid.width + grid.gapX),
                         grid.top + nRow * (grid.height + grid.gapY));
    // The label's cell is clipped to the paper, not to the margins.
    const QRectF cell = QRectF(origin, QSizeF(grid.width, grid.height))
                            .intersected(QRectF(QPointF(0, 0), m_project.PageSize()));
    m_composer.PlaceObjects(*m_page, m_project.Objects(), origin, cell,
                            [this](const QString& name) { return Value(name, false); },
                            m_project.Directory(), m_nPage);
    ++m_nLabel;
    return Result::Ok;
}

CReportJob::Result CReportJob::PrintRow()
{
    if (m_state != State::Printing || !m_project.HasTable())
        return Result::Failed;
    // A caller that goes on after a full page without starting one gets it here,
    // so the same row can never come back full for ever.
    if (!m_page || m_bTableFull)
        BeginPage();
    // A new row reopens the table, so a later FinishTable places the footer again.
    m_bTableFinished = false;
    const CReportProject::Table& table = m_project.GetTable();
    const auto lookup = [this](const QString& name) { return Value(name, true); };
    QStringList cells;
    QList<QStringList> lines;
    QList<bool> broken;
    double height = 0;
    for (const CReportProject::Column& column : table.columns) {
        cells << CReportComposer::Substitute(column.text, lookup, m_nPage);
        bool bBroken = false;
        lines << m_composer.BreakLines(cells.last(), table.font, column.width - 2 * table.padding, column.wrap,
                                       &bBroken);
        broken << bBroken;
        height = std::max(height, m_composer.BlockHeight(lines.last().size(), table.font, table.padding));
    }
    const double available = std::max(0.0, TableBottom() - m_dNextRowY);
    // A row too tall for the rest of the page returns PageFull without drawing and marks the table
    // full. The caller then prints the same row again, and it starts the next page. The first row
    // on a page is never refused and is cut to the height left.
    if (height > available + 1e-6) {
        if (m_nRowsOnPage > 0) {
            m_bTableFull = true;
            return Result::PageFull;
        }
        height = available; // never fits a page: cut it
    }
    const double right = Area().right();
    double x = TableLeft();
    for (int i = 0; i < table.columns.size() && x < right; ++i) {
        if (table.columns[i].gap) {
            x += table.columns[i].width;
            continue;
        }
        const QRectF cell(x, m_dNextRowY, std::min(table.columns[i].width, right - x), height);
        // Row cells get only a frame, never a fill, unlike the header.
        if (table.frame > 0) {
            CReportPage::Box box;
            box.rect = cell;
            box.frame = table.frame;
            m_page->Add(box);
        }
        m_composer.PlaceLines(*m_page, lines[i], cell, table.font,
                              table.columns[i].align | Qt::AlignTop, QColor(), table.padding, broken[i]);
        x += table.columns[i].width;
    }
    // The spreadsheet receives cell texts only from pages in the chosen range.
    if (InRange(m_nPage))
        m_document.AddTableRow(cells);
    m_dNextRowY += height;
    ++m_nRowsOnPage;
    return Result::Ok;
}

void CReportJob::PlaceFooter()
{
    const CReportProject::Table& table = m_project.GetTable();
    const QRectF area = Area();
    // The footer may use the space from below the last row to the bottom of the area, not just the
    // table's bottom.
    const QRectF clip(area.left(), m_dNextRowY, area.width(), area.bottom() - m_dNextRowY);
    m_composer.PlaceObjects(*m_page, table.footer, QPointF(TableLeft(), m_dNextRowY), clip,
                            [this](const QString& name) { return Value(name, false); },
                            m_project.Directory(), m_nPage);
    m_dNextRowY += table.footerHeight;
}

CReportJob::Result CReportJob::FinishTable()
{
    if (m_state != State::Printing)
        return Result::Failed;
    // Label projects have no table. A second call after the table was finished does nothing until
    // another row is printed.
    if (m_project.GetKind() != CReportProject::Kind::List || m_bTableFinished)
        return Result::Ok;
    if (!m_page || m_bTableFull)
        BeginPage();
    const CReportProject::Table& table = m_project.GetTable();
    if (m_project.HasTable() && !table.footer.isEmpty()) {
        const bool bFits = table.footerHeight <= Area().bottom() - m_dNextRowY + 1e-6;
        // The first time the footer does not fit, PageFull is returned and the footer is marked
        // pending. The caller's next call then begins a new page and places the footer there.
        if (!bFits && !m_bFooterPending) {
            m_bFooterPending = true;
            return Result::PageFull;
        }
        if (!bFits)
            BeginPage();
        PlaceFooter();
    }
    m_bFooterPending = false;
    m_bTableFinished = true;
    return Result::Ok;
}

CReportJob::Result CReportJob::SetProgress(const QString& text, int nPercent)
{
    if (m_state != State::Printing)
        return Result::Failed;
    // The progress box opens on the first SetProgress, with the parent and title passed to
    // StartPrint.
    if (!m_bProgressOpen) {
        ReportUi().OpenProgress(m_pParent, m_strBoxTitle);
        m_bProgressOpen = true;
    }
    return ReportUi().Progress(text, nPercent) ? Result::Ok : Result::Cancelled;
}

void CReportJob::CloseProgress()
{
    if (m_bProgressOpen) {
        ReportUi().CloseProgress();
        m_bProgressOpen = false;
    }
}

bool CReportJob::EndPrint()
{
    if (m_state != State::Printing)
        return false;
    // The last page is flushed before output. The state becomes Ended even when writing fails, so
    // EndPrint cannot be run twice.
    FlushPage();
    CloseProgress();
    m_state = State::Ended;
    QString error;
    if (WriteOutput(error))
        return true;
    Messages().Error(m_pParent, FailureText(error));
    return false;
}

QString CReportJob::FailureText(const QString& reason)
{
    // The reason, when there is one, follows this heading after a blank line.
    QString text = QStringLiteral("Error While Printing");
    if (!reason.isEmpty())
        text += QStringLiteral("\n\n") + reason;
    return text;
}

bool CReportJob::WriteOutput(QString& error)
{
    const QString& strFile = m_options.strFile;
    switch (m_options.output) {
    case EReportOutput::Preview:
        // Preview writes nothing here. The caller shows the document with ShowPreview.
        return true;
    case EReportOutput::Printer:
        return CPrinterRenderer::Print(m_document, m_options.strPrinter, error);
    case EReportOutput::File:
        return CPrinterRenderer::PrintToFile(m_document, m_options.strPrinter, strFile, error);
    case EReportOutput::Pdf:
        return CPdfRenderer::Write(m_document, strFile, error);
    case EReportOutput::Html:
        return CHtmlRenderer::Write(m_document, strFile, error);
    case EReportOutput::Jpeg:
        return CImageRenderer::Write(m_document, strFile, "JPG", error);
    case EReportOutput::Bmp:
        return CImageRenderer::Write(m_document, strFile, "BMP", error);
    case EReportOutput::Xlsx:
        return CXlsxRenderer::Write(m_document, strFile, error);
    }
    // Reached only with a value outside the listed outputs.
    return false;
}

void CReportJob::Abort()
{
    // Everything recorded is discarded and the job ends, so no output is written.
    m_page.reset();
    m_document = CReportDocument();
    CloseProgress();
    m_state = State::Ended;
}

void CReportJob::ShowPreview(QWidget* parent)
{
    // Each call makes a new uniquely named temporary folder. Replacing the pointer deletes the
    // previous folder. If the folder could not be made, the preview gets an empty path.
    m_pPreviewDir = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("vidovuzev-vorschau-XXXXXX")));
    ReportUi().ShowPreview(parent, m_document, m_pPreviewDir->isValid() ? m_pPreviewDir->path() : QString());
}

void CReportJob::DeletePreview()
{
    // Releasing the QTemporaryDir removes the preview folder and its contents.
    m_pPreviewDir.reset();
}

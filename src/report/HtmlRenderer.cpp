/*
 * Turns a recorded report into one self-contained HTML page. Html writes a fixed head with screen
 * and print styles. For each page it then adds an svg element whose viewBox is the page size in
 * millimetres, so item coordinates are used in mm unchanged. The CSvg visitor is applied with
 * std::visit to each page item and appends one SVG element per Text, Line, Box or Picture to the
 * shared output string. Write encodes that string as UTF-8 into the file and reports failure with
 * a German message.
 */
#include "report/HtmlRenderer.h"
#include "report/ReportDocument.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

namespace {

// Converts font point sizes to millimetres, the unit of the viewBox: 12 pt gives 12 × 25.4 / 72 =
// 4.23 mm.
constexpr double kMmPerPt = 25.4 / 72.0;

QString Num(double value)
{
    // Fixed notation with two decimals, so 3.14159 becomes "3.14" and attributes never take
    // exponent form.
    return QString::number(value, 'f', 2);
}

QString Colour(const QColor& colour)
{
    return colour.name(QColor::HexRgb);
}

struct CSvg
{
    QString& out;

    void operator()(const CReportPage::Text& text) const
    {
        // Text is placed by its baseline: y is the top of its rect plus the baseline offset, as in
        // the painter renderer. The family and the text are escaped, so <, & and quotes cannot
        // break the markup.
        out += QStringLiteral("<text x=\"%1\" y=\"%2\" font-family=\"%3\" font-size=\"%4\"%5%6 fill=\"%7\">%8</text>\n")
                   .arg(Num(text.Left()), Num(text.rect.top() + text.baseline),
                        text.font.family().toHtmlEscaped(), Num(text.font.pointSizeF() * kMmPerPt),
                        text.font.bold() ? QStringLiteral(" font-weight=\"bold\"") : QString(),
                        text.font.italic() ? QStringLiteral(" font-style=\"italic\"") : QString(),
                        Colour(text.color), text.text.toHtmlEscaped());
    }
    void operator()(const CReportPage::Line& line) const
    {
        out += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\" stroke-width=\"%6\"/>\n")
                   .arg(Num(line.from.x()), Num(line.from.y()), Num(line.to.x()), Num(line.to.y()),
                        Colour(line.color), Num(line.width));
    }
    void operator()(const CReportPage::Box& box) const
    {
        // An invalid fill colour or a frame width of zero or less each give "none", so a box can
        // be outline only, filled only or invisible.
        out += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\" stroke=\"%6\" stroke-width=\"%7\"/>\n")
                   .arg(Num(box.rect.x()), Num(box.rect.y()), Num(box.rect.width()), Num(box.rect.height()),
                        box.fill.isValid() ? Colour(box.fill) : QStringLiteral("none"),
                        box.frame > 0 ? Colour(box.frameColor) : QStringLiteral("none"), Num(box.frame));
    }
    void operator()(const CReportPage::Picture& picture) const
    {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // The picture is embedded as base64 PNG bytes inside the href, so the HTML file needs no
        // side files.
        picture.image.save(&buffer, "PNG");
        out += QStringLiteral("<image x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" href=\"data:image/png;base64,%5\"/>\n")
                   .arg(Num(picture.rect.x()), Num(picture.rect.y()), Num(picture.rect.width()),
                        Num(picture.rect.height()), QString::fromLatin1(png.toBase64()));
    }
};

} // namespace

QString CHtmlRenderer::Html(const CReportDocument& document)
{
    QString out = QStringLiteral(
        "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n<title>Vidovuzev</title>\n"
        "<style>body{background:#888;margin:0;padding:8mm}"
        "svg{display:block;background:#fff;margin:0 auto 8mm auto;box-shadow:0 0 2mm #444}"
        "@media print{body{background:none;padding:0}svg{margin:0;box-shadow:none;page-break-after:always}}"
        "</style>\n</head>\n<body>\n");
    const CSvg svg{out};
    for (const CReportPage& page : document.Pages()) {
        const QSizeF size = page.SizeMm();
        out += QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1mm\" height=\"%2mm\" viewBox=\"0 0 %1 %2\">\n")
                   .arg(Num(size.width()), Num(size.height()));
        for (const CReportPage::Item& item : page.Items())
            std::visit(svg, item);
        out += QStringLiteral("</svg>\n");
    }
    out += QStringLiteral("</body>\n</html>\n");
    return out;
}

bool CHtmlRenderer::Write(const CReportDocument& document, const QString& strFile, QString& error)
{
    QFile file(strFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(Html(document).toUtf8()) < 0 || !file.flush()) {
        // Open, write and flush failures share one message that names only the file, not its
        // folder.
        error = QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden.").arg(QFileInfo(strFile).fileName());
        return false;
    }
    return true;
}

/*
 * Lays out project objects on a CReportPage in millimetres, measuring text in pixels of a fixed
 * 1200 dpi image so that no screen or printer changes the result. Substitute and ParseColour turn
 * template strings into text and colours. BreakLines splits text into lines that fit a width and
 * flags cut lines or split words. PlaceLines sets those lines into a padded box and notes any
 * overflow on the page. PlaceObjects drives all of these for lines, boxes, texts and pictures,
 * clipping each to a rectangle. Font metrics and decoded pictures are cached per composer, so
 * reusing one instance avoids measuring and decoding again.
 */
#include "report/ReportComposer.h"

#include <QDir>
#include <QImageReader>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// At 1200 dpi one millimetre is 1200/25.4, about 47.24 px, so ToPx(10) is about 472.4.
constexpr double kDpi = 1200.0;
constexpr double kMmPerPx = 25.4 / kDpi;

double ToPx(double mm)
{
    return mm / kMmPerPx;
}

double ToMm(double px)
{
    return px * kMmPerPx;
}

} // namespace

CReportComposer::CReportComposer()
    : m_device(1, 1, QImage::Format_ARGB32)
{
    // QImage takes its resolution in dots per metre: 1200/0.0254 is about 47244.
    const int dotsPerMetre = int(std::lround(kDpi / 0.0254));
    m_device.setDotsPerMeterX(dotsPerMetre);
    m_device.setDotsPerMeterY(dotsPerMetre);
}

QString CReportComposer::Substitute(const QString& text, const Lookup& lookup, int nPage)
{
    // Text without any brace cannot hold a placeholder and is returned without running the
    // expression.
    if (!text.contains(QLatin1Char('{')))
        return text;
    // Matches a brace pair holding at least one character and no brace. So "{}" stays as written,
    // and in "{a{b}" only "{b}" is replaced.
    static const QRegularExpression re(QStringLiteral("\\{([^{}]+)\\}"));
    QString result;
    int nFrom = 0;
    auto it = re.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        result += QStringView(text).mid(nFrom, match.capturedStart() - nFrom);
        const QString name = match.captured(1);
        // "#" becomes the page number, so "Seite {#}" on page 3 gives "Seite 3". Every other name
        // is replaced by whatever lookup returns for it.
        result += name == QLatin1String("#") ? QString::number(nPage) : lookup(name);
        nFrom = match.capturedEnd();
    }
    result += QStringView(text).mid(nFrom);
    return result;
}

QColor CReportComposer::ParseColour(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QColor();
    bool bNumber = false;
    // A whole decimal number is read as RGB with the top byte dropped, so "255" gives pure blue.
    // Anything else goes to QColor's name parser, which gives an invalid colour for an unknown
    // name.
    const qlonglong value = trimmed.toLongLong(&bNumber);
    if (bNumber)
        return QColor::fromRgb(QRgb(value) & 0xFFFFFFu);
    return QColor(trimmed);
}

const QFontMetricsF& CReportComposer::Metrics(const QFont& font)
{
    // Metrics are cached by font key. std::map never moves its entries on insert, so the returned
    // reference stays valid while more fonts are added.
    const QString key = font.key();
    auto it = m_metrics.find(key);
    if (it == m_metrics.end())
        it = m_metrics.emplace(key, QFontMetricsF(font, &m_device)).first;
    return it->second;
}

double CReportComposer::LineHeight(const QFont& font)
{
    return ToMm(Metrics(font).lineSpacing());
}

QString CReportComposer::CutToWidth(const QString& text, const QFontMetricsF& metrics, double widthPx)
{
    if (metrics.horizontalAdvance(text) <= widthPx)
        return text;
    // Binary search for the longest prefix that fits. Rounding nMid up makes nLow move on every
    // step. Example: with 10 characters, where 6 fit but 7 do not, the search ends at 6. If not
    // even one character fits, the result is empty.
    int nLow = 0;
    int nHigh = text.size();
    while (nLow < nHigh) {
        const int nMid = (nLow + nHigh + 1) / 2;
        if (metrics.horizontalAdvance(text.left(nMid)) <= widthPx)
            nLow = nMid;
        else
            nHigh = nMid - 1;
    }
    return text.left(nLow);
}

QStringList CReportComposer::BreakLines(const QString& text, const QFont& font, double widthMm, bool wrap,
                                        bool* pOverflow)
{
    bool bOverflow = false;
    QString normal = text;
    // "\r\n" is replaced before a lone "\r", so a CRLF gives one break and not two.
    normal.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normal.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList paragraphs = normal.split(QLatin1Char('\n'));
    const QFontMetricsF& metrics = Metrics(font);
    // A negative width is clamped to 0. Every paragraph with text is then cut to nothing and
    // flagged.
    const double widthPx = std::max(0.0, ToPx(widthMm));
    QStringList lines;
    for (const QString& paragraph : paragraphs) {
        // A paragraph without wrap, or one that already fits, becomes a single line. Cutting it
        // shorter than the paragraph counts as overflow.
        if (!wrap || metrics.horizontalAdvance(paragraph) <= widthPx) {
            lines << CutToWidth(paragraph, metrics, widthPx);
            bOverflow = bOverflow || lines.last().size() < paragraph.size();
            continue;
        }
        QTextLayout layout(paragraph, font, &m_device);
        QTextOption option;
        // Breaks at word boundaries and falls back to breaking anywhere only for a word longer
        // than the line.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(widthPx);
            QString part = paragraph.mid(line.textStart(), line.textLength());
            // Trailing spaces are removed, so they neither count against the width nor make
            // CutToWidth cut real text.
            while (part.endsWith(QLatin1Char(' ')))
                part.chop(1);
            // A single glyph wider than the box still has to move on.
            lines << (line.textLength() > 0 ? CutToWidth(part, metrics, widthPx) : QString());
            // A line that takes no characters ends this paragraph's layout.
            if (line.textLength() == 0)
                break;
            const int end = line.textStart() + line.textLength();
            // A break between two letters or digits means that a word was split, for example
            // "Rechnungs|nummer". A break after a space is not flagged.
            const bool bInsideWord = end < paragraph.size() && paragraph[end - 1].isLetterOrNumber()
                                     && paragraph[end].isLetterOrNumber();
            bOverflow = bOverflow || bInsideWord || lines.last().size() < part.size();
        }
        layout.endLayout();
    }
    if (pOverflow)
        *pOverflow = *pOverflow || bOverflow;
    return lines;
}

double CReportComposer::BlockHeight(int nLines, const QFont& font, double padding)
{
    // Example: 3 lines of 4.5 mm with 1 mm padding need 3 × 4.5 + 2 = 15.5 mm.
    return nLines * LineHeight(font) + 2 * padding;
}

void CReportComposer::PlaceLines(CReportPage& page, const QStringList& lines, const QRectF& box,
                                 const QFont& font, Qt::Alignment align, const QColor& colour,
                                 double padding, bool bBroken)
{
    const QFontMetricsF& metrics = Metrics(font);
    const double lineHeight = ToMm(metrics.lineSpacing());
    const QRectF inner = box.adjusted(padding, padding, -padding, -padding);
    const bool bText = std::any_of(lines.begin(), lines.end(), [](const QString& line) { return !line.isEmpty(); });
    // A box with no room after padding draws nothing. Its text is noted as overflow only if some
    // line is not empty.
    if (inner.width() <= 0 || inner.height() <= 0) {
        if (bText)
            page.AddOverflow(lines.join(QLatin1Char(' ')));
        return;
    }
    // A tiny tolerance so a box made exactly for n lines holds n lines.
    const int nFit = int(std::floor((inner.height() + 1e-6) / lineHeight));
    const int nLines = std::min<int>(nFit, lines.size());
    bool bOverflow = bBroken;
    // Lines left out count as overflow only when they hold text, so trailing blank lines never
    // flag.
    for (int i = nLines; i < lines.size(); ++i)
        bOverflow = bOverflow || !lines[i].isEmpty();
    for (int i = 0; i < nLines; ++i)
        bOverflow = bOverflow || ToMm(metrics.horizontalAdvance(lines[i])) > inner.width() + 1e-6;
    if (bOverflow)
        page.AddOverflow(lines.join(QLatin1Char(' ')));
    double y = inner.top();
    // AlignBottom makes the last line that fits touch the inner bottom, and AlignVCenter centres
    // the block. Otherwise the lines start at the top.
    if (align & Qt::AlignBottom)
        y = inner.bottom() - nLines * lineHeight;
    else if (align & Qt::AlignVCenter)
        y = inner.top() + (inner.height() - nLines * lineHeight) / 2;
    for (int i = 0; i < nLines; ++i) {
        // Blank lines add no text item but still move y down, so the spacing between paragraphs is
        // kept.
        if (!lines[i].isEmpty()) {
            CReportPage::Text text;
            text.rect = QRectF(inner.left(), y, inner.width(), lineHeight);
            // The baseline is the font's ascent in millimetres, measured from the top of the
            // line's rectangle.
            text.baseline = ToMm(metrics.ascent());
            text.width = ToMm(metrics.horizontalAdvance(lines[i]));
            text.align = align & Qt::AlignHorizontal_Mask;
            text.font = font;
            text.color = colour.isValid() ? colour : QColor(Qt::black);
            text.text = lines[i];
            page.Add(text);
        }
        y += lineHeight;
    }
}

QImage CReportComposer::Picture(const QString& strPath)
{
    // Pictures are cached by full path. A failed read is stored as a null image, so the file is
    // not read again.
    auto it = m_pictures.find(strPath);
    if (it == m_pictures.end()) {
        QImageReader reader(strPath);
        reader.setDecideFormatFromContent(true);
        // Applies the orientation stored in the image file, so rotated photos appear upright.
        reader.setAutoTransform(true);
        it = m_pictures.insert(strPath, reader.read());
    }
    return it.value();
}

void CReportComposer::PlaceObjects(CReportPage& page, const QList<CReportProject::Object>& objects,
                                   const QPointF& origin, const QRectF& clip, const Lookup& lookup,
                                   const QString& strDirectory, int nPage)
{
    using Type = CReportProject::Object::Type;
    for (const CReportProject::Object& object : objects) {
        const QColor colour = ParseColour(Substitute(object.color, lookup, nPage));
        if (object.type == Type::Line) {
            // A line is dropped whole unless both ends lie inside clip. It is never shortened.
            const QLineF line = object.line.translated(origin);
            if (!clip.contains(line.p1()) || !clip.contains(line.p2()))
                continue;
            CReportPage::Line item;
            item.from = line.p1();
            item.to = line.p2();
            item.width = object.frame;
            item.color = colour.isValid() ? colour : QColor(Qt::black);
            page.Add(item);
            continue;
        }
        const QRectF whole = object.rect.translated(origin);
        // Rectangles are clipped to clip, and one with nothing left is skipped.
        const QRectF box = whole.intersected(clip);
        if (box.isEmpty())
            continue;
        const QColor fill = ParseColour(Substitute(object.fill, lookup, nPage));
        // A box is drawn only when it has a valid fill or a frame wider than 0.
        if (fill.isValid() || object.frame > 0) {
            CReportPage::Box frame;
            frame.rect = box;
            frame.frame = object.frame;
            frame.fill = fill;
            frame.frameColor = colour.isValid() ? colour : QColor(Qt::black);
            page.Add(frame);
        }
        if (object.type == Type::Text) {
            const QString text = Substitute(object.text, lookup, nPage);
            // A text box reaching past the margin is cut there, whatever it holds.
            bool bBroken = box != whole && !text.isEmpty();
            const QStringList lines =
                BreakLines(text, object.font, box.width() - 2 * object.padding, object.wrap, &bBroken);
            PlaceLines(page, lines, box, object.font, object.align, colour, object.padding, bBroken);
        } else if (object.type == Type::Picture) {
            // A fixed file name wins. Otherwise the value of the named variable gives the path,
            // and an empty result draws nothing.
            QString strPath = object.file.isEmpty() ? lookup(object.variable) : object.file;
            if (strPath.isEmpty())
                continue;
            if (QDir::isRelativePath(strPath))
                strPath = QDir(strDirectory).filePath(strPath);
            const QImage image = Picture(strPath);
            if (image.isNull())
                continue;
            QSizeF size = image.size();
            // Scaling keeps the aspect ratio. A 400×200 image in a 50×50 mm box becomes 50×25 mm
            // and is centred, leaving 12.5 mm above and below.
            size.scale(box.size(), Qt::KeepAspectRatio);
            CReportPage::Picture picture;
            picture.rect = QRectF(box.center().x() - size.width() / 2,
                                  box.center().y() - size.height() / 2, size.width(), size.height());
            picture.image = image;
            page.Add(picture);
        }
    }
}

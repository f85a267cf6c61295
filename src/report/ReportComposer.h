#pragma once

#include "report/ReportPage.h"
#include "report/ReportProject.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>

#include <functional>
#include <map>

// Turns project objects and values into page primitives: fills placeholders,
// measures, breaks and cuts text so every line fits its box. Measuring uses a
// fixed resolution, so a layout is the same on every machine and output.
class CReportComposer
{
public:
    using Lookup = std::function<QString(const QString& name)>;

    CReportComposer();

    // Replaces every {name} by lookup(name) and {#} by the page number.
    static QString Substitute(const QString& text, const Lookup& lookup, int nPage);
    // "#rrggbb", a colour name, or a decimal 0xRRGGBB value; invalid when empty.
    static QColor ParseColour(const QString& text);

    // The lines of a text in a box of the given width: paragraphs end at "\n",
    // "\r\n" or "\r"; with wrap they break at word ends, otherwise each is cut.
    // *pOverflow becomes true when a line was cut or a word broken inside.
    QStringList BreakLines(const QString& text, const QFont& font, double widthMm, bool wrap,
                           bool* pOverflow = nullptr);
    double LineHeight(const QFont& font);

    // Height a block of n lines needs with the given padding.
    double BlockHeight(int nLines, const QFont& font, double padding);
    // Places lines in box (padding inside), aligned; lines below the box are cut. The
    // page notes an overflow when bBroken (from BreakLines), when lines are left out or
    // when a line is wider than the box.
    void PlaceLines(CReportPage& page, const QStringList& lines, const QRectF& box,
                    const QFont& font, Qt::Alignment align, const QColor& colour, double padding,
                    bool bBroken = false);

    // Places objects with their origin at origin; nothing goes outside clip.
    void PlaceObjects(CReportPage& page, const QList<CReportProject::Object>& objects,
                      const QPointF& origin, const QRectF& clip, const Lookup& lookup,
                      const QString& strDirectory, int nPage);

private:
    const QFontMetricsF& Metrics(const QFont& font);
    QString CutToWidth(const QString& text, const QFontMetricsF& metrics, double widthPx);
    QImage Picture(const QString& strPath);

    QImage m_device;                            // the measuring resolution
    std::map<QString, QFontMetricsF> m_metrics; // by QFont::key()
    QHash<QString, QImage> m_pictures;          // by path; a missing file is a null image
};

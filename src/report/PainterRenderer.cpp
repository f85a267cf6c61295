/*
 * Draws a recorded page by scaling each item's millimetre geometry by a pixels-per-millimetre
 * factor. CDraw is the visitor applied with std::visit to every Text, Line, Box or Picture.
 * DrawPage wraps the loop in save and restore, so the caller's painter state is unchanged
 * afterwards.
 */
#include "report/PainterRenderer.h"
#include "report/ReportPage.h"

#include <QPainter>

namespace {

struct CDraw
{
    QPainter& painter;
    // Device pixels per millimetre. Only positions and sizes are scaled, never the font.
    double k;

    QRectF Px(const QRectF& r) const { return QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k); }
    QPointF Px(const QPointF& p) const { return p * k; }

    void operator()(const CReportPage::Text& text) const
    {
        painter.setFont(text.font);
        painter.setPen(text.color);
        painter.drawText(Px(QPointF(text.Left(), text.rect.top() + text.baseline)), text.text);
    }
    void operator()(const CReportPage::Line& line) const
    {
        // The pen width is at least one device pixel so thin lines stay visible at low resolution:
        // 0.1 mm at 3.78 px/mm is 0.38 and becomes 1.
        painter.setPen(QPen(line.color, std::max(line.width * k, 1.0)));
        painter.drawLine(Px(line.from), Px(line.to));
    }
    void operator()(const CReportPage::Box& box) const
    {
        if (box.fill.isValid())
            painter.fillRect(Px(box.rect), box.fill);
        if (box.frame > 0) {
            painter.setPen(QPen(box.frameColor, std::max(box.frame * k, 1.0)));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(Px(box.rect));
        }
    }
    void operator()(const CReportPage::Picture& picture) const
    {
        painter.drawImage(Px(picture.rect), picture.image);
    }
};

} // namespace

void CPainterRenderer::DrawPage(QPainter& painter, const CReportPage& page, double dPxPerMm)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const CDraw draw{painter, dPxPerMm};
    for (const CReportPage::Item& item : page.Items())
        std::visit(draw, item);
    painter.restore();
}

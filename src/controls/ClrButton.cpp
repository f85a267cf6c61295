/*
 * Paints a push button by hand. The constructor copies the button colours of the current palette,
 * SetColors replaces the text and face colours and repaints, and paintEvent draws the face, nested
 * one-pixel borders, the caption and the focus frame from those stored colours.
 */
#include "controls/ClrButton.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

CClrButton::CClrButton(QWidget* parent)
    : CClrButton(QString(), parent)
{
}

CClrButton::CClrButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
    const QPalette& pal = palette();
    m_crText = pal.color(QPalette::ButtonText);
    m_crFace = pal.color(QPalette::Button);
    // Until SetColors is called, a disabled button keeps the same face colour as an enabled one.
    m_crFaceDisabled = pal.color(QPalette::Button);
    m_cr3DLight = pal.color(QPalette::Midlight);
    m_crHighlight = pal.color(QPalette::Light);
    m_crShadow = pal.color(QPalette::Mid);
    m_crDarkShadow = pal.color(QPalette::Shadow);
}

CClrButton::~CClrButton() = default;

void CClrButton::SetColors(const QColor& text, const QColor& face, const QColor& faceDisabled)
{
    m_crText = text;
    m_crFace = face;
    m_crFaceDisabled = faceDisabled;
    update();
}

void CClrButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, isEnabled() ? m_crFace : m_crFaceDisabled);

    // Edges one pixel wide; each step draws all four sides, then moves them in.
    QRect edge = r;
    // Each call draws one ring, top and left in the first colour and bottom and right in the
    // second, then shrinks edge by one pixel so the next ring lies inside; two calls on a 20×10
    // rect give rings at its outer edge and at the 18×8 rect within.
    auto sides = [&](const QColor& topLeft, const QColor& bottomRight) {
        painter.setPen(topLeft);
        painter.drawLine(edge.topLeft(), edge.topRight());
        painter.drawLine(edge.topLeft(), edge.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(edge.bottomLeft(), edge.bottomRight());
        painter.drawLine(edge.topRight(), edge.bottomRight());
        edge.adjust(1, 1, -1, -1);
    };
    const bool bPressed = isDown();
    if (bPressed) {
        sides(m_crDarkShadow, m_crDarkShadow);
        sides(m_crShadow, m_crShadow);
    } else {
        // A focused or default button gets an extra outer black ring, which pushes the bevel one
        // pixel inward.
        if (hasFocus() || isDefault())
            sides(Qt::black, Qt::black);
        sides(m_crHighlight, m_crDarkShadow);
        sides(m_cr3DLight, m_crShadow);
    }

    const int flags = Qt::AlignCenter | Qt::TextSingleLine;
    const QString caption = text().left(512);
    // Disabled text is drawn twice, white and then grey one pixel up-left, giving an engraved
    // look.
    if (!isEnabled()) {
        painter.setPen(Qt::white);
        painter.drawText(r, flags, caption);
        painter.setPen(QColor(128, 128, 128));
        painter.drawText(r.translated(-1, -1), flags, caption);
    } else {
        painter.setPen(m_crText);
        // Unpressed text sits one pixel up-left of centre and pressed text is centred, so the
        // caption appears to move down-right on a press.
        painter.drawText(bPressed ? r : r.translated(-1, -1), flags, caption);
    }

    if (hasFocus()) {
        QStyleOptionFocusRect opt;
        opt.initFrom(this);
        // The focus frame is inset four pixels, inside the borders drawn above.
        opt.rect = r.adjusted(4, 4, -4, -4);
        opt.backgroundColor = isEnabled() ? m_crFace : m_crFaceDisabled;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opt, &painter, this);
    }
}

/*
 * Shows a picture in place of the usual button face. SetPicture loads a file into m_bmp and copies
 * its size into the button's fields. PictureRect fits that size into the button, and paintEvent
 * draws the picture there plus a focus frame. Without a picture, paintEvent falls back to the
 * ordinary QPushButton painting.
 */
#include "controls/PzlButton.h"

#include <QPainter>
#include <QScreen>
#include <QStyleOptionFocusRect>

CPzlButton::CPzlButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
}

void CPzlButton::SetPicture(const QString& path)
{
    // All state is cleared before loading, so a failed load leaves the button empty rather than
    // showing the old picture.
    m_bHasPicture = false;
    m_nPicWidth = 0;
    m_nPicHeight = 0;
    m_bmp.m_picture.FreePicture();
    // A button is never larger than its screen: a larger photo need not be decoded whole.
    const QSize bounds = screen() ? screen()->availableSize() : QSize();
    if (!path.isEmpty() && m_bmp.m_picture.LoadFromFile(path, bounds)) {
        m_nPicWidth = m_bmp.m_picture.m_nWidth;
        m_nPicHeight = m_bmp.m_picture.m_nHeight;
        m_bHasPicture = true;
    }
    update();
}

QRect CPzlButton::PictureRect() const
{
    if (!m_bHasPicture)
        return QRect();
    // Example: a 400x300 picture in a 200x200 button gets QRect(0,0,200,150); a 50x40 picture
    // stays 50x40.
    return QRect(QPoint(0, 0), CPicture::FitSize(QSize(m_nPicWidth, m_nPicHeight), size()));
}

void CPzlButton::paintEvent(QPaintEvent* event)
{
    if (!m_bHasPicture) {
        QPushButton::paintEvent(event);
        return;
    }
    // With a picture neither the bevel nor the caption is drawn; the focus frame is the only sign
    // of focus.
    QPainter painter(this);
    m_bmp.m_picture.Render(painter, PictureRect());
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

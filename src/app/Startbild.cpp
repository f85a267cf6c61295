/*
 * Draws the start screen itself: the whole area in black, with the program title and the
 * document's version centred near the top. A refresh or a hand-over only asks for a repaint.
 */
#include "app/Startbild.h"
#include "kit/VidovuzevDoc.h"

#include <QPainter>

CStartbild::CStartbild(CVidovuzevDoc* pDoc, QWidget* parent) : CScreen(pDoc, parent)
{
    // paintEvent fills every pixel, so Qt may skip clearing the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CStartbild::RefreshView()
{
    CScreen::RefreshView();
    LoadPicture();
}

void CStartbild::LoadPicture()
{
    update();
}

QString CStartbild::TitleText() const
{
    // With no document the version is empty.
    const QString version = m_pDoc ? m_pDoc->m_strVersion : QString();
    return QStringLiteral("Zuchtprogramm \"Tovik %1\"").arg(version);
}

void CStartbild::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);

    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(26);
    font.setWeight(QFont::Bold);
    font.setUnderline(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(rect().adjusted(0, 10, 0, 0), Qt::AlignHCenter | Qt::AlignTop, TitleText());
}

/*
 * Shows one picture file in a fixed-size dialog centred on the screen's work area. The constructor
 * loads the file scaled to fit that area and sizes the window to the fitted picture, or to a fixed
 * message size when loading fails. paintEvent draws whichever of the two was chosen.
 * mousePressEvent closes on a left click or, after a Yes, removes the file and records the outcome
 * in m_bDeleted for the opener.
 */
#include "controls/BildZoom.h"
#include "controls/Messages.h"
#include "db/ErrorText.h"

#include <QFile>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>

namespace {

// Shown instead of a file that does not load, so it can still be deleted.
const QSize kNoPictureSize(420, 120);

} // namespace

CBildZoom::CBildZoom(const QString& path, QWidget* parent) : QDialog(parent), m_strPath(path)
{
    setWindowTitle(QString::fromUtf8("Bild  (zum Löschen rechte Maustaste klicken)"));
    // Without a parent the primary screen is used; if even that is missing, a fixed fallback area
    // keeps the sizes below defined.
    QScreen* pScreen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect workArea = pScreen ? pScreen->availableGeometry() : QRect(0, 0, 1280, 1024);
    // The margin leaves room for the window frame, so the whole picture stays on the screen.
    const QSize limit = workArea.size() - QSize(50, 50);
    m_bLoaded = m_picture.LoadFromFile(m_strPath, limit);

    // The window takes exactly this size, so the render rectangle in paintEvent, built from the
    // same width and height, covers the whole dialog.
    const QSize fitted = m_bLoaded ? CPicture::FitSize(QSize(m_picture.m_nWidth, m_picture.m_nHeight), limit)
                                   : kNoPictureSize;
    m_nZoomWidth = fitted.width();
    m_nZoomHeight = fitted.height();
    setFixedSize(fitted);
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, fitted, workArea));
}

void CBildZoom::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_bLoaded) {
        m_picture.Render(painter, QRect(0, 0, m_nZoomWidth, m_nZoomHeight));
        return;
    }
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                     QString::fromUtf8("Das Bild kann nicht angezeigt werden."));
}

void CBildZoom::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        accept();
        return;
    }
    // Buttons other than left and right do nothing; a No below leaves both the file and the dialog
    // open.
    if (event->button() != Qt::RightButton)
        return;
    if (!Messages().YesNo(this, QString::fromUtf8("Möchten Sie die dieses Bild wirklich löschen?")))
        return;
    QFile file(m_strPath);
    m_bDeleted = file.remove();
    if (!m_bDeleted)
        Messages().Error(this, QString::fromUtf8("Das Bild wurde nicht gelöscht: %1").arg(FileReason(file.errorString())));
    // The dialog closes after a delete attempt whether or not the file was removed.
    accept();
}

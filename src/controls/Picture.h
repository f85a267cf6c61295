#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QPainter;
class QRect;
class QWidget;

// A picture loaded from a file, a resource of the picture library or bytes; the format
// is told by the content, never by the file name. Failures are shown in the picture
// error box and leave the object without a picture and with all sizes 0.
class CPicture
{
public:
    // With bounds, a larger picture is decoded only as large as it can be drawn within
    // them (a thumbnail loads fast); m_nWidth and m_nHeight still give its own size.
    bool LoadFromFile(const QString& path, const QSize& bounds = QSize());
    // The picture library's resource ":/BILD/<id>"; the library must be loaded. Bounds
    // as for a file.
    bool LoadFromResource(int nId, const QSize& bounds = QSize());
    bool LoadFromBuffer(const QByteArray& bytes);
    // Draws the whole picture stretched into rect; false without a picture.
    bool Render(QPainter& painter, const QRect& rect) const;
    void FreePicture();
    bool HasPicture() const { return !m_image.isNull(); }

    // Lets the user choose an image file and copies it as folder/fileName, replacing an
    // older file, once it has loaded as a picture (the object then holds it). Returns
    // fileName, or an empty text when cancelled or when nothing was copied.
    QString ChooseAndCopyFile(QWidget* parent, const QString& folder, const QString& fileName);

    // The size a picture takes within bounds: never enlarged, aspect ratio kept.
    static QSize FitSize(const QSize& picture, const QSize& bounds);
    // The image file dialog's filter (Qt's ";;" form); names match without regard to case.
    static QString FileFilter();

    QString m_szLastDir; // folder of the last picture chosen; the dialog starts there
    QImage m_image;
    int m_nHeight = 0;
    int m_nSize = 0;     // bytes of the picture's data
    int m_nWidth = 0;

private:
    bool Decode(const QByteArray& bytes, const QString& source, const QSize& bounds);

    mutable QImage m_scaled; // the last size drawn, so a repaint does not scale again
};

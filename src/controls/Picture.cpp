/*
 * Loads a picture from a file, a resource or bytes, keeps its own size and byte count, and draws
 * it stretched into a rectangle. Every load first frees the previous picture, so after a failed
 * load the object is empty. Failures show a warning and return false. Decode reads the size from
 * the header and decodes straight at a smaller size when bounds are given or the allocation limit
 * would be passed. ChooseAndCopyFile loads a file the user picks and copies it into a folder.
 */
#include "controls/Picture.h"
#include "controls/Messages.h"
#include "db/ErrorText.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>

#include <cmath>

namespace {

void ShowError(QWidget* parent, const QString& text)
{
    Messages().Warning(parent ? parent : QApplication::activeWindow(), QStringLiteral("CPicture Error"), text);
}

} // namespace

bool CPicture::LoadFromFile(const QString& path, const QSize& bounds)
{
    FreePicture();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowError(nullptr, QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), FileReason(file.errorString())));
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (!Decode(bytes, QFileInfo(path).fileName(), bounds))
        return false;
    m_nSize = bytes.size();
    return true;
}

bool CPicture::LoadFromResource(int nId, const QSize& bounds)
{
    FreePicture();
    // Resources are found by number under :/BILD, e.g. 12 opens :/BILD/12.
    QFile resource(QStringLiteral(":/BILD/%1").arg(nId));
    if (!resource.open(QIODevice::ReadOnly)) {
        ShowError(nullptr, QStringLiteral("FindResource() Failed"));
        return false;
    }
    const QByteArray bytes = resource.readAll();
    if (!Decode(bytes, QString(), bounds))
        return false;
    m_nSize = bytes.size();
    return true;
}

bool CPicture::LoadFromBuffer(const QByteArray& bytes)
{
    FreePicture();
    if (!Decode(bytes, QString(), QSize()))
        return false;
    m_nSize = bytes.size();
    return true;
}

bool CPicture::Decode(const QByteArray& bytes, const QString& source, const QSize& bounds)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QSize own = reader.size(); // from the header, nothing decoded yet
    if (own.isValid()) {
        // With bounds the picture is fitted with its aspect ratio kept and is never enlarged;
        // without them its own size is the target.
        QSize target = bounds.isValid() ? FitSize(own, bounds) : own;
        // Qt refuses to decode beyond its allocation limit, which a phone photo of 48
        // megapixels exceeds: such a photo is read scaled down to half the limit.
        const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024 / 2;
        const qint64 bytes = qint64(target.width()) * target.height() * 4;
        if (limit > 0 && bytes > limit) {
            const double factor = std::sqrt(double(limit) / double(bytes));
            target = QSize(qMax(1, int(target.width() * factor)), qMax(1, int(target.height() * factor)));
        }
        // An empty target from zero-size bounds, or no change, reads at full size.
        if (!target.isEmpty() && target != own)
            reader.setScaledSize(target);
    }
    QImage image = reader.read();
    if (image.isNull()) {
        ShowError(nullptr, source.isEmpty()
                               ? QString::fromUtf8("Die Daten sind kein lesbares Bild.")
                               : QString::fromUtf8("„%1“ ist kein lesbares Bild.").arg(source));
        return false;
    }
    m_image = std::move(image);
    // The width and height reported are the picture's own, even after a scaled-down read.
    m_nWidth = own.isValid() ? own.width() : m_image.width();
    m_nHeight = own.isValid() ? own.height() : m_image.height();
    return true;
}

bool CPicture::Render(QPainter& painter, const QRect& rect) const
{
    if (m_image.isNull() || rect.isEmpty())
        return false;
    // The stretched copy is rebuilt only when the rectangle's size changes; the aspect ratio is
    // not kept.
    if (m_scaled.size() != rect.size())
        m_scaled = m_image.scaled(rect.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(rect.topLeft(), m_scaled);
    return true;
}

void CPicture::FreePicture()
{
    m_image = QImage();
    m_scaled = QImage();
    m_nHeight = 0;
    m_nSize = 0;
    m_nWidth = 0;
}

QString CPicture::ChooseAndCopyFile(QWidget* parent, const QString& folder, const QString& fileName)
{
    const QString chosen = Messages().OpenFileName(parent, QString::fromUtf8("Öffnen"), m_szLastDir, FileFilter());
    // A cancelled dialog or an unreadable picture copies nothing.
    if (chosen.isEmpty() || !LoadFromFile(chosen))
        return QString();

    // Written beside the target and renamed over it, so a failed copy leaves an older file whole.
    const QString target = folder + QLatin1Char('/') + fileName;
    QFile source(chosen);
    QSaveFile copy(target);
    bool bCopied = source.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly);
    if (bCopied)
        bCopied = copy.write(source.readAll()) >= 0 && copy.commit();
    if (!bCopied) {
        const QString reason = FileReason(source.error() != QFileDevice::NoError ? source.errorString() : copy.errorString());
        ShowError(parent, QString::fromUtf8("Das Bild wurde nicht nach „%1“ kopiert: %2")
                              .arg(QDir::toNativeSeparators(target), reason));
        return QString();
    }
    // The next dialog opens in the folder of this successful choice.
    m_szLastDir = QFileInfo(chosen).absolutePath();
    return fileName;
}

QSize CPicture::FitSize(const QSize& picture, const QSize& bounds)
{
    const qint64 w = picture.width();
    const qint64 h = picture.height();
    const qint64 W = bounds.width();
    const qint64 H = bounds.height();
    // Any empty size gives 0 x 0, which Decode takes as no scaling.
    if (w <= 0 || h <= 0 || W <= 0 || H <= 0)
        return QSize(0, 0);
    // W / H > w / h as fractions: the bounds are wider than the picture, the height limits.
    if (W * h > w * H) {
        const qint64 height = qMin(h, H);
        return QSize(int(w * height / h), int(height));
    }
    // Here the width limits: a 400 x 300 picture in 200 x 200 bounds gives width 200 and height
    // 300 * 200 / 400 = 150.
    const qint64 width = qMin(w, W);
    return QSize(int(width), int(h * width / w));
}

QString CPicture::FileFilter()
{
    return QString::fromUtf8("Alle unterstützten Bilddateien (*.jpg *.jif *.jpeg *.gif *.bmp *.dib *.png);;"
                             "JPEG-Bilder (*.jpg *.jif *.jpeg);;"
                             "GIF-Bilder (*.gif);;"
                             "Windows-Bitmaps (*.bmp);;"
                             "Windows-DIB-Bitmaps (*.dib);;"
                             "PNG-Bilder (*.png)");
}

#include "app/Startbild.h"
#include "app/StartbildAuswahl.h"
#include "controls/Messages.h"
#include "controls/PictureLibrary.h"
#include "kit/VidovuzevDoc.h"
#include "store/StartPictureChoice.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QShowEvent>

namespace {

constexpr int kTitleHeight = 80;

} // namespace

CStartbild::CStartbild(CVidovuzevDoc* pDoc, QWidget* parent) : CScreen(pDoc, parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CStartbild::RefreshView()
{
    CScreen::RefreshView();
    LoadPicture();
}

void CStartbild::HandOver()
{
    // Not on show yet: the right pane refreshes the screen next, which loads it.
    if (isVisible())
        LoadPicture();
}

void CStartbild::LoadPicture()
{
    m_bPictureLoaded = false;
    m_picture.FreePicture();
    const CStartPictureChoice choice =
        CStartPictureChoice::Parse(CStartPictureChoice::ReadProfile(), CPictureLibrary::kPictureCount);
    switch (choice.kind) {
    case CStartPictureChoice::EKind::Eigen: {
        const QString own = m_pDoc->m_strProgDir + QStringLiteral("daten/startbild.jpg");
        if (QFile::exists(own))
            m_bPictureLoaded = m_picture.LoadFromFile(own);
        break;
    }
    case CStartPictureChoice::EKind::Zufall:
        m_bPictureLoaded = LoadLibraryPicture(int(QRandomGenerator::global()->bounded(CPictureLibrary::kPictureCount)) + 1);
        break;
    case CStartPictureChoice::EKind::Number:
        m_bPictureLoaded = LoadLibraryPicture(choice.nNumber);
        break;
    }
    update();
}

bool CStartbild::LoadLibraryPicture(int nNumber)
{
    CPictureLibrary library; // freed again on return; the decoded picture stays
    if (!library.Load(m_pDoc->m_strProgDir)) {
        TellLibraryMissing();
        return false;
    }
    m_bLibraryErrorShown = false;
    return m_picture.LoadFromResource(nNumber + CPictureLibrary::kFirstId - 1);
}

void CStartbild::TellLibraryMissing()
{
    if (m_bLibraryErrorShown)
        return;
    m_bLibraryErrorShown = true;
    if (isVisible())
        Messages().Error(this, CPictureLibrary::LoadError());
    else
        m_bLibraryErrorWaiting = true;
}

void CStartbild::showEvent(QShowEvent* event)
{
    CScreen::showEvent(event);
    if (!m_bLibraryErrorWaiting)
        return;
    m_bLibraryErrorWaiting = false;
    // Queued, so the window is painted before the box covers it.
    QMetaObject::invokeMethod(
        this, [this] { Messages().Error(this, CPictureLibrary::LoadError()); }, Qt::QueuedConnection);
}

QString CStartbild::TitleText() const
{
    const QString version = m_pDoc ? m_pDoc->m_strVersion : QString();
    return QStringLiteral("Zuchtprogramm \"Tovik %1\"").arg(version);
}

QRect CStartbild::PictureRect(const QSize& view, const QSize& picture)
{
    const int height = view.height() - kTitleHeight;
    if (height <= 0 || picture.width() <= 0 || picture.height() <= 0)
        return QRect();
    const int width = int(qint64(height) * picture.width() / picture.height());
    const int left = view.width() >= width ? 0 : -(width - view.width()) / 2;
    return QRect(left, kTitleHeight, width, height);
}

void CStartbild::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (m_bPictureLoaded)
        m_picture.Render(painter, PictureRect(size(), QSize(m_picture.m_nWidth, m_picture.m_nHeight)));

    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(26);
    font.setWeight(QFont::Bold);
    font.setUnderline(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(rect().adjusted(0, 10, 0, 0), Qt::AlignHCenter | Qt::AlignTop, TitleText());
}

void CStartbild::mousePressEvent(QMouseEvent* event)
{
    CScreen::mousePressEvent(event);
    if (event->button() != Qt::RightButton)
        return;
    CStartbildAuswahl chooser(m_pDoc, CPictureLibrary::kPictureCount, this);
    Messages().Exec(chooser);
    // The chooser has told of a missing library already; the load below need not again.
    if (!chooser.LibraryLoaded())
        m_bLibraryErrorShown = true;
    LoadPicture();
}

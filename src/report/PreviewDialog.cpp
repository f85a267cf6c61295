/*
 * Preview dialog that shows one rendered page in a scroll area, with first, previous, next and
 * last buttons and a zoom combo. Every navigation and zoom change goes through ShowPage. It clamps
 * the index, updates the buttons and caption, and then loads the page image from the cache folder
 * or renders it at 96 dpi scaled by the zoom. Cache files are keyed by page number and zoom, so
 * with a cache folder a page seen before at the same zoom is loaded instead of rendered.
 */
#include "report/PreviewDialog.h"
#include "report/ImageRenderer.h"
#include "report/ReportDocument.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// Zoom choices in percent. 100 must be among them, or the constructor's findData for the initial
// zoom finds no item.
const int kZooms[] = {50, 75, 100, 150, 200};
// At zoom 100 pages render at 96 dpi, taken as the page's real size on screen; 150 % gives 144
// dpi.
constexpr double kScreenDpi = 96;
const QSize kPreferredSize(900, 1000);
// The window manager's frame and title bar, not known before the window is shown.
const QSize kFrameRoom(16, 48);
}

CPreviewDialog::CPreviewDialog(const CReportDocument& document, const QString& strCacheDir, QWidget* parent)
    : QDialog(parent)
    , m_document(document)
    , m_strCacheDir(strCacheDir)
{
    setWindowTitle(QStringLiteral("Vorschau"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    m_pFirst = new QPushButton(QStringLiteral("|<"));
    m_pPrevious = new QPushButton(QStringLiteral("<"));
    m_pPageText = new QLabel;
    m_pNext = new QPushButton(QStringLiteral(">"));
    m_pLast = new QPushButton(QStringLiteral(">|"));
    m_pZoom = new QComboBox;
    for (int zoom : kZooms)
        m_pZoom->addItem(QStringLiteral("%1 %").arg(zoom), zoom);
    m_pZoom->setCurrentIndex(m_pZoom->findData(m_nZoom));
    auto* close = new QPushButton(QStringLiteral("Schließen"));
    bar->addWidget(m_pFirst);
    bar->addWidget(m_pPrevious);
    bar->addWidget(m_pPageText);
    bar->addWidget(m_pNext);
    bar->addWidget(m_pLast);
    bar->addSpacing(16);
    bar->addWidget(new QLabel(QStringLiteral("Zoom:")));
    bar->addWidget(m_pZoom);
    bar->addStretch();
    bar->addWidget(close);
    layout->addLayout(bar);

    m_pPage = new QLabel;
    m_pPage->setAlignment(Qt::AlignCenter);
    m_pScroll = new QScrollArea;
    m_pScroll->setWidget(m_pPage);
    m_pScroll->setWidgetResizable(true);
    m_pScroll->setBackgroundRole(QPalette::Dark);
    layout->addWidget(m_pScroll, 1);

    connect(m_pFirst, &QPushButton::clicked, this, [this] { ShowPage(0); });
    connect(m_pPrevious, &QPushButton::clicked, this, [this] { ShowPage(m_nIndex - 1); });
    connect(m_pNext, &QPushButton::clicked, this, [this] { ShowPage(m_nIndex + 1); });
    connect(m_pLast, &QPushButton::clicked, this, [this] { ShowPage(int(m_document.Pages().size()) - 1); });
    connect(m_pZoom, &QComboBox::currentIndexChanged, this, [this] { SetZoom(m_pZoom->currentData().toInt()); });
    connect(close, &QPushButton::clicked, this, &CPreviewDialog::accept);
    const QScreen* pScreen = parent ? parent->screen() : screen();
    // The window keeps its preferred size but shrinks to the available screen area minus room for
    // the frame.
    resize(kPreferredSize.boundedTo(pScreen->availableGeometry().size() - kFrameRoom));
    ShowPage(0);
}

QString CPreviewDialog::CacheFile(int nIndex) const
{
    // Page numbers in the name are 1-based: index 0 at 150 % gives seite-1-150.png.
    return QDir(m_strCacheDir).filePath(QStringLiteral("seite-%1-%2.png").arg(nIndex + 1).arg(m_nZoom));
}

void CPreviewDialog::ShowPage(int nIndex)
{
    const int nPages = int(m_document.Pages().size());
    // Out-of-range indexes are clamped, so the buttons may pass the index ± 1 freely. With no
    // pages the index becomes 0.
    m_nIndex = std::clamp(nIndex, 0, std::max(0, nPages - 1));
    m_pFirst->setEnabled(m_nIndex > 0);
    m_pPrevious->setEnabled(m_nIndex > 0);
    m_pNext->setEnabled(m_nIndex + 1 < nPages);
    m_pLast->setEnabled(m_nIndex + 1 < nPages);
    if (nPages == 0) {
        m_pPageText->setText(QStringLiteral("Keine Seite"));
        m_pPage->clear();
        return;
    }
    const CReportPage& page = m_document.Pages()[std::size_t(m_nIndex)];
    m_pPageText->setText(QStringLiteral("Seite %1 von %2").arg(m_nIndex + 1).arg(nPages));
    QImage image;
    const QString strCache = CacheFile(m_nIndex);
    // A cache file that fails to load leaves the image null and falls through to rendering.
    if (!m_strCacheDir.isEmpty() && QFileInfo::exists(strCache))
        image.load(strCache);
    if (image.isNull()) {
        image = CImageRenderer::RenderPage(page, kScreenDpi * m_nZoom / 100.0);
        if (!m_strCacheDir.isEmpty())
            image.save(strCache);
    }
    m_pPage->setPixmap(QPixmap::fromImage(image));
}

void CPreviewDialog::SetZoom(int nPercent)
{
    m_nZoom = nPercent;
    // The combo is moved only when the call comes from outside. When the combo itself triggered
    // it, the index already matches and no second redraw happens.
    const int nItem = m_pZoom->findData(nPercent);
    if (nItem >= 0 && nItem != m_pZoom->currentIndex())
        m_pZoom->setCurrentIndex(nItem);
    ShowPage(m_nIndex);
}

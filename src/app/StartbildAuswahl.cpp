/*
 * Lets the user pick the start picture: a thumbnail from a fixed three-by-three grid decoded from
 * the picture library one page at a time, the own picture file, or a random one. The constructor
 * loads the library, reads the stored choice from the profile and opens on the page that holds a
 * chosen number. m_nChoice mirrors the radio buttons: ReadControls reads it back, ShowMembers
 * pushes it out, and selecting a thumbnail sets it to 0. Only OnOk writes the profile.
 */
#include "app/StartbildAuswahl.h"
#include "kit/VidovuzevDoc.h"
#include "controls/Messages.h"
#include "controls/Picture.h"
#include "store/PicturePages.h"
#include "store/StartPictureChoice.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// A thumbnail is drawn at this size; the cell adds 10 pixels across and 20 down for spacing and
// the caption.
const QSize kThumbnail(160, 101);
const QSize kCell(170, 121);

} // namespace

CStartbildAuswahl::CStartbildAuswahl(CVidovuzevDoc* pDoc, int nCount, QWidget* parent)
    : QDialog(parent), m_pDoc(pDoc), m_nCount(nCount)
{
    setWindowTitle(QString::fromUtf8("Startbild auswählen"));

    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("thumbnails"));
    m_list->setViewMode(QListView::IconMode);
    m_list->setMovement(QListView::Static);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setIconSize(kThumbnail);
    m_list->setGridSize(kCell + QSize(0, 8)); // room for the caption under a full-height icon
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list is exactly three cells wide and three high, plus its frame and 8 pixels, so with
    // both scroll bars off it shows nine items; the width, for example, is 3 * 170 + frame.
    const int frame = 2 * m_list->frameWidth() + 8;
    m_list->setFixedSize(3 * m_list->gridSize().width() + frame, 3 * m_list->gridSize().height() + frame);

    m_pZurueck = new QPushButton(QStringLiteral("<<"));
    m_pWeiter = new QPushButton(QStringLiteral(">>"));
    m_pPage = new QLabel;
    m_pPage->setAlignment(Qt::AlignCenter);
    auto* pPaging = new QHBoxLayout;
    pPaging->addWidget(m_pZurueck);
    pPaging->addWidget(m_pPage, 1);
    pPaging->addWidget(m_pWeiter);

    auto* pLeft = new QVBoxLayout;
    pLeft->addWidget(m_list);
    pLeft->addLayout(pPaging);

    m_pBildauswahl = new QRadioButton(QStringLiteral("&Bildauswahl"));
    m_pEigenesBild = new QRadioButton(QStringLiteral("&Eigenes Bild"));
    m_pDatei = new QPushButton(QString::fromUtf8("Bild &Datei auswählen"));
    m_pZufallbild = new QRadioButton(QStringLiteral("&Zufallbild"));
    auto* pButtons = new QDialogButtonBox(Qt::Vertical);
    QPushButton* pOk = pButtons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    pButtons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    pOk->setDefault(true);

    auto* pRight = new QVBoxLayout;
    pRight->addWidget(m_pBildauswahl);
    pRight->addWidget(m_pEigenesBild);
    pRight->addWidget(m_pDatei);
    pRight->addWidget(m_pZufallbild);
    pRight->addStretch(1);
    pRight->addWidget(pButtons);

    auto* pLayout = new QHBoxLayout(this);
    pLayout->addLayout(pLeft);
    pLayout->addLayout(pRight);

    for (QRadioButton* pRadio : {m_pBildauswahl, m_pEigenesBild, m_pZufallbild})
        connect(pRadio, &QRadioButton::clicked, this, &CStartbildAuswahl::OnChoiceClicked);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &CStartbildAuswahl::OnThumbnailSelected);
    connect(m_pDatei, &QPushButton::clicked, this, &CStartbildAuswahl::OnDatei);
    // The paging lambdas do not clamp m_nPage; FillPage disables << and >> at the ends through
    // HasPrevious and HasNext.
    connect(m_pZurueck, &QPushButton::clicked, this, [this] { --m_nPage; FillPage(); });
    connect(m_pWeiter, &QPushButton::clicked, this, [this] { ++m_nPage; FillPage(); });
    connect(pButtons, &QDialogButtonBox::accepted, this, &CStartbildAuswahl::OnOk);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // A library that fails to load is reported, and the dialog still opens with an empty thumbnail
    // list; LibraryLoaded lets the caller tell.
    if (!m_lib.Load(m_pDoc->m_strProgDir))
        Messages().Error(parent, CPictureLibrary::LoadError());

    const CStartPictureChoice choice = CStartPictureChoice::Parse(CStartPictureChoice::ReadProfile(), m_nCount);
    const CPicturePages pages(m_nCount);
    if (choice.kind == CStartPictureChoice::EKind::Number)
        m_nPage = pages.PageOf(choice.nNumber);
    // FillPage starts with ReadControls while no radio is checked yet, which leaves m_nChoice at
    // 0. The switch after it sets the stored choice, so this order must stay.
    FillPage();
    switch (choice.kind) {
    case CStartPictureChoice::EKind::Eigen:
        m_nChoice = 1;
        break;
    case CStartPictureChoice::EKind::Zufall:
        m_nChoice = 2;
        break;
    case CStartPictureChoice::EKind::Number:
        m_nChoice = 0;
        if (QListWidgetItem* pItem = m_list->item(pages.PositionOf(choice.nNumber))) {
            // Blocked so the preselection does not call OnThumbnailSelected before ShowMembers
            // runs below.
            const QSignalBlocker blocker(m_list);
            m_list->setCurrentItem(pItem);
        }
        break;
    }
    ShowMembers();
}

void CStartbildAuswahl::FillPage()
{
    // Reads the radios first so that a page change keeps the chosen option. The list is cleared
    // with signals blocked, so the lost selection does not reset that option.
    ReadControls();
    const CPicturePages pages(m_nCount);
    m_pZurueck->setEnabled(pages.HasPrevious(m_nPage));
    m_pWeiter->setEnabled(pages.HasNext(m_nPage));
    m_strPage = pages.Label(m_nPage);
    m_pPage->setText(m_strPage);
    {
        const QSignalBlocker blocker(m_list);
        m_list->clear();
    }
    if (!m_lib.IsLoaded())
        return;

    // The wait cursor is restored after the loop, also when some pictures were skipped with
    // continue.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_list->setUpdatesEnabled(false);
    CPicture picture;
    for (int nPosition = 0; nPosition < pages.CountOnPage(m_nPage); ++nPosition) {
        // Picture numbers start at 1 and map to resource ids from kFirstId on: number 1 loads
        // kFirstId, number 5 loads kFirstId + 4.
        const int nNumber = pages.NumberAt(m_nPage, nPosition);
        // Decoded at thumbnail size: a page fills at once.
        if (!picture.LoadFromResource(nNumber + CPictureLibrary::kFirstId - 1, kThumbnail))
            continue; // the picture box has told why
        QPixmap thumbnail(kThumbnail);
        thumbnail.fill(Qt::white);
        // The fitted picture is centred on a white tile. For a 160 by 90 fit the offset is (0, 5),
        // since (101 - 90) / 2 truncates to 5.
        const QSize fitted = CPicture::FitSize(QSize(picture.m_nWidth, picture.m_nHeight), kThumbnail);
        QPainter painter(&thumbnail);
        picture.Render(painter, QRect(QPoint((kThumbnail.width() - fitted.width()) / 2,
                                             (kThumbnail.height() - fitted.height()) / 2), fitted));
        painter.end();
        auto* pItem = new QListWidgetItem(QIcon(thumbnail), QStringLiteral("Bild %1").arg(nNumber));
        pItem->setData(Qt::UserRole, nNumber);
        const QSignalBlocker blocker(m_list);
        m_list->addItem(pItem);
    }
    picture.FreePicture();
    m_list->setUpdatesEnabled(true);
    QApplication::restoreOverrideCursor();
}

void CStartbildAuswahl::ShowMembers()
{
    m_pBildauswahl->setChecked(m_nChoice == 0);
    m_pEigenesBild->setChecked(m_nChoice == 1);
    m_pZufallbild->setChecked(m_nChoice == 2);
    m_pDatei->setEnabled(m_nChoice == 1);
    m_pPage->setText(m_strPage);
}

void CStartbildAuswahl::ReadControls()
{
    m_nChoice = m_pEigenesBild->isChecked() ? 1 : m_pZufallbild->isChecked() ? 2 : 0;
}

void CStartbildAuswahl::OnChoiceClicked()
{
    ReadControls();
    m_pDatei->setEnabled(m_nChoice == 1);
}

void CStartbildAuswahl::OnThumbnailSelected()
{
    m_nChoice = 0;
    ShowMembers();
}

void CStartbildAuswahl::OnDatei()
{
    CPicture picture;
    // Hands the program's daten folder and the name startbild.jpg to ChooseAndCopyFile; nothing is
    // written to the profile here.
    picture.ChooseAndCopyFile(this, m_pDoc->m_strProgDir + QStringLiteral("daten"), QStringLiteral("startbild.jpg"));
}

void CStartbildAuswahl::OnOk()
{
    ReadControls();
    QString value;
    // The profile value is "eigen", "zufall" or the picture number in decimal, such as "17".
    if (m_nChoice == 1) {
        value = QStringLiteral("eigen");
    } else if (m_nChoice == 2) {
        value = QStringLiteral("zufall");
    } else {
        // Nothing picked on this page: the stored choice stays as it was.
        const QList<QListWidgetItem*> picked = m_list->selectedItems();
        if (!picked.isEmpty())
            value = QString::number(picked.first()->data(Qt::UserRole).toInt());
    }
    // An empty value leaves the stored choice as it was; the dialog is accepted either way.
    if (!value.isEmpty())
        CStartPictureChoice::WriteProfile(value);
    accept();
}

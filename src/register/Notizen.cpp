/*
 * A property-sheet page for the animal m_nTierId with six picture slots, a free note and the
 * breeder it was sold to. LoadNotes fills the members from the picture folder and the store, shows
 * them and takes a snapshot of the controls. HasUnsavedInput compares the controls with that
 * snapshot. OnSave copies the controls back and stores note and buyer in one transaction, then
 * takes a new snapshot. The picture buttons change files at once through the zoom dialog or the
 * chooser, independent of saving. m_nTierId has to be set before LoadNotes runs.
 */
#include "register/Notizen.h"

#include "kit/VidovuzevDoc.h"
#include "controls/BildZoom.h"
#include "controls/Messages.h"
#include "controls/NextField.h"
#include "controls/PzlButton.h"
#include "controls/TypedLength.h"
#include "db/Transaction.h"
#include "store/AnimalStore.h"
#include "store/BreederStore.h"

#include <QCollator>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Control ids of the picture buttons, slot a to f.
const char* const kButtonIds[kPictureSlots] = {"1077", "1078", "1076", "1079", "1075", "1080"};

} // namespace

CNotizen::CNotizen(CVidovuzevDoc* pDoc, QWidget* parent) : CDocDialog(pDoc, parent)
{
    // Qt::Widget makes the dialog embed as a page inside its parent instead of opening its own
    // window.
    setWindowFlags(Qt::Widget);

    auto* pPictures = new QGridLayout;
    for (int slot = 0; slot < kPictureSlots; ++slot) {
        m_btnBild[slot] = new CPzlButton(QStringLiteral("Bild %1").arg(slot + 1));
        m_btnBild[slot]->setObjectName(QString::fromLatin1(kButtonIds[slot]));
        m_btnBild[slot]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        m_btnBild[slot]->setMinimumSize(120, 90);
        // Slots fill two rows of three; slot 4, for example, goes to row 1, column 1.
        pPictures->addWidget(m_btnBild[slot], slot / 3, slot % 3);
        // slot is captured by value, so each button passes its own index to OnPicture.
        connect(m_btnBild[slot], &QPushButton::clicked, this, [this, slot] { OnPicture(slot); });
    }

    m_pNotiz = new QPlainTextEdit;
    m_pNotiz->setObjectName(QStringLiteral("1041"));
    m_pNotiz->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    m_cbVerkauf = new QComboBox;
    m_cbVerkauf->setObjectName(QStringLiteral("1151"));
    m_cbVerkauf->setEditable(true);
    // NoInsert keeps a typed name out of the item list. Free text stays possible and is what gets
    // saved.
    m_cbVerkauf->setInsertPolicy(QComboBox::NoInsert);
    CTypedLength::Limit(m_cbVerkauf->lineEdit(), 30);
    m_cbVerkauf->setMinimumWidth(200);

    m_pBtnSpeichern = new QPushButton(QStringLiteral("Speichern"));
    m_pBtnSpeichern->setObjectName(QStringLiteral("1024"));
    connect(m_pBtnSpeichern, &QPushButton::clicked, this, &CNotizen::OnSave);

    auto* pBuyer = new QHBoxLayout;
    pBuyer->addWidget(new QLabel(QString::fromUtf8("Verkauft an Züchter:")));
    pBuyer->addWidget(m_cbVerkauf);
    pBuyer->addStretch();
    pBuyer->addWidget(m_pBtnSpeichern);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(new QLabel(QStringLiteral("Bilder:")));
    pLayout->addLayout(pPictures, 3);
    pLayout->addWidget(new QLabel(QStringLiteral("Notizen:")));
    pLayout->addWidget(m_pNotiz, 2);
    pLayout->addLayout(pBuyer);
}

void CNotizen::LoadNotes()
{
    // value(slot) gives an empty path beyond the files found, so missing slots show no picture.
    const QStringList paths = FindPictureFiles(m_pDoc->m_strProgDir, m_pDoc->m_nUser, m_nTierId);
    for (int slot = 0; slot < kPictureSlots; ++slot)
        m_strBild[slot] = paths.value(slot);

    QStringList buyers;
    CAnimalNotes notes;
    try {
        buyers = CBreederStore(m_pDoc->m_db).Names();
        // An animal without stored notes gets empty note and buyer.
        notes = CAnimalStore(m_pDoc->m_db).Notes(m_nTierId).value_or(CAnimalNotes());
    } catch (const CDbError& e) {
        // After a failed read the page still shows whatever was read and takes its snapshot.
        Messages().Error(this, QStringLiteral("Die Notizen wurden nicht geladen: %1").arg(e.Text()));
    }
    QCollator collator{QLocale(QLocale::German)};
    // The buyers are sorted in German collation order.
    std::sort(buyers.begin(), buyers.end(), collator);
    m_cbVerkauf->clear();
    m_cbVerkauf->addItems(buyers);
    m_strNotiz = notes.notiz;
    m_strVerkaufzuechter = notes.verkaufzüchter;

    ShowMembers();
    GiveFocus(m_pBtnSpeichern, Qt::OtherFocusReason);
    RefreshPictures();
    // The snapshot comes last, after every control is filled, so that loading itself counts as no
    // change.
    MarkUnchanged();
}

bool CNotizen::OnSave()
{
    ReadControls();
    try {
        // Commit is reached only when SetNotes did not throw.
        CTransaction transaction(m_pDoc->m_db);
        CAnimalStore(m_pDoc->m_db).SetNotes(m_nTierId, {m_strNotiz, m_strVerkaufzuechter});
        transaction.Commit();
    } catch (const CDbError& e) {
        Messages().Error(this, QStringLiteral("Die Notizen wurden nicht gespeichert: %1").arg(e.Text()));
        // Returning false leaves the controls and the snapshot as they are, so the input still
        // counts as unsaved.
        return false;
    }
    MarkUnchanged();
    return true;
}

void CNotizen::OnPicture(int slot)
{
    // With no animal loaded, the picture buttons do nothing.
    if (m_nTierId < 0)
        return;
    if (!m_strBild[slot].isEmpty()) {
        CBildZoom zoom(m_strBild[slot], this);
        Messages().Exec(zoom);
        // A picture deleted in the zoom dialog empties its slot.
        if (zoom.m_bDeleted)
            m_strBild[slot].clear();
    } else {
        const QString folder = PictureFolder(m_pDoc->m_strProgDir);
        const QString name = PictureFileName(m_pDoc->m_nUser, m_nTierId, slot);
        // The file name is built from user, animal and slot. The slot gets the path only when the
        // chooser returns a non-empty result.
        if (!m_chooser.ChooseAndCopyFile(this, folder, name).isEmpty())
            m_strBild[slot] = folder + QLatin1Char('/') + name;
        // The page's buttons hold the pictures; the chooser needs only its last folder.
        m_chooser.FreePicture();
    }
    RefreshPictures();
}

void CNotizen::RefreshPictures()
{
    for (int slot = 0; slot < kPictureSlots; ++slot)
        m_btnBild[slot]->SetPicture(m_strBild[slot]);
    // Repaints the page so the changed buttons show their new pictures.
    update();
}

void CNotizen::ShowMembers()
{
    m_pNotiz->setPlainText(m_strNotiz);
    m_cbVerkauf->setEditText(m_strVerkaufzuechter);
}

void CNotizen::ReadControls()
{
    m_strNotiz = m_pNotiz->toPlainText();
    m_strVerkaufzuechter = m_cbVerkauf->currentText();
}

// QDialog's reject would end the dialog and hide it; this empty override keeps the embedded page
// visible.
void CNotizen::reject()
{
}

bool CNotizen::HasUnsavedInput() const
{
    // Compares the current contents of the controls with the snapshot taken by MarkUnchanged.
    return m_snapshot.Differs(this);
}

bool CNotizen::SaveInput()
{
    return OnSave();
}

void CNotizen::DiscardInput()
{
    // Reloading from the store and the picture folder also takes a new snapshot, so nothing is
    // left to save afterwards.
    LoadNotes();
}

void CNotizen::MarkUnchanged()
{
    m_snapshot.Take(this);
}

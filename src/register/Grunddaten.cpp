/*
 * Shows and edits the master data of one animal as a page of the property sheet, and decides which
 * stored animal the page stands for. Pick records the id with the ears and breed it was picked
 * with, and IdentifiedAnimal keeps that id while those values are unchanged. Otherwise it looks
 * the animal up by ears and breed. Values move between the m_str members and the widgets through
 * ShowMembers and ReadControls, and every handler reads the controls first. Saving, deleting and
 * the status change each run in one transaction and then emit AnimalInserted or AnimalChanged.
 * MarkUnchanged takes the snapshot that HasUnsavedInput later compares against.
 */
#include "Grunddaten.h"
#include "kit/FailedRead.h"

#include "controls/FormWidgets.h"
#include "controls/Messages.h"
#include "store/NumText.h"
#include "store/PictureFiles.h"
#include "store/TattooRules.h"
#include "kit/VidovuzevDoc.h"
#include "controls/ClrButton.h"
#include "controls/DateField.h"
#include "controls/XTabCtrl.h"
#include "controls/TypedLength.h"
#include "db/DbError.h"
#include "db/Transaction.h"
#include "register/Angora.h"
#include "register/TenYears.h"
#include "store/AnimalSaver.h"
#include "store/AnimalStore.h"
#include "store/BreedStore.h"
#include "store/BreederStore.h"
#include "store/SettingsStore.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A value the helpers give when a row is missing is no data.
QColor FromRgb(int rgb)
{
    // The alpha bits are set so the stored 0xRRGGBB value becomes an opaque colour, for example
    // 0x00FF00 becomes 0xFF00FF00.
    return QColor::fromRgb(static_cast<QRgb>(rgb) | 0xFF000000u);
}

// Selects the entry equal to text (any case); a text the list lacks is added,
// so the page never loses the breed or name it was given.
void SelectText(QComboBox* pBox, const QString& text)
{
    // An editable box shows any text, so no entry has to exist for it.
    if (pBox->isEditable()) {
        pBox->setCurrentText(text);
        return;
    }
    // Qt::MatchFixedString compares without regard to case, so "rex" selects "Rex".
    int index = pBox->findText(text, Qt::MatchFixedString);
    // An empty text adds nothing and leaves index at -1, which clears the selection.
    if (index < 0 && !text.isEmpty()) {
        pBox->addItem(text);
        // The list is sorted again and searched again, because the added entry's position changes.
        pBox->model()->sort(0);
        index = pBox->findText(text, Qt::MatchFixedString);
    }
    // An index of -1 shows no entry.
    pBox->setCurrentIndex(index);
}

// InsertAlphabetically applies to entries the user adds by pressing Enter in an editable box.
// Entries added in code are sorted with model()->sort instead.
QComboBox* SortedCombo(bool bEditable, int nMaxLength)
{
    auto* box = new QComboBox;
    box->setEditable(bEditable);
    // Keeps entries the user adds in alphabetical order.
    box->setInsertPolicy(QComboBox::InsertAlphabetically);
    if (bEditable && nMaxLength > 0)
        CTypedLength::Limit(box->lineEdit(), nMaxLength);
    return box;
}

// The object name carries the control's numeric id.
QLineEdit* Edit(int nMaxLength, const char* id)
{
    auto* edit = new QLineEdit;
    CTypedLength::Limit(edit, nMaxLength);
    edit->setObjectName(QString::fromLatin1(id));
    return edit;
}

} // namespace

CGrunddaten::CGrunddaten(QWidget* parent, CVidovuzevDoc* pDoc)
    : CDocDialog(pDoc, parent)
{
    // The page is shown embedded as a tab, not as a window of its own.
    setWindowFlags(Qt::Widget);

    m_pRammler = new QRadioButton(QStringLiteral("Rammler"));
    m_pRammler->setObjectName(QStringLiteral("1133"));
    m_pHaesin = new QRadioButton(QString::fromUtf8("Häsin"));
    m_pHaesin->setObjectName(QStringLiteral("1134"));
    // The button ids 0 and 1 are the values of m_nGeschlecht that ReadControls and ShowMembers
    // use.
    m_pGeschlecht = new QButtonGroup(this);
    m_pGeschlecht->addButton(m_pRammler, 0);
    m_pGeschlecht->addButton(m_pHaesin, 1);
    auto* sex = new QHBoxLayout;
    sex->addWidget(m_pRammler);
    sex->addWidget(m_pHaesin);
    sex->addStretch();

    // Seven characters: a six-character tattoo may carry the "A" of a repeated tattoo.
    m_pRechts = Edit(7, "1028");
    KeepInCapitals(m_pRechts);
    m_pLinks = Edit(6, "1029");
    auto* ears = new QGroupBox(QStringLiteral("Kennzeichnung"));
    auto* earsForm = new QFormLayout(ears);
    earsForm->addRow(QStringLiteral("rechtes Ohr"), m_pRechts);
    earsForm->addRow(QStringLiteral("linkes Ohr"), m_pLinks);

    // The breed box cannot be typed in, so a breed can only be chosen from the personal breeds.
    // SelectText adds the animal's own breed when the list lacks it.
    m_pRasse = SortedCombo(false, 0);
    m_pRasse->setObjectName(QStringLiteral("1027"));
    m_pFarbe = SortedCombo(true, 30);
    m_pFarbe->setObjectName(QStringLiteral("1030"));
    m_pZuechter = SortedCombo(true, 30);
    m_pZuechter->setObjectName(QStringLiteral("1032"));
    auto* breeder = new QGroupBox(QString::fromUtf8("Züchter"));
    auto* breederForm = new QFormLayout(breeder);
    breederForm->addRow(QStringLiteral("Name:"), m_pZuechter);

    m_pGeburt = Edit(10, "1207");
    m_pWurf = Edit(5, "1205");
    m_pStallnummer = Edit(5, "1206");
    m_pKurzbemerk = new QPlainTextEdit;
    m_pKurzbemerk->setObjectName(QStringLiteral("1031"));
    m_pKurzbemerk->setTabChangesFocus(true);
    // Three text lines plus a margin, so the 50 characters allowed fit without scrolling.
    m_pKurzbemerk->setFixedHeight(m_pKurzbemerk->fontMetrics().lineSpacing() * 3 + 12);
    CTypedLength::Limit(m_pKurzbemerk, 50);
    auto* remark = new QGroupBox(QStringLiteral("Kurz-Bemerkung:"));
    (new QVBoxLayout(remark))->addWidget(m_pKurzbemerk);

    m_pAusblenden = new QCheckBox(QStringLiteral("ausblenden"));
    m_pAusblenden->setObjectName(QStringLiteral("1104"));
    // A breeder types at most the column's 20 characters.
    m_pAusblendgrund = SortedCombo(true, 20);
    m_pAusblendgrund->setObjectName(QStringLiteral("1106"));
    m_pAusblendgrund->addItems({QStringLiteral("geschlachtet"), QStringLiteral("verstorben"),
                                QStringLiteral("verkauft")});
    // The fixed reasons are sorted like the rest of the list. Index -1 then starts the box empty,
    // with no reason chosen.
    m_pAusblendgrund->model()->sort(0);
    m_pAusblendgrund->setCurrentIndex(-1);
    auto* hide = new QGroupBox(QStringLiteral("aus der Impf- und Gewichtsliste ausblenden"));
    auto* hideForm = new QFormLayout(hide);
    hideForm->addRow(m_pAusblenden);
    hideForm->addRow(QStringLiteral("Grund:"), m_pAusblendgrund);

    m_pStammfarbe = new CClrButton(QString::fromUtf8("auswählen"));
    m_pStammfarbe->setObjectName(QStringLiteral("1146"));
    auto* lineColour = new QHBoxLayout;
    lineColour->addWidget(new QLabel(QStringLiteral("Stammesvater Farbe")));
    lineColour->addWidget(m_pStammfarbe);
    lineColour->addStretch();

    m_pBtnSpeichern = new QPushButton(QStringLiteral("Speichern"));
    m_pBtnSpeichern->setObjectName(QStringLiteral("1024"));
    m_pBtnLoeschen = new QPushButton(QString::fromUtf8("Vidovuzev löschen"));
    m_pBtnLoeschen->setObjectName(QStringLiteral("1013"));
    m_pBtnAngora = new QPushButton(QStringLiteral("Angora"));
    m_pBtnAngora->setObjectName(QStringLiteral("1016"));
    m_pBtnElterntier = new QPushButton(QStringLiteral("als Elterntier abspeichern"));
    m_pBtnElterntier->setObjectName(QStringLiteral("1266"));
    // With auto-default off, Enter in a field does not press one of these buttons.
    for (QPushButton* button : {m_pBtnSpeichern, m_pBtnLoeschen, m_pBtnAngora, m_pBtnElterntier})
        button->setAutoDefault(false);

    auto* data = new QFormLayout;
    data->addRow(QStringLiteral("Rasse:"), m_pRasse);
    data->addRow(QStringLiteral("Farbe:"), m_pFarbe);
    data->addRow(QStringLiteral("Geboren am:"), m_pGeburt);
    data->addRow(QStringLiteral("Wurf:"), m_pWurf);
    data->addRow(QStringLiteral("Stall-Nummer:"), m_pStallnummer);

    auto* left = new QVBoxLayout;
    left->addLayout(sex);
    left->addWidget(ears);
    left->addLayout(data);
    left->addWidget(breeder);
    auto* right = new QVBoxLayout;
    right->addWidget(remark);
    right->addWidget(hide);
    right->addLayout(lineColour);
    right->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pBtnSpeichern);
    buttons->addWidget(m_pBtnLoeschen);
    buttons->addWidget(m_pBtnElterntier);
    buttons->addStretch();
    buttons->addWidget(m_pBtnAngora);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);
    layout->addStretch();

    connect(m_pBtnSpeichern, &QPushButton::clicked, this, [this] { OnSave(); });
    connect(m_pBtnLoeschen, &QPushButton::clicked, this, [this] { OnDelete(); });
    connect(m_pBtnElterntier, &QPushButton::clicked, this, [this] { OnMoveToParents(); });
    connect(m_pBtnAngora, &QPushButton::clicked, this, &CGrunddaten::OnAngora);
    connect(m_pStammfarbe, &QPushButton::clicked, this, &CGrunddaten::OnLineColour);
    // activated fires only on a choice by the user, so filling the box in code does not reset the
    // colours.
    connect(m_pRasse, &QComboBox::activated, this, [this] { FillColourCombo(); });
    WatchDateField(m_pGeburt, [this] { OnDateKillFocus(); });

    // Shows the black start colour and disables the actions until an animal is loaded or begun.
    ShowLineColour();
    EnableActions(false);
}

void CGrunddaten::ShowMembers()
{
    (m_nGeschlecht == 1 ? m_pHaesin : m_pRammler)->setChecked(true);
    m_pRechts->setText(m_strRechts);
    m_pLinks->setText(m_strLinks);
    SelectText(m_pRasse, m_strRasse);
    m_pFarbe->setCurrentText(m_strFarbe);
    m_pZuechter->setCurrentText(m_strZuechter);
    m_pGeburt->setText(m_strGeburt);
    m_pWurf->setText(m_strWurf);
    // The text is set only when it differs. setPlainText would otherwise move the cursor on every
    // refresh while the user types.
    if (m_pKurzbemerk->toPlainText() != m_strKurzbemerk)
        m_pKurzbemerk->setPlainText(m_strKurzbemerk);
    m_pStallnummer->setText(m_strStallnummer);
    m_pAusblenden->setChecked(m_bAusblenden);
    m_pAusblendgrund->setCurrentText(m_strAusblendgrund);
}

void CGrunddaten::ReadControls()
{
    // The members always follow the widgets, so any value not yet shown is overwritten here.
    m_nGeschlecht = m_pHaesin->isChecked() ? 1 : 0;
    m_strRechts = m_pRechts->text();
    m_strLinks = m_pLinks->text();
    // With no breed selected the breed is empty, whatever text the box still holds.
    m_strRasse = m_pRasse->currentIndex() >= 0 ? m_pRasse->currentText() : QString();
    m_strFarbe = m_pFarbe->currentText();
    m_strZuechter = m_pZuechter->currentText();
    m_strGeburt = m_pGeburt->text();
    m_strWurf = m_pWurf->text();
    m_strKurzbemerk = m_pKurzbemerk->toPlainText();
    m_strStallnummer = m_pStallnummer->text();
    m_bAusblenden = m_pAusblenden->isChecked();
    m_strAusblendgrund = m_pAusblendgrund->currentText();
}

void CGrunddaten::InitControls()
{
    RefreshLists();
    // The line colour goes back to black before LoadAnimal sets the stored one.
    m_nStammfarbe = 0;
    ShowLineColour();
    // This selects the first colour of the breed. LoadAnimal sets the stored colour afterwards.
    FillColourCombo();
}

void CGrunddaten::RefreshLists()
{
    // Clearing the boxes would drop the breed and breeder shown, so both are read first and set
    // again after the refill.
    ReadControls();
    const QString rasse = m_strRasse;
    const QString zuechter = m_strZuechter;
    QStringList breeds;
    QStringList breeders;
    CSettingsRecord settings;
    // Empty lists: the page still shows the animal's own values.
    TryRead(this, [&] {
        breeds = CBreedStore(m_pDoc->m_db).PersonalBreeds();
        breeders = CBreederStore(m_pDoc->m_db).Names();
        settings = CSettingsStore(m_pDoc->m_db).Get();
    });
    m_pRasse->clear();
    m_pRasse->addItems(breeds);
    m_pRasse->model()->sort(0);
    m_pZuechter->clear();
    m_pZuechter->addItems(breeders);
    m_strRasse = rasse;
    m_strZuechter = zuechter;
    ShowMembers();
    // When the settings cannot be read, the default CSettingsRecord decides whether "Angora" is
    // shown.
    m_pBtnAngora->setVisible(settings.bAngora);
}

void CGrunddaten::NewAnimal()
{
    // The page starts empty.
    TryRead(this, [&] {
        const CSettingsRecord settings = CSettingsStore(m_pDoc->m_db).Get();
        // When the read fails, the right ear, breeder and breed keep the values they had.
        m_strRechts = settings.rechts;
        m_strZuechter = settings.züchter;
        m_strRasse = settings.rasse;
    });
    // Every other field is cleared, and the sex starts as "Rammler".
    m_nGeschlecht = 0;
    m_bAusblenden = false;
    m_strAusblendgrund.clear();
    m_strStallnummer.clear();
    m_strKurzbemerk.clear();
    m_strWurf.clear();
    m_strGeburt.clear();
    m_strFarbe.clear();
    m_strLinks.clear();
    // Showing the sheet keeps the line colour of the animal shown; a new one starts black.
    m_nStammfarbe = 0;
    ShowLineColour();
    ShowMembers();
    FillColourCombo();
    // A new animal's identity has to be typed, so the ears and the breed are enabled.
    m_pRechts->setEnabled(true);
    m_pLinks->setEnabled(true);
    m_pRasse->setEnabled(true);
    EnableActions(true);
    // The defaults from the settings do not count as unsaved input.
    MarkUnchanged();
}

qint64 CGrunddaten::CurrentAnimalId()
{
    // A failed look-up is reported by TryRead and gives -1, the same as no animal.
    qint64 id = -1;
    TryRead(this, [&] { id = IdentifiedAnimal(); });
    return id;
}

qint64 CGrunddaten::IdentifiedAnimal() const
{
    // The animal picked keeps its id while its ears and breed are the ones shown: two
    // animals may share them (an ancestor and a young animal with the left ear "unbek.").
    if (m_nStoredId >= 0
        && (m_bByStoredId
            || (m_strRechts.compare(m_strPickedRechts, Qt::CaseInsensitive) == 0
                && m_strLinks.compare(m_strPickedLinks, Qt::CaseInsensitive) == 0
                && m_strRasse.compare(m_strPickedRasse, Qt::CaseInsensitive) == 0)))
        return m_nStoredId;
    // No animal stored with these ears and breed gives -1.
    return CAnimalStore(m_pDoc->m_db).FindId(m_strRechts, m_strLinks, m_strRasse).value_or(-1);
}

void CGrunddaten::Pick(qint64 id, const QString& rechts, const QString& links, const QString& rasse, bool bByStoredId)
{
    m_strRechts = m_strPickedRechts = rechts;
    m_strLinks = m_strPickedLinks = links;
    m_strRasse = m_strPickedRasse = rasse;
    m_nStoredId = id;
    // Identity by id alone requires a known id. With -1 the look-up falls back to ears and breed.
    m_bByStoredId = bByStoredId && id >= 0;
    ShowMembers();
}

void CGrunddaten::LoadAnimal()
{
    // InitControls runs first, so a record that was not found leaves the line colour black and the
    // first colour of the breed.
    InitControls();
    // The ears and breed come from Pick. Only the other fields are loaded from the record.
    const qint64 id = CurrentAnimalId();
    std::optional<CAnimalRecord> record;
    if (id >= 0) {
        // Shown as not found: the fields keep what the overview gave.
        TryRead(this, [&] {
            record = CAnimalStore(m_pDoc->m_db).Get(id);
        });
    }
    if (record) {
        m_nGeschlecht = record->bHaesin ? 1 : 0;
        m_strFarbe = record->farbe;
        m_strZuechter = record->züchter;
        m_strGeburt = record->geburt;
        m_strWurf = record->wurf;
        m_strKurzbemerk = record->kurzbemerk;
        m_strStallnummer = record->stallnummer;
        m_bAusblenden = record->bAusblenden;
        m_strAusblendgrund = record->ausblendgrund;
        m_nStammfarbe = record->stammfarbe;
        ShowLineColour();
    }
    // Young animals and ancestors keep their identity; a young animal picked by id
    // still gets its left ear here.
    const bool bParent = record && IsParent(record->status);
    m_pRechts->setEnabled(bParent);
    m_pRasse->setEnabled(bParent);
    m_pLinks->setEnabled(bParent || m_bByStoredId);
    ShowMembers();
    // An animal not stored yet (an ancestor typed on the pedigree page) can still be saved.
    EnableActions(!m_strRechts.isEmpty());
    // The loaded values become the state that HasUnsavedInput compares against.
    MarkUnchanged();
}

void CGrunddaten::FillColourCombo()
{
    // The breed shown decides which colours are offered, so the controls are read first.
    ReadControls();
    QStringList colours;
    // No colours offered; one can still be typed.
    TryRead(this, [&] {
        colours = CAnimalStore(m_pDoc->m_db).Colours(m_strRasse);
    });
    m_pFarbe->clear();
    m_pFarbe->addItems(colours);
    m_pFarbe->model()->sort(0);
    // Any colour typed before is replaced by the first colour of the breed, or by an empty text
    // when the breed has none.
    m_pFarbe->setCurrentIndex(m_pFarbe->count() > 0 ? 0 : -1);
    m_strFarbe = m_pFarbe->currentText();
}

void CGrunddaten::OnDateKillFocus()
{
    ReadControls();
    const std::optional<QString> geburt = TakeDate(m_pGeburt);
    // When TakeDate gives no date, m_strGeburt keeps what ReadControls read from the field.
    if (!geburt)
        return;
    m_strGeburt = *geburt;
    ShowMembers();
}

bool CGrunddaten::OnSave()
{
    ReadControls();
    // Ears are compared and stored without surrounding blanks.
    m_strRechts = m_strRechts.trimmed();
    m_strLinks = m_strLinks.trimmed();

    if (m_strRechts.isEmpty()) {
        Messages().Info(this, QStringLiteral("Bitte geben Sie die rechte Ohrnummer ein."));
        return false;
    }
    // "unbek." is the placeholder for an unknown left ear, so it counts as missing here.
    if (m_strLinks.isEmpty() || m_strLinks == QLatin1String("unbek.")) {
        Messages().Info(this, QStringLiteral("Bitte geben Sie die linke Ohrnummer ein."));
        return false;
    }
    if (m_strRasse.isEmpty()) {
        Messages().Info(this, QString::fromUtf8("Bitte wählen Sie die Rasse aus."));
        return false;
    }
    // A date typed without leaving the field has not been checked yet.
    const std::optional<QString> geburt = TakeDate(m_pGeburt);
    if (!geburt)
        return false;
    m_strGeburt = *geburt;

    CDatabase& db = m_pDoc->m_db;
    qint64 id = -1;
    // Another animal with the same tattoo and breed; never the animal itself.
    std::optional<qint64> other;
    std::optional<CAnimalRecord> otherRecord;
    try {
        // A failed look-up is reported, never taken for a new animal and a second row.
        id = IdentifiedAnimal();
        // A second animal with the same ears is looked for only for a new animal or an animal
        // picked by id. In the other cases identical ears already mean the same animal.
        if (m_nPageMode == 2 || m_bByStoredId) {
            // With m_bByStoredId the animal's own row is excluded by its id. Otherwise -1 excludes
            // nothing.
            other = CAnimalStore(db).FindOther(m_strRechts, m_strLinks, m_strRasse, m_bByStoredId ? m_nStoredId : -1);
            if (other)
                otherRecord = CAnimalStore(db).Get(*other);
        }
    } catch (const CDbError& e) {
        Messages().Error(this, QString::fromUtf8("Das Tier wurde nicht gespeichert.\n%1").arg(e.Text()));
        return false;
    }
    std::optional<CRepeatedTattoo> repeated;
    if (other) {
        CTenYears dialog(this, m_pDoc);
        dialog.m_strRechtsAlt = dialog.m_strRechtsNeu = m_strRechts;
        dialog.m_strLinksAlt = dialog.m_strLinksNeu = m_strLinks;
        dialog.m_strGeburtAlt = otherRecord ? otherRecord->geburt : QString();
        dialog.m_strGeburtNeu = m_strGeburt;
        // Cancelling the dialog saves nothing.
        if (Messages().Exec(dialog) != QDialog::Accepted)
            return false;
        // In the dialog m_nAelter 0 means the stored animal is the older one. Any other value
        // means the animal being saved is.
        repeated = CRepeatedTattoo{*other, dialog.m_nAelter == 0 ? EOlder::Stored : EOlder::Saved};
        // The ears matched the other animal, so without an id of its own the animal is saved as a
        // new row and not over the other one.
        if (!m_bByStoredId)
            id = -1;
    }

    // The sort key comes from the left ear and the birth date, so it is derived once and used for
    // both a new row and a changed left ear.
    const qint64 sortlinks = LeftTattooSortKey(m_strLinks, m_strGeburt);
    // Decided before the save, because after it the record always carries an id.
    const bool bInserted = id < 0;
    CAnimalRecord record;
    try {
        CTransaction transaction(db);
        CAnimalStore animals(db);
        // The breeder joins the breeder list in the same transaction as the animal.
        CBreederStore(db).AddIfNew(m_strZuechter);

        // An existing animal is loaded first, so the fields this page does not edit, such as its
        // status, are written back unchanged.
        if (id >= 0) {
            const std::optional<CAnimalRecord> stored = animals.Get(id);
            // The throw skips Commit, so nothing of this save is stored.
            if (!stored)
                throw CDbError(QString::fromUtf8("Das Tier ist nicht mehr gespeichert."));
            record = *stored;
            // Only an animal picked by id may change its left ear. In the other cases the ears
            // identified the row and stay as stored.
            if (m_bByStoredId) {
                record.links = m_strLinks;
                record.sortlinks = sortlinks;
            }
        } else {
            // An animal entered here is stored as a parent animal.
            record.status = EStatus::Elterntier;
            record.rechts = m_strRechts;
            record.links = m_strLinks;
            record.sortlinks = sortlinks;
            record.rasse = m_strRasse;
        }
        record.bHaesin = m_nGeschlecht != 0;
        record.farbe = m_strFarbe;
        record.züchter = m_strZuechter;
        record.geburt = m_strGeburt;
        record.wurf = m_strWurf;
        record.kurzbemerk = m_strKurzbemerk;
        record.stallnummer = m_strStallnummer;
        record.bAusblenden = m_bAusblenden;
        record.ausblendgrund = m_strAusblendgrund;
        record.stammfarbe = m_nStammfarbe;
        CAnimalSaver(db).Save(record, repeated);
        // Commit is reached only when the breeder, the record and the repeated tattoo were all
        // written.
        transaction.Commit();
    } catch (const CDbError& e) {
        // The typed input stays on the page, so the user can correct and save again.
        ShowMembers();
        Messages().Error(this, QString::fromUtf8("Das Tier wurde nicht gespeichert.\n%1").arg(e.Text()));
        return false;
    }

    // The id is taken from the saved record, which also covers a row just inserted.
    id = record.id;
    // When the saved animal is the older one, the page shows the right ear as RepeatedRightEar
    // gives it, which matches the tattoo of the older animal.
    const QString rechts = repeated && repeated->older == EOlder::Saved ? RepeatedRightEar(m_strRechts) : m_strRechts;
    m_strRechts = rechts;
    // Picking the saved values makes the page identify the saved row from now on.
    Pick(id, m_strRechts, m_strLinks, m_strRasse, m_bByStoredId);
    MarkUnchanged();
    // The lists are told whether a row was added or an existing one changed.
    emit bInserted ? AnimalInserted() : AnimalChanged();
    return true;
}

bool CGrunddaten::OnDelete()
{
    ReadControls();
    const qint64 id = CurrentAnimalId();
    // Only an animal shown with all its identity fields can be deleted.
    if (id < 0 || m_strRechts.isEmpty() || m_strLinks.isEmpty() || m_strRasse.isEmpty())
        return false;
    if (!Messages().YesNo(this, QString::fromUtf8("Möchten Sie das Vidovuzev \"%1  %2\" wirklich löschen?")
                                    .arg(m_strRechts, m_strLinks)))
        return false;

    bool bRemoved = false;
    try {
        CTransaction transaction(m_pDoc->m_db);
        CAnimalStore animals(m_pDoc->m_db);
        const std::optional<EStatus> status = animals.Status(id);
        if (status) {
            // StatusAfterRemove either gives the status the animal keeps, so it leaves only a list
            // and its row stays, or gives nothing, and then the row is deleted.
            const std::optional<EStatus> next = StatusAfterRemove(*status);
            if (next) {
                animals.SetStatus(id, *next);
            } else {
                animals.Delete(id);
                bRemoved = true;
            }
        } else {
            bRemoved = true; // already gone: the lists must still forget it
        }
        transaction.Commit();
    } catch (const CDbError& e) {
        Messages().Error(this, QString::fromUtf8("Das Tier wurde nicht gelöscht.\n%1").arg(e.Text()));
        return false;
    }

    // Picture files are removed only after the commit, so a failed delete keeps the pictures.
    if (bRemoved) {
        for (const QString& path : FindPictureFiles(m_pDoc->m_strProgDir, m_pDoc->m_nUser, id)) {
            // Empty paths from FindPictureFiles are skipped.
            if (!path.isEmpty())
                QFile::remove(path);
        }
        // Nothing of the removed animal stays on the page for "Speichern" to write back.
        ClearAnimal();
    }
    // This is emitted for a status change too, because the animal then leaves a list.
    emit AnimalChanged();
    return true;
}

bool CGrunddaten::OnMoveToParents()
{
    ReadControls();
    const qint64 id = CurrentAnimalId();
    // An animal not stored yet cannot change its status.
    if (id < 0)
        return false;
    try {
        CTransaction transaction(m_pDoc->m_db);
        CAnimalStore animals(m_pDoc->m_db);
        const std::optional<EStatus> status = animals.Status(id);
        if (!status)
            return false;
        if (IsParent(*status)) {
            Messages().Info(this, QStringLiteral("Dieses Tier ist bereits in der Elterntierliste"));
            return false;
        }
        // StatusAfterMoveToParents gives the parent status that follows from the current one.
        animals.SetStatus(id, StatusAfterMoveToParents(*status));
        transaction.Commit();
    } catch (const CDbError& e) {
        Messages().Error(this,
                         QString::fromUtf8("Das Tier wurde nicht in die Elterntierliste übernommen.\n%1").arg(e.Text()));
        return false;
    }
    emit AnimalChanged();
    return true;
}

void CGrunddaten::OnAngora()
{
    ReadControls();
    // The id may be -1 when no stored animal is shown.
    CAngora::Run(this, m_pDoc, CurrentAnimalId());
}

void CGrunddaten::OnLineColour()
{
    const QColor chosen = Messages().ChooseColor(this, FromRgb(m_nStammfarbe));
    // An invalid colour means the dialog was cancelled, and the line colour stays.
    if (!chosen.isValid())
        return;
    // The alpha bits are dropped to keep the stored 0xRRGGBB form, for example opaque red becomes
    // 0xFF0000.
    m_nStammfarbe = static_cast<int>(chosen.rgb() & 0xFFFFFFu);
    ShowLineColour();
}

// Leaving the body empty keeps QDialog::reject from hiding the embedded page.
void CGrunddaten::reject()
{
}

void CGrunddaten::ShowLineColour()
{
    // The button is drawn in the line colour, with black and the palette's button colour as its
    // other colours.
    m_pStammfarbe->SetColors(Qt::black, FromRgb(m_nStammfarbe), palette().color(QPalette::Button));
    update();
}

void CGrunddaten::ClearAnimal()
{
    // The id and the by-id flag are dropped, so nothing identifies the removed animal any longer.
    m_bByStoredId = false;
    m_nStoredId = -1;
    m_nGeschlecht = 0;
    m_strRechts.clear();
    m_strLinks.clear();
    m_strFarbe.clear();
    m_strZuechter.clear();
    m_strWurf.clear();
    m_strKurzbemerk.clear();
    m_strStallnummer.clear();
    m_strGeburt.clear();
    m_bAusblenden = false;
    m_strAusblendgrund.clear();
    // The breed is left as it was. Everything else goes back to the values of an empty page.
    m_nStammfarbe = 0;
    ShowMembers();
    ShowLineColour();
    // With no animal shown, every action is disabled.
    EnableActions(false);
}

void CGrunddaten::EnableActions(bool bEnable)
{
    for (QPushButton* pButton : {m_pBtnSpeichern, m_pBtnLoeschen, m_pBtnElterntier, m_pBtnAngora})
        pButton->setEnabled(bEnable);
}

bool CGrunddaten::HasUnsavedInput() const
{
    // Compares the page with the snapshot from the last MarkUnchanged.
    return m_snapshot.Differs(this);
}

bool CGrunddaten::SaveInput()
{
    // A failed check or a failed save returns false, and the input stays on the page.
    return OnSave();
}

void CGrunddaten::DiscardInput()
{
    // A new animal that was being entered starts over from the defaults.
    if (m_nPageMode == 2) {
        NewAnimal();
        return;
    }
    // The ears and breed go back to those picked, in case the user changed them, before the stored
    // data is loaded again.
    Pick(m_nStoredId, m_strPickedRechts, m_strPickedLinks, m_strPickedRasse, m_bByStoredId);
    LoadAnimal();
}

void CGrunddaten::MarkUnchanged()
{
    // The snapshot is taken of the page as it is now, so it must come after ShowMembers.
    m_snapshot.Take(this);
}

/*
 * Shows and edits the breeder's settings row and the personal breed list. RefreshView reads the
 * breeder names and the standard breeds, then FillBreeds fills the breed tree and the
 * default-breed combo, and then LoadSettings reads the settings into the m_str members.
 * ShowMembers copies those members into the widgets, and ReadControls copies the widgets back.
 * Each change runs in its own transaction and then reloads through FillBreeds. m_stored is a
 * snapshot of the settings fields taken after each load or save, and HasUnsavedInput compares the
 * fields against it.
 */
#include "app/Einstellungen.h"
#include "controls/FormWidgets.h"
#include "kit/FailedRead.h"
#include "controls/Messages.h"
#include "store/NumText.h"
#include "kit/VidovuzevDoc.h"
#include "controls/Umbenennen.h"
#include "controls/TypedLength.h"
#include "store/BreedStore.h"
#include "store/BreederStore.h"
#include "store/SettingsStore.h"
#include "db/Transaction.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The list is taken by value and returned sorted. QCollator orders by German rules rather than by
// code point, and the comparison ignores case.
QStringList SortedGerman(QStringList entries)
{
    QCollator collator(QLocale(QLocale::German, QLocale::Germany));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(entries.begin(), entries.end(),
              [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    return entries;
}

// Selects text in a drop-down list; a name the list does not hold is added,
// so the stored value is shown and saved as it is, never replaced by another.
void SelectKeeping(QComboBox* pBox, const QString& text)
{
    // An empty value clears the selection instead of leaving the first entry selected.
    if (text.isEmpty()) {
        pBox->setCurrentIndex(-1);
        return;
    }
    // MatchFixedString without MatchCaseSensitive ignores case, so a stored "angora" selects an
    // entry "Angora" rather than adding a second one.
    int index = pBox->findText(text, Qt::MatchFixedString);
    if (index < 0) {
        pBox->addItem(text);
        index = pBox->count() - 1;
    }
    pBox->setCurrentIndex(index);
}

// A field for a few characters is as wide as they are, not as the form.
QLineEdit* NewShortEdit(const char* id, int maxLength)
{
    QLineEdit* pEdit = NewEdit(id, maxLength);
    // The width fits maxLength + 1 wide 'M' characters plus 12 pixels for the frame; a field of 6
    // characters gets room for seven.
    pEdit->setMaximumWidth(pEdit->fontMetrics().horizontalAdvance(QString(maxLength + 1, QLatin1Char('M'))) + 12);
    return pEdit;
}

} // namespace

CEinstellungen::CEinstellungen(CVidovuzevDoc* pDoc, QWidget* parent) : CScreen(pDoc, parent)
{
    // --- the breeder's data ---
    m_pRechts = NewShortEdit("1126", 6);
    auto* pRechtsRow = new QHBoxLayout;
    pRechtsRow->addWidget(m_pRechts);
    pRechtsRow->addWidget(new QLabel(QStringLiteral("(ohne Leerzeichen)")));
    pRechtsRow->addStretch();

    m_pZuechter = new QComboBox;
    m_pZuechter->setObjectName(QStringLiteral("1029"));
    m_pZuechter->setEditable(true);
    // A typed name is not added to the list here; OnSave passes it to the breeder store, and the
    // next RefreshView lists it.
    m_pZuechter->setInsertPolicy(QComboBox::NoInsert);
    CTypedLength::Limit(m_pZuechter->lineEdit(), 30);

    m_pRasse = new QComboBox;
    m_pRasse->setObjectName(QStringLiteral("1027"));

    m_pAngora = new QCheckBox(QStringLiteral("Angora Funktionen"));
    m_pAngora->setObjectName(QStringLiteral("1016"));
    m_pWeiss = new QRadioButton(QStringLiteral("weiße"));
    m_pWeiss->setObjectName(QStringLiteral("1050"));
    m_pFarbig = new QRadioButton(QStringLiteral("farbige"));
    m_pFarbig->setObjectName(QStringLiteral("1068"));
    // The ids 0 and 1 are the two values of m_nAngoraFarbe; the group makes the two buttons
    // exclusive.
    m_pFarbeGroup = new QButtonGroup(this);
    m_pFarbeGroup->addButton(m_pWeiss, 0);
    m_pFarbeGroup->addButton(m_pFarbig, 1);
    auto* pAngoraRow = new QHBoxLayout;
    pAngoraRow->addWidget(m_pAngora);
    pAngoraRow->addWidget(m_pWeiss);
    pAngoraRow->addWidget(m_pFarbig);
    pAngoraRow->addStretch();

    m_pHbNr = NewEdit("1074", 10);
    m_pLandesv = NewEdit("1013", 30);
    m_pSave = new QPushButton(QStringLiteral("Speichern"));
    m_pSave->setObjectName(QStringLiteral("1035"));

    auto* pSettingsBox = new QGroupBox(QStringLiteral("Einstellungen"));
    auto* pSettingsForm = new QFormLayout(pSettingsBox);
    auto* pRechtsLabel = new QLabel(QStringLiteral("rechtes &Ohr:"));
    pRechtsLabel->setBuddy(m_pRechts);
    pSettingsForm->addRow(pRechtsLabel, pRechtsRow);
    pSettingsForm->addRow(QStringLiteral("Ihr &Name:"), m_pZuechter);
    pSettingsForm->addRow(QStringLiteral("voreingestellte Rasse:"), m_pRasse);
    pSettingsForm->addRow(pAngoraRow);
    pSettingsForm->addRow(QStringLiteral("HB - Nr.:"), m_pHbNr);
    pSettingsForm->addRow(QStringLiteral("Landesverband:"), m_pLandesv);
    auto* pSaveRow = new QHBoxLayout;
    pSaveRow->addWidget(m_pSave);
    pSaveRow->addStretch();
    pSettingsForm->addRow(pSaveRow);

    // --- the breed lists ---
    m_pStandard = new QListWidget;
    m_pStandard->setObjectName(QStringLiteral("1020"));
    m_pBreeds = new QTreeWidget;
    m_pBreeds->setObjectName(QStringLiteral("1022"));
    m_pBreeds->setRootIsDecorated(false);
    m_pBreeds->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pBreeds->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pBreeds->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pNeueRasse = NewEdit("1028", 30);
    m_pKurz = NewShortEdit("1300", 10);
    m_pAdd = new QPushButton(QStringLiteral("&Hinzufügen"));
    m_pAdd->setObjectName(QStringLiteral("1191"));
    m_pDelete = new QPushButton(QStringLiteral("&Löschen"));
    m_pDelete->setObjectName(QStringLiteral("1034"));

    auto* pBreedBox = new QGroupBox(QStringLiteral("Rassen"));
    auto* pBreedGrid = new QGridLayout(pBreedBox);
    pBreedGrid->addWidget(new QLabel(QStringLiteral("Rassen im Standard:")), 0, 0);
    pBreedGrid->addWidget(new QLabel(QStringLiteral("Im Programm geführte Rassen:")), 0, 1);
    pBreedGrid->addWidget(m_pStandard, 1, 0);
    pBreedGrid->addWidget(m_pBreeds, 1, 1);
    auto* pEntryForm = new QFormLayout;
    pEntryForm->addRow(QStringLiteral("Rasse:"), m_pNeueRasse);
    pEntryForm->addRow(QStringLiteral("Abk.:"), m_pKurz);
    auto* pButtonRow = new QHBoxLayout;
    pButtonRow->addWidget(m_pAdd);
    pButtonRow->addWidget(m_pDelete);
    pButtonRow->addStretch();
    pEntryForm->addRow(pButtonRow);
    pBreedGrid->addLayout(pEntryForm, 2, 0, 1, 2);
    auto* pHint = new QLabel(QStringLiteral("Rasse hinzufügen, wenn nicht im Standard.\nUnterschiedliche Farbschläge "
                                            "bitte als separate Rasse hinzufügen.\nBsp.: Satin-Lux   ->   Abk.: Sa-lux"));
    pBreedGrid->addWidget(pHint, 3, 0, 1, 2);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pSettingsBox);
    // The stretch factor 1 gives any spare height to the breed lists, not to the settings form.
    pLayout->addWidget(pBreedBox, 1);

    connect(m_pAngora, &QCheckBox::clicked, this, &CEinstellungen::OnAngoraClicked);
    connect(m_pSave, &QPushButton::clicked, this, &CEinstellungen::OnSave);
    connect(m_pStandard, &QListWidget::itemSelectionChanged, this, &CEinstellungen::OnStandardSelChanged);
    connect(m_pBreeds, &QTreeWidget::currentItemChanged, this, &CEinstellungen::OnBreedItemChanged);
    // A double click on a row opens the rename dialog for that breed.
    connect(m_pBreeds, &QTreeWidget::itemDoubleClicked, this, &CEinstellungen::OnRenameBreed);
    connect(m_pAdd, &QPushButton::clicked, this, &CEinstellungen::OnAddBreed);
    connect(m_pDelete, &QPushButton::clicked, this, &CEinstellungen::OnDeleteBreed);
}

void CEinstellungen::RefreshView()
{
    CScreen::RefreshView();
    QStringList names;
    QStringList standard;
    // If a read fails, the failing list and the one after it stay empty, and the widgets below are
    // still cleared and shown empty.
    try {
        names = CBreederStore(m_pDoc->m_db).Names();
        standard = CBreedStore(m_pDoc->m_db).StandardBreeds();
    } catch (const CDbError& e) {
        Messages().Error(this, QStringLiteral("Die Einstellungen konnten nicht gelesen werden: %1").arg(e.Text()));
    }
    m_pZuechter->clear();
    m_pZuechter->addItems(SortedGerman(names));

    // Signals are blocked so that refilling does not call OnStandardSelChanged, which would
    // overwrite the breed entry fields.
    m_pStandard->blockSignals(true);
    m_pStandard->clear();
    m_pStandard->addItems(SortedGerman(standard));
    m_pStandard->blockSignals(false);

    m_pBreeds->clear();
    // clear() removes only the items, so the columns and headers are set again on each refresh.
    m_pBreeds->setColumnCount(2);
    m_pBreeds->setHeaderLabels({QStringLiteral("Rasse"), QStringLiteral("Abk.")});
    // Breed names run to 30 characters: the column shows them whole.
    m_pBreeds->setColumnWidth(0, 240);
    m_pBreeds->setColumnWidth(1, 60);

    FillBreeds();
}

void CEinstellungen::FillBreeds()
{
    QVector<QPair<QString, QString>> breeds;
    QStringList personal;
    try {
        // Both reads are personal breeds: the pairs with abbreviations fill the tree, and the
        // names alone fill the default-breed combo.
        const CBreedStore store(m_pDoc->m_db);
        breeds = store.PersonalBreedsWithShort();
        personal = store.PersonalBreeds();
    } catch (const CDbError& e) {
        Messages().Error(this, QStringLiteral("Die Rassen konnten nicht gelesen werden: %1").arg(e.Text()));
    }
    // With signals blocked, neither the refill nor the null current item calls OnBreedItemChanged,
    // and the entry fields keep what was typed.
    m_pBreeds->blockSignals(true);
    m_pBreeds->clear();
    // The tree is given as parent, so it owns and later deletes each item.
    for (const auto& [rasse, kurz] : breeds)
        new QTreeWidgetItem(m_pBreeds, {rasse, kurz}); // owned by the list
    m_pBreeds->setCurrentItem(nullptr);
    m_pBreeds->blockSignals(false);

    m_pRasse->clear();
    m_pRasse->addItems(SortedGerman(personal));

    // LoadSettings has to come after the combo is filled, because SelectKeeping looks for the
    // stored breed in it.
    LoadSettings();
}

void CEinstellungen::LoadSettings()
{
    try {
        // If the read fails, the members keep their earlier values; they are still shown, and the
        // snapshot is still taken.
        const CSettingsRecord settings = CSettingsStore(m_pDoc->m_db).Get();
        m_strRechts = settings.rechts;
        m_strZuechter = settings.züchter;
        m_strRasse = settings.rasse;
        m_bAngora = settings.bAngora;
        m_nAngoraFarbe = settings.nAngoraFarbe;
        m_strHbNr = settings.hbnr;
        m_strLandesv = settings.landesv;
    } catch (const CDbError& e) {
        Messages().Error(this, QStringLiteral("Die Einstellungen konnten nicht gelesen werden: %1").arg(e.Text()));
    }
    ShowMembers();
    EnableAngoraFields();
    // The snapshot is taken from the widgets after ShowMembers, so it matches exactly what the
    // fields showed after loading.
    m_stored = SettingsTexts();
}

void CEinstellungen::ShowMembers()
{
    m_pRechts->setText(m_strRechts);
    // Only an exact, case-sensitive match selects an entry, else the index is -1; setEditText then
    // shows the stored name as it is. With "müller" stored and "Müller" listed, the index is -1
    // and the text reads "müller".
    m_pZuechter->setCurrentIndex(m_pZuechter->findText(m_strZuechter, Qt::MatchFixedString | Qt::MatchCaseSensitive));
    m_pZuechter->setEditText(m_strZuechter);
    // A stored breed that is not in the personal list is added to the combo, so it is shown and
    // saved unchanged.
    SelectKeeping(m_pRasse, m_strRasse);
    m_pAngora->setChecked(m_bAngora);
    m_pWeiss->setChecked(m_nAngoraFarbe == 0);
    m_pFarbig->setChecked(m_nAngoraFarbe == 1);
    m_pHbNr->setText(m_strHbNr);
    m_pLandesv->setText(m_strLandesv);
    m_pNeueRasse->setText(m_strNeueRasse);
    m_pKurz->setText(m_strKurz);
}

void CEinstellungen::ReadControls()
{
    m_strRechts = m_pRechts->text();
    m_strZuechter = m_pZuechter->currentText();
    m_strRasse = m_pRasse->currentText();
    m_bAngora = m_pAngora->isChecked();
    // Any state other than "farbige" checked reads as 0, the value for "weiße".
    m_nAngoraFarbe = m_pFarbig->isChecked() ? 1 : 0;
    m_strHbNr = m_pHbNr->text();
    m_strLandesv = m_pLandesv->text();
    m_strNeueRasse = m_pNeueRasse->text();
    m_strKurz = m_pKurz->text();
}

void CEinstellungen::EnableAngoraFields()
{
    m_pWeiss->setEnabled(m_bAngora);
    m_pFarbig->setEnabled(m_bAngora);
    m_pHbNr->setEnabled(m_bAngora);
}

void CEinstellungen::OnAngoraClicked()
{
    // The check state is read first, so m_bAngora already holds the new state when the fields are
    // enabled.
    ReadControls();
    EnableAngoraFields();
}

bool CEinstellungen::OnSave()
{
    ReadControls();
    // Only leading spaces are removed; "  AB 12" becomes "AB 12", and inner or trailing spaces
    // stay.
    int start = 0;
    while (start < m_strRechts.size() && m_strRechts[start] == QLatin1Char(' '))
        ++start;
    m_strRechts = m_strRechts.mid(start);

    try {
        // The breeder entry and the settings row are written in one transaction, and Commit is
        // reached only when both writes succeed.
        CTransaction transaction(m_pDoc->m_db);
        CBreederStore(m_pDoc->m_db).AddIfNew(m_strZuechter);
        // The stored row is read and only the shown fields are overwritten, so any other fields of
        // the record keep their values.
        CSettingsRecord settings = CSettingsStore(m_pDoc->m_db).Get();
        settings.rechts = m_strRechts;
        settings.züchter = m_strZuechter;
        settings.rasse = m_strRasse;
        settings.bAngora = m_bAngora;
        settings.nAngoraFarbe = m_nAngoraFarbe;
        settings.hbnr = m_strHbNr;
        settings.landesv = m_strLandesv;
        CSettingsStore(m_pDoc->m_db).Save(settings);
        transaction.Commit();
    } catch (const CDbError& e) {
        Messages().Error(this, QStringLiteral("Die Einstellungen wurden nicht gespeichert: %1").arg(e.Text()));
        // On failure the fields show the members as typed, with the leading spaces gone, and
        // m_stored stays unchanged, so the input still counts as unsaved.
        ShowMembers();
        return false;
    }
    // Shown again so that the trimmed ear text appears in the field before the snapshot is taken.
    ShowMembers();
    m_stored = SettingsTexts();
    return true;
}

bool CEinstellungen::HasUnsavedInput() const
{
    // Before the first load m_stored is empty, so nothing counts as unsaved.
    return !m_stored.isEmpty() && SettingsTexts() != m_stored;
}

QStringList CEinstellungen::SettingsTexts() const
{
    // The breed entry fields are not included, so typing a new breed does not mark the settings as
    // changed. The check states are compared as "0" or "1".
    return {m_pRechts->text(), m_pZuechter->currentText(), m_pRasse->currentText(),
            QString::number(m_pAngora->isChecked()), QString::number(m_pFarbig->isChecked()), m_pHbNr->text(),
            m_pLandesv->text()};
}

void CEinstellungen::OnStandardSelChanged()
{
    // The controls are read first, so the ShowMembers call below shows the current input and not
    // older member values.
    ReadControls();
    const QList<QListWidgetItem*> selected = m_pStandard->selectedItems();
    if (selected.isEmpty())
        return;
    m_strNeueRasse = selected.first()->text();
    // Without the standard list the abbreviation is typed by hand.
    if (!TryRead(this, [&] { m_strKurz = CBreedStore(m_pDoc->m_db).StandardAbbreviation(m_strNeueRasse).value_or(QString()); }))
        m_strKurz.clear();
    ShowMembers();
}

void CEinstellungen::OnBreedItemChanged()
{
    QTreeWidgetItem* pItem = m_pBreeds->currentItem();
    // After the tree is cleared, the current item is null and nothing is copied.
    if (!pItem)
        return;
    // Only the two breed entry fields are changed here; the settings members keep their values.
    m_strNeueRasse = pItem->text(0);
    m_strKurz = pItem->text(1);
    m_pNeueRasse->setText(m_strNeueRasse);
    m_pKurz->setText(m_strKurz);
}

void CEinstellungen::OnAddBreed()
{
    ReadControls();
    // Both the name and the abbreviation are required; if either is empty, the store is not
    // called.
    if (m_strNeueRasse.isEmpty() || m_strKurz.isEmpty()) {
        Messages().Info(this, QStringLiteral("Bitte geben Sie die Rasse und Kurzbezeichnung ein."));
        return;
    }
    try {
        CTransaction transaction(m_pDoc->m_db);
        CBreedStore(m_pDoc->m_db).AddOrUpdatePersonal(m_strNeueRasse, m_strKurz);
        transaction.Commit();
    } catch (const CDbError& e) {
        Messages().Error(this, QStringLiteral("Die Rasse wurde nicht gespeichert: %1").arg(e.Text()));
    }
    // The refill runs even after an error, so the list shows the stored state. It ends in
    // LoadSettings, which puts the settings fields back to the stored row.
    FillBreeds();
}

void CEinstellungen::OnDeleteBreed()
{
    if (!m_pBreeds->currentItem())
        return;
    // The name last taken into the members, not what was typed since; a breed of the
    // standard list alone is not in the personal list to delete.
    try {
        // The comparison ignores case, matching how SelectKeeping finds names.
        if (!CBreedStore(m_pDoc->m_db).PersonalBreeds().contains(m_strNeueRasse, Qt::CaseInsensitive)) {
            Messages().Info(this, QStringLiteral("Die Rasse \"%1\" steht nicht in Ihrer Rassenliste. Es wurde nichts "
                                                 "gelöscht.")
                                      .arg(m_strNeueRasse));
            return;
        }
    } catch (const CDbError& e) {
        Messages().Error(this, QStringLiteral("Die Rasse wurde nicht gelöscht: %1").arg(e.Text()));
        return;
    }
    const QString question = QStringLiteral("Möchten Sie die Rasse \"%1\" mit allen erfassten Tieren wirklich löschen?")
                                 .arg(m_strNeueRasse);
    if (!Messages().YesNo(this, question))
        return;
    try {
        CTransaction transaction(m_pDoc->m_db);
        // The removal is reached only after the name was found in the personal list and the user
        // confirmed.
        CBreedStore(m_pDoc->m_db).RemovePersonal(m_strNeueRasse);
        transaction.Commit();
    } catch (const CDbError& e) {
        Messages().Error(this, QStringLiteral("Die Rasse wurde nicht gelöscht: %1").arg(e.Text()));
    }
    FillBreeds();
}

void CEinstellungen::OnRenameBreed()
{
    ReadControls();
    QTreeWidgetItem* pItem = m_pBreeds->currentItem();
    // A double click on a row does nothing while the breed entry field is empty.
    if (!pItem || m_strNeueRasse.isEmpty())
        return;
    CUmbenennen dialog(this);
    // The dialog starts with the row's name as both the old and the new name, and with its
    // abbreviation.
    dialog.m_bShortName = true;
    dialog.m_strOld = pItem->text(0);
    dialog.m_strNew = pItem->text(0);
    dialog.m_strShort = pItem->text(1);
    if (Messages().Exec(dialog) != QDialog::Accepted)
        return;
    try {
        CBreedStore breeds(m_pDoc->m_db);
        // Another breed of that name would merge two breeds' animals.
        if (breeds.NameTaken(dialog.m_strNew, dialog.m_strOld)) {
            Messages().Error(this, QStringLiteral("Die Rasse \"%1\" gibt es bereits. Bitte wählen Sie einen anderen Namen.")
                                       .arg(dialog.m_strNew));
            return;
        }
        // The transaction starts only after the name check, so that check reads outside it.
        CTransaction transaction(m_pDoc->m_db);
        breeds.Rename(dialog.m_strOld, dialog.m_strNew, dialog.m_strShort);
        transaction.Commit();
    } catch (const CDbError& e) {
        Messages().Error(this, QStringLiteral("Die Rasse konnte nicht umbenannt werden: %1").arg(e.Text()));
        return;
    }
    FillBreeds();
}

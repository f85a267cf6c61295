/*
 * Shows and edits the matings of the overview's breed: a list filtered by four radio buttons, buck
 * and doe lists taken from the overview's parent animals, a date and a remark for adding a mating,
 * and buttons to delete, print or carry a mating into litter entry. List rows keep the mating's
 * date and both animal ids under kKeyRole, so deletion does not depend on the shown texts.
 * m_bUpdating is set while lists are filled or selected from code, so the selection handlers
 * ignore those changes and do not refill a list under themselves. HasUnsavedInput compares the
 * date and remark with m_shownEntry, which DiscardInput writes back; MarkEntryShown is called each
 * time the entry is set from code.
 */
#include "records/Deckliste.h"
#include "controls/ChosenRow.h"
#include "controls/DateField.h"
#include "controls/FormWidgets.h"
#include "kit/FailedRead.h"
#include "kit/PrintJob.h"
#include "kit/VidovuzevDoc.h"
#include "controls/Messages.h"
#include "controls/TypedLength.h"
#include "db/Transaction.h"
#include "kit/Navigation.h"
#include "kit/Overview.h"
#include "store/DateRules.h"
#include "store/MatingStore.h"
#include "store/NumText.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Where a list row keeps the mating's identity: the date in column 0, the ids in 1 and 2,
// so a mating whose animal is gone can still be found.
constexpr int kKeyRole = Qt::UserRole;

} // namespace

// The radio button ids 0 to 3 are cast to EMatingFilter in FillMatingList, so the caption order
// must follow that enum: all, breeding year, marked doe, marked buck.
CDeckliste::CDeckliste(CVidovuzevDoc* pDoc, QWidget* parent) : CScreen(pDoc, parent)
{
    auto* pTitle =
        new QLabel(QString::fromUtf8("Deckliste (Rasse und Jahrgang werden in der Vidovuzevübersicht ausgewählt)"));
    QFont titleFont = pTitle->font();
    titleFont.setBold(true);
    pTitle->setFont(titleFont);
    pTitle->setWordWrap(true);

    m_listDeckliste = new QTreeWidget;
    m_listDeckliste->setObjectName(QStringLiteral("1014"));
    m_listDeckliste->setRootIsDecorated(false);
    m_listDeckliste->setSelectionMode(QAbstractItemView::SingleSelection);
    m_listDeckliste->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listDeckliste->setColumnCount(4);
    m_listDeckliste->setHeaderLabels({QStringLiteral("Datum"), QStringLiteral("Rammler"), QString::fromUtf8("Häsin"),
                                      QStringLiteral("Bemerkung")});
    m_listDeckliste->headerItem()->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    const int widths[4] = {80, 90, 90, 150};
    for (int c = 0; c < 4; ++c)
        m_listDeckliste->setColumnWidth(c, widths[c]);

    m_pFilter = new QButtonGroup(this);
    auto* pFilters = new QVBoxLayout;
    const char* const captions[4] = {"alle Deckdaten", "alle Deckdaten des ausgewählten Zuchtjahres",
                                     "Deckdaten der markierten Häsin", "Deckdaten des markierten Rammlers"};
    const char* const ids[4] = {"1050", "1055", "1051", "1052"};
    for (int i = 0; i < 4; ++i) {
        auto* pRadio = new QRadioButton(QString::fromUtf8(captions[i]));
        pRadio->setObjectName(QString::fromLatin1(ids[i]));
        m_pFilter->addButton(pRadio, i);
        pFilters->addWidget(pRadio);
    }
    m_pFilter->button(0)->setChecked(true);

    auto* pToLitter = NewButton("1026", QStringLiteral("Paarung als Wurf erfassen"));
    auto* pPrint = NewButton("1027", QStringLiteral("Deckliste drucken"));
    auto* pListButtons = new QVBoxLayout;
    pListButtons->addWidget(pToLitter);
    pListButtons->addWidget(pPrint);
    pListButtons->addStretch();

    auto* pFilterRow = new QHBoxLayout;
    pFilterRow->addLayout(pFilters, 1);
    pFilterRow->addLayout(pListButtons);

    m_lbRammler = new QListWidget;
    m_lbRammler->setObjectName(QStringLiteral("1053"));
    m_lbHaesin = new QListWidget;
    m_lbHaesin->setObjectName(QStringLiteral("1054"));
    m_pDeckdatum = new QLineEdit;
    m_pDeckdatum->setObjectName(QStringLiteral("1207"));
    CTypedLength::Limit(m_pDeckdatum, 10);
    m_pBemerkung = new QPlainTextEdit;
    m_pBemerkung->setObjectName(QStringLiteral("1031"));
    // Tab leaves the remark instead of typing a tab character.
    m_pBemerkung->setTabChangesFocus(true);
    auto* pAdd = NewButton("1024", QString::fromUtf8("Paarung hinzufügen"));
    auto* pDelete = NewButton("1025", QString::fromUtf8("Paarung löschen"));

    auto* pEntry = new QGridLayout;
    pEntry->addWidget(new QLabel(QStringLiteral("Rammler:")), 0, 0);
    pEntry->addWidget(new QLabel(QString::fromUtf8("Häsin:")), 0, 1);
    pEntry->addWidget(m_lbRammler, 1, 0, 4, 1);
    pEntry->addWidget(m_lbHaesin, 1, 1, 4, 1);
    pEntry->addWidget(new QLabel(QStringLiteral("Deckdatum:")), 0, 2);
    pEntry->addWidget(m_pDeckdatum, 1, 2);
    pEntry->addWidget(new QLabel(QStringLiteral("Bemerkung:")), 2, 2);
    pEntry->addWidget(m_pBemerkung, 3, 2);
    auto* pEntryButtons = new QHBoxLayout;
    pEntryButtons->addWidget(pAdd);
    pEntryButtons->addWidget(pDelete);
    pEntryButtons->addStretch();
    pEntry->addLayout(pEntryButtons, 4, 2);
    pEntry->setColumnStretch(0, 1);
    pEntry->setColumnStretch(1, 1);
    pEntry->setColumnStretch(2, 2);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pTitle);
    pLayout->addWidget(m_listDeckliste, 3);
    pLayout->addLayout(pFilterRow);
    pLayout->addLayout(pEntry, 2);

    WatchDateField(m_pDeckdatum, [this] { OnKillFocusDate(); });
    // idClicked passes the id, but FillMatingList takes the filter from the checked button through
    // ReadControls.
    connect(m_pFilter, &QButtonGroup::idClicked, this, &CDeckliste::FillMatingList);
    for (QListWidget* pList : {m_lbRammler, m_lbHaesin})
        connect(pList, &QListWidget::itemSelectionChanged, this, &CDeckliste::OnParentSelChange);
    connect(m_listDeckliste, &QTreeWidget::itemSelectionChanged, this, &CDeckliste::OnMatingItemChanged);
    connect(pAdd, &QPushButton::clicked, this, &CDeckliste::OnAddMating);
    connect(pDelete, &QPushButton::clicked, this, &CDeckliste::OnDeleteMating);
    connect(pToLitter, &QPushButton::clicked, this, &CDeckliste::OnMatingToLitter);
    connect(pPrint, &QPushButton::clicked, this, &CDeckliste::OnPrintMatingList);
    // The empty entry counts as shown, so a new screen has no unsaved input.
    MarkEntryShown();
}

// --- data exchange ---

void CDeckliste::ShowMembers()
{
    if (QAbstractButton* pButton = m_pFilter->button(m_nFilter))
        pButton->setChecked(true);
    m_pDeckdatum->setText(m_strDeckdatum);
    // setPlainText resets the cursor and the undo history, so it runs only when the remark
    // differs.
    if (m_pBemerkung->toPlainText() != m_strBemerkung)
        m_pBemerkung->setPlainText(m_strBemerkung);
}

void CDeckliste::ReadControls()
{
    // checkedId is -1 when no button is checked; that reads as filter 0, all matings.
    m_nFilter = std::max(0, m_pFilter->checkedId());
    m_strDeckdatum = m_pDeckdatum->text();
    m_strBemerkung = m_pBemerkung->toPlainText();
}

// --- screen ---

void CDeckliste::RefreshView()
{
    CScreen::RefreshView();
    // Each refresh drops the date and remark typed before and counts the empty entry as shown.
    m_strDeckdatum.clear();
    m_strBemerkung.clear();
    ShowMembers();
    MarkEntryShown();
    if (!Overview())
        return;
    // The buck and doe lists are the overview's parent animals. Its refill refreshes
    // the screen on show, this one, which then finds the parent animals listed.
    if (Overview()->ListMode() != EListMode::Elterntiere)
        Overview()->ShowList(EListMode::Elterntiere, Overview()->Breed());
    FillParentLists();
    FillMatingList();
}

// Overview() must exist; RefreshView checks it before calling. Animals without a sex are skipped;
// the others go to the buck or doe list as "rechts  links" with their id under kKeyRole, and
// m_bUpdating keeps clear() and the additions from starting OnParentSelChange.
void CDeckliste::FillParentLists()
{
    m_bUpdating = true;
    m_lbRammler->clear();
    m_lbHaesin->clear();
    for (const CAnimalPick& animal : Overview()->Animals()) {
        if (animal.sex == ESex::Unbekannt)
            continue;
        auto* pItem = new QListWidgetItem(animal.rechts + QStringLiteral("  ") + animal.links);
        pItem->setData(kKeyRole, animal.id);
        (animal.sex == ESex::Rammler ? m_lbRammler : m_lbHaesin)->addItem(pItem);
    }
    m_bUpdating = false;
}

// Reads the filter first, lists nothing without an overview, and for the doe or buck filter passes
// the id selected in that list, or no id when none is selected; the year is ToIntLeading of the
// overview's year text. Afterwards the date and remark are emptied, so a refill also drops a
// half-typed entry.
void CDeckliste::FillMatingList()
{
    ReadControls();
    m_bUpdating = true;
    m_listDeckliste->clear();
    QVector<CMating> matings;
    if (Overview()) {
        const auto filter = static_cast<EMatingFilter>(m_nFilter);
        std::optional<qint64> animal;
        if (filter == EMatingFilter::Haesin)
            animal = SelectedId(m_lbHaesin);
        else if (filter == EMatingFilter::Rammler)
            animal = SelectedId(m_lbRammler);
        // An unreadable table lists nothing, as the overview does.
        TryRead(this, [&] {
            matings = CMatingStore(m_pDoc->m_db).List(Overview()->Breed(), filter,
                                                      ToIntLeading(Overview()->Year()), animal);
        });
    }
    QList<QTreeWidgetItem*> items;
    items.reserve(matings.size());
    for (const CMating& m : matings) {
        auto* pItem = new QTreeWidgetItem({FormatDate(m.datum), m.rammler, m.haesin, m.bemerkung});
        pItem->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        // The raw date and both ids go under kKeyRole for OnDeleteMating, independent of the shown
        // texts.
        pItem->setData(0, kKeyRole, m.datum);
        pItem->setData(1, kKeyRole, m.ramid);
        pItem->setData(2, kKeyRole, m.hasid);
        items << pItem;
    }
    m_listDeckliste->addTopLevelItems(items);
    m_bUpdating = false;

    m_strDeckdatum.clear();
    m_strBemerkung.clear();
    ShowMembers();
    MarkEntryShown();
}

// True when the date or remark differs from the texts last marked as shown.
bool CDeckliste::HasUnsavedInput() const
{
    return EntryTexts() != m_shownEntry;
}

// value() gives an empty text when the snapshot lacks an entry.
void CDeckliste::DiscardInput()
{
    m_pDeckdatum->setText(m_shownEntry.value(0));
    m_pBemerkung->setPlainText(m_shownEntry.value(1));
    ReadControls();
}

QStringList CDeckliste::EntryTexts() const
{
    return {m_pDeckdatum->text(), m_pBemerkung->toPlainText()};
}

QString CDeckliste::SelectedText(const QListWidget* pList)
{
    const QList<QListWidgetItem*> selected = pList->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

// The id under kKeyRole of the first selected row, or none without a selection.
std::optional<qint64> CDeckliste::SelectedId(const QListWidget* pList)
{
    const QList<QListWidgetItem*> selected = pList->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    return selected.first()->data(kKeyRole).toLongLong();
}

// Clearing first makes an unknown or empty text leave nothing selected; setCurrentRow then selects
// the first row with exactly that text, so of two animals with equal ear marks the first wins.
void CDeckliste::SelectEqual(QListWidget* pList, const QString& text)
{
    pList->clearSelection();
    pList->setCurrentRow(-1);
    if (text.isEmpty())
        return;
    for (int i = 0; i < pList->count(); ++i) {
        if (pList->item(i)->text() == text) {
            pList->setCurrentRow(i);
            return;
        }
    }
}

// --- handlers ---

void CDeckliste::OnKillFocusDate()
{
    // A date from TakeDate replaces the typed text; otherwise the field is left as it is.
    ReadControls();
    if (const std::optional<QString> datum = TakeDate(m_pDeckdatum)) {
        m_strDeckdatum = *datum;
        ShowMembers();
    }
}

void CDeckliste::OnParentSelChange()
{
    if (m_bUpdating)
        return;
    ReadControls();
    // Any filter other than 0 refills the list.
    if (m_nFilter > 0)
        FillMatingList();
}

// Loads the chosen mating's date and remark into the entry and selects its buck and doe by their
// shown text. m_bUpdating stays set meanwhile, because OnParentSelChange would otherwise refill
// the mating list and delete pItem while it is still in use.
void CDeckliste::OnMatingItemChanged()
{
    if (m_bUpdating)
        return;
    const QTreeWidgetItem* pItem = ChosenItem(m_listDeckliste);
    if (!pItem)
        return;
    ReadControls();
    m_strDeckdatum = pItem->text(0);
    m_strBemerkung = pItem->text(3);
    m_bUpdating = true;
    SelectEqual(m_lbRammler, pItem->text(1));
    SelectEqual(m_lbHaesin, pItem->text(2));
    m_bUpdating = false;
    ShowMembers();
    // The loaded mating counts as unchanged input.
    MarkEntryShown();
}

// Checks in order a usable date, a selected buck, a selected doe and a non-empty date, each
// failure telling the user and returning false. The mating is written in a transaction with the
// overview's breed; true only after the commit and the refill.
bool CDeckliste::OnAddMating()
{
    ReadControls();
    // As if the date field had lost the focus.
    const std::optional<QString> datum = TakeDate(m_pDeckdatum);
    if (!datum)
        return false;
    m_strDeckdatum = *datum;
    ShowMembers();
    const std::optional<qint64> ramid = SelectedId(m_lbRammler);
    const std::optional<qint64> hasid = SelectedId(m_lbHaesin);
    if (!ramid) {
        Messages().Info(this, QString::fromUtf8("Bitte wählen Sie den Rammler aus."));
        return false;
    }
    if (!hasid) {
        Messages().Info(this, QString::fromUtf8("Bitte wählen Sie die Häsin aus."));
        return false;
    }
    if (m_strDeckdatum.isEmpty()) {
        Messages().Info(this, QStringLiteral("Bitte geben Sie das Deckdatum ein."));
        return false;
    }
    try {
        CTransaction transaction(m_pDoc->m_db);
        CMatingStore(m_pDoc->m_db).Add(*ramid, *hasid, DateOf(m_strDeckdatum), Overview()->Breed(), m_strBemerkung);
        transaction.Commit();
    } catch (const CDbError& e) {
        Messages().Error(this, QStringLiteral("Die Paarung wurde nicht gespeichert: %1").arg(e.Text()));
        return false;
    }
    FillMatingList();
    // The year combo offers the years of the mating dates.
    Overview()->Refill();
    return true;
}

// Deletes by the date and ids kept in the row, so it works even when the shown texts no longer
// match an animal.
bool CDeckliste::OnDeleteMating()
{
    ReadControls();
    const QTreeWidgetItem* pItem = ChosenItem(m_listDeckliste);
    if (!pItem)
        return false;
    try {
        CTransaction transaction(m_pDoc->m_db);
        CMatingStore(m_pDoc->m_db).Delete(pItem->data(1, kKeyRole).toLongLong(), pItem->data(2, kKeyRole).toLongLong(),
                                          pItem->data(0, kKeyRole).toDate());
        transaction.Commit();
    } catch (const CDbError& e) {
        Messages().Error(this, QString::fromUtf8("Die Paarung wurde nicht gelöscht: %1").arg(e.Text()));
        return false;
    }
    FillMatingList();
    return true;
}

// Takes the date from the entry field, not the list, derives the litter date with
// LitterDateOfMating and opens litter entry with the breed and the shown texts of the selected
// buck and doe; an empty litter date or no overview stops it.
void CDeckliste::OnMatingToLitter()
{
    ReadControls();
    const std::optional<QString> datum = TakeDate(m_pDeckdatum);
    if (!datum)
        return;
    const QString wurfdatum = LitterDateOfMating(*datum);
    if (wurfdatum.isEmpty() || !Overview())
        return;
    Navigation().EnterLitter(Overview()->Breed(), SelectedText(m_lbRammler), SelectedText(m_lbHaesin), wurfdatum);
}

void CDeckliste::OnPrintMatingList()
{
    ReadControls();
    const int nRows = m_listDeckliste->topLevelItemCount();
    if (nRows == 0 || !Overview())
        return;
    CPrintJob job(*m_pDoc, QStringLiteral("deckliste.lst"));
    // Prints the rows as the list shows them, so the chosen filter applies to the printout.
    const auto text = [this](int i, int nColumn) { return m_listDeckliste->topLevelItem(i)->text(nColumn); };
    job.Declare({{"rasse", "Marburger Feh", [this] { return Overview()->Breed(); }}},
                {{"datum", "10.02.2003", [&](int i) { return text(i, 0); }},
                 {"vater", "K12  3.5", [&](int i) { return text(i, 1); }},
                 {"mutter", "K12  4.5", [&](int i) { return text(i, 2); }},
                 {"bemerkung", "erfolgreich",
                  [&](int i) { return text(i, 3).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }}});
    if (job.StartPrint(this, CPrintJob::ListProject, false) && job.PrintRows(nRows))
        job.EndPrint(this);
}

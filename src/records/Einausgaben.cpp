/*
 * Keeps a cash book: the two period pickers choose which ledger entries LoadEntries reads from
 * CLedgerStore, along with the balance shown in the read-only profit field. The screen holds its
 * values in m_ members. ReadControls copies the widgets into them and ShowMembers copies them
 * back, so each handler reads, changes members, then shows. Choosing a row loads that entry into
 * the fields. Adding saves the fields inside a transaction; deleting removes the entry with the
 * same date and description after a question. Both then clear the fields and reload. m_shownEntry
 * holds the field texts as last shown, so HasUnsavedInput can tell typed input from a loaded or
 * cleared entry.
 */
#include "records/Einausgaben.h"
#include "controls/DateField.h"
#include "controls/FormWidgets.h"
#include "kit/PrintJob.h"
#include "kit/VidovuzevDoc.h"
#include "controls/Messages.h"
#include "db/Transaction.h"
#include "store/AmountText.h"
#include "store/DateRules.h"
#include "store/LedgerStore.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <optional>

namespace {

// Builds a date picker with a calendar popup that shows dd.MM.yyyy, the same form the date field
// and the list use. The given id becomes its object name.
QDateEdit* NewDatePicker(const char* id)
{
    auto* pPicker = new QDateEdit;
    pPicker->setObjectName(QString::fromLatin1(id));
    pPicker->setCalendarPopup(true);
    pPicker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return pPicker;
}

// A zero amount is an empty cell.
QString AmountCell(double value)
{
    // Rounds to cents before comparing, so a value below half a cent, such as 0.004, also leaves
    // the cell empty.
    return RoundToCents(value) == 0.0 ? QString() : FormatAmount(value);
}

// The amount as the field shows it after leaving it; a text that is no amount stays as typed.
QString FormattedField(const QString& text)
{
    // Used both when an amount field is left and in EntryTexts. The unsaved-input check therefore
    // compares the same form the field shows after it is left.
    const std::optional<double> value = ParseAmount(text);
    return value ? FormatAmount(*value) : text;
}

} // namespace

CEinausgaben::CEinausgaben(CVidovuzevDoc* pDoc, QWidget* parent) : CScreen(pDoc, parent)
{
    m_pList = new QTreeWidget;
    m_pList->setObjectName(QStringLiteral("1014"));
    m_pList->setRootIsDecorated(false);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setEditTriggers(QAbstractItemView::NoEditTriggers);

    m_pVon = NewDatePicker("1107");
    m_pBis = NewDatePicker("1108");
    m_pGewinn = new QLineEdit;
    m_pGewinn->setObjectName(QStringLiteral("1109"));
    m_pGewinn->setReadOnly(true);
    m_pGewinn->setAlignment(Qt::AlignRight);
    m_pPrint = new QPushButton(QStringLiteral("Liste drucken"));
    m_pPrint->setObjectName(QStringLiteral("1027"));

    m_pDatum = NewEdit("1207", 10);
    m_pVorgang = NewEdit("1013", 30);
    // Room for "1.234,50" as typed; the field shows "1234,50" after it.
    m_pEinnahme = NewEdit("1015", 12);
    m_pAusgabe = NewEdit("1016", 12);
    for (QLineEdit* pAmount : {m_pEinnahme, m_pAusgabe})
        pAmount->setAlignment(Qt::AlignRight);
    // Fields as wide as what they take, not as the screen.
    const int nDigit = m_pDatum->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    // Thirteen digit widths plus 16 pixels of margin give the date and both amount fields one
    // common cap. That is enough for a 10-character date or an amount with a thousands point.
    for (QLineEdit* pShort : {m_pDatum, m_pEinnahme, m_pAusgabe})
        pShort->setMaximumWidth(nDigit * 13 + 16);
    // The description field is capped at thirty 'n' widths, matching the 30 passed to NewEdit.
    m_pVorgang->setMaximumWidth(m_pVorgang->fontMetrics().horizontalAdvance(QString(30, QLatin1Char('n'))) + 16);
    m_pAdd = new QPushButton(QStringLiteral("hinzufügen"));
    m_pAdd->setObjectName(QStringLiteral("1024"));
    m_pDelete = new QPushButton(QStringLiteral("löschen"));
    m_pDelete->setObjectName(QStringLiteral("1025"));

    auto* pCaption = new QLabel(QStringLiteral("Einnahmen / Ausgaben Liste"));
    QFont bold = pCaption->font();
    bold.setBold(true);
    pCaption->setFont(bold);

    auto* pPeriod = new QHBoxLayout;
    pPeriod->addWidget(new QLabel(QStringLiteral("Zeitraum von:")));
    pPeriod->addWidget(m_pVon);
    pPeriod->addWidget(new QLabel(QStringLiteral("bis:")));
    pPeriod->addWidget(m_pBis);
    pPeriod->addStretch();
    pPeriod->addWidget(new QLabel(QStringLiteral("Gewinn/Verlust:")));
    pPeriod->addWidget(m_pGewinn);
    pPeriod->addWidget(m_pPrint);

    auto* pEntryBox = new QGroupBox;
    auto* pEntry = new QFormLayout(pEntryBox);
    pEntry->addRow(QStringLiteral("Datum:"), m_pDatum);
    pEntry->addRow(QStringLiteral("Vorgang:"), m_pVorgang);
    pEntry->addRow(QStringLiteral("Einnahme:"), m_pEinnahme);
    pEntry->addRow(QStringLiteral("Ausgabe:"), m_pAusgabe);
    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(m_pAdd);
    pButtons->addWidget(m_pDelete);
    pButtons->addStretch();
    pEntry->addRow(pButtons);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pCaption);
    pLayout->addWidget(m_pList, 1);
    pLayout->addLayout(pPeriod);
    pLayout->addWidget(pEntryBox);

    connect(m_pAdd, &QPushButton::clicked, this, &CEinausgaben::OnAdd);
    connect(m_pDelete, &QPushButton::clicked, this, &CEinausgaben::OnDelete);
    connect(m_pPrint, &QPushButton::clicked, this, &CEinausgaben::OnPrint);
    WatchDateField(m_pDatum, [this] { OnDateKillFocus(); });
    connect(m_pEinnahme, &QLineEdit::editingFinished, this, &CEinausgaben::OnIncomeKillFocus);
    connect(m_pAusgabe, &QLineEdit::editingFinished, this, &CEinausgaben::OnExpenseKillFocus);
    // LoadEntries blocks this signal while it refills the list, so only a row the user picks
    // reaches OnItemChanged.
    connect(m_pList, &QTreeWidget::currentItemChanged, this, &CEinausgaben::OnItemChanged);
    // Any change to either picker reloads the list at once. ShowMembers blocks these signals so
    // that writing the members back does not reload a second time.
    connect(m_pVon, &QDateEdit::dateChanged, this, &CEinausgaben::OnPeriodChanged);
    connect(m_pBis, &QDateEdit::dateChanged, this, &CEinausgaben::OnPeriodChanged);
    // Records the empty fields as shown, so a screen that has not been refreshed yet reports no
    // unsaved input.
    MarkEntryShown(); // nothing typed yet
}

void CEinausgaben::RefreshView()
{
    CScreen::RefreshView();
    m_pList->clear();
    m_pList->setColumnCount(4);
    m_pList->setHeaderLabels({QStringLiteral("Datum"), QStringLiteral("Vorgang"), QStringLiteral("Einnahme"),
                              QStringLiteral("Ausgabe")});
    m_pList->setColumnWidth(0, 90);
    m_pList->setColumnWidth(1, 240);
    m_pList->setColumnWidth(2, 90);
    m_pList->setColumnWidth(3, 90);
    // The description takes the room the amounts do not need.
    m_pList->header()->setStretchLastSection(false);
    m_pList->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    // Right-aligns the header texts of the date and amount columns to match the cells LoadEntries
    // aligns.
    for (int column : {0, 2, 3})
        m_pList->headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    // Typed entry text is dropped here without asking.
    ClearEntry();
    const int year = QDate::currentDate().year();
    // Every refresh resets the period to the whole current calendar year, 1 January to 31
    // December, replacing any period chosen before.
    m_dtVon = QDate(year, 1, 1);
    m_dtBis = QDate(year, 12, 31);
    ShowMembers();
    // Marks the cleared fields as shown before LoadEntries, which shows the members again but does
    // not change the entry fields.
    MarkEntryShown();
    LoadEntries();
}

bool CEinausgaben::HasUnsavedInput() const
{
    // A row loaded from the list holds amounts as AmountCell wrote them, and typed amounts pass
    // through FormattedField. Both sides therefore compare in the form the field would show.
    return EntryTexts() != m_shownEntry;
}

void CEinausgaben::DiscardInput()
{
    // Only the entry fields are reset; the period and the listed entries stay. MarkEntryShown
    // afterwards makes HasUnsavedInput false.
    ClearEntry();
    ShowMembers();
    MarkEntryShown();
}

QStringList CEinausgaben::EntryTexts() const
{
    return {m_pDatum->text(), m_pVorgang->text(), FormattedField(m_pEinnahme->text()),
            FormattedField(m_pAusgabe->text())};
}

void CEinausgaben::ClearEntry()
{
    m_strDatum.clear();
    m_strVorgang.clear();
    m_strEinnahme.clear();
    m_strAusgabe.clear();
}

void CEinausgaben::LoadEntries()
{
    QVector<CLedgerEntry> entries;
    std::optional<double> balance;
    // If either read throws, the list is emptied and the balance stays unset, even when the
    // entries themselves were read.
    try {
        const CLedgerStore ledger(m_pDoc->m_db);
        entries = ledger.Entries(m_dtVon, m_dtBis);
        balance = ledger.Balance(m_dtVon, m_dtBis);
    } catch (const CDbError& e) {
        entries.clear();
        Messages().Error(this, QStringLiteral("Die Einnahmen und Ausgaben konnten nicht gelesen werden: %1").arg(e.Text()));
    }
    // Without blocking, clearing and refilling would fire currentItemChanged and copy a row into
    // the entry fields.
    m_pList->blockSignals(true);
    m_pList->clear();
    for (const CLedgerEntry& e : entries) {
        auto* pItem = new QTreeWidgetItem(m_pList, {FormatDate(e.datum), e.vorgang, AmountCell(e.einnahme),
                                                    AmountCell(e.ausgabe)}); // owned by the list
        for (int column : {0, 2, 3})
            pItem->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
    // No row is current after loading. Picking any row, the first included, then changes the
    // current item and loads it.
    m_pList->setCurrentItem(nullptr);
    m_pList->blockSignals(false);
    // An unread balance shows nothing rather than a number that is not the balance.
    m_strGewinn = balance ? FormatBalance(*balance) : QString();
    // Shows the new balance; the entry members are not touched, so typed input survives a period
    // change.
    ShowMembers();
}

void CEinausgaben::ShowMembers()
{
    // Unblocked, setDate would call OnPeriodChanged, which reloads and calls ShowMembers again.
    const QSignalBlocker von(m_pVon);
    const QSignalBlocker bis(m_pBis);
    m_pVon->setDate(m_dtVon);
    m_pBis->setDate(m_dtBis);
    m_pGewinn->setText(m_strGewinn);
    m_pDatum->setText(m_strDatum);
    m_pVorgang->setText(m_strVorgang);
    m_pEinnahme->setText(m_strEinnahme);
    m_pAusgabe->setText(m_strAusgabe);
}

void CEinausgaben::ReadControls()
{
    m_dtVon = m_pVon->date();
    m_dtBis = m_pBis->date();
    m_strDatum = m_pDatum->text();
    m_strVorgang = m_pVorgang->text();
    // Amounts are taken as typed; formatting happens only when a field is left or an entry is
    // checked.
    m_strEinnahme = m_pEinnahme->text();
    m_strAusgabe = m_pAusgabe->text();
}

void CEinausgaben::OnDateKillFocus()
{
    // Reads all fields first so that ShowMembers below does not overwrite text typed in another
    // field with a stale member.
    ReadControls();
    const std::optional<QString> datum = TakeDate(m_pDatum);
    // When TakeDate gives no date, the field keeps what was typed.
    if (!datum)
        return;
    m_strDatum = *datum;
    ShowMembers();
}

void CEinausgaben::OnIncomeKillFocus()
{
    // Reads everything before ShowMembers writes all fields back, for the same reason as in
    // OnDateKillFocus.
    ReadControls();
    m_strEinnahme = FormattedField(m_strEinnahme);
    ShowMembers();
}

void CEinausgaben::OnExpenseKillFocus()
{
    ReadControls();
    m_strAusgabe = FormattedField(m_strAusgabe);
    ShowMembers();
}

// Each refusal returns false, so SaveInput reports that nothing was stored and the input stays on
// screen.
bool CEinausgaben::OnAdd()
{
    ReadControls();
    // A day that does not exist is refused as on leaving the field; a date not yet completed
    // there is asked for below.
    if (!TakeDate(m_pDatum))
        return false;
    const QDate datum = QDate::fromString(m_strDatum, QStringLiteral("dd.MM.yyyy"));
    // The date must be exactly 10 characters and parse as dd.MM.yyyy. A shorter form such as one
    // without leading zeros is asked for again.
    if (m_strDatum.size() != 10 || !datum.isValid()) {
        Messages().Info(this, QStringLiteral("Bitte geben Sie das Datum ein!"));
        return false;
    }
    if (m_strVorgang.isEmpty()) {
        Messages().Info(this, QStringLiteral("Bitte geben Sie eine Vorgangs-Beschreibung ein!"));
        return false;
    }
    const std::optional<double> einnahme = ParseAmount(m_strEinnahme);
    const std::optional<double> ausgabe = ParseAmount(m_strAusgabe);
    // Both amounts must parse. The message names Einnahme when it fails, whether or not Ausgabe
    // fails too, and Ausgabe only when Einnahme parsed.
    if (!einnahme || !ausgabe) {
        Messages().Info(this, QStringLiteral("Bitte geben Sie die %1 als Betrag ein, z. B. 12,50 oder 1.234,50.")
                                  .arg(einnahme ? QStringLiteral("Ausgabe") : QStringLiteral("Einnahme")));
        return false;
    }
    try {
        // If Save throws, Commit is never reached and the catch keeps the fields as typed for
        // another try.
        CTransaction transaction(m_pDoc->m_db);
        CLedgerStore(m_pDoc->m_db).Save({datum, m_strVorgang, *einnahme, *ausgabe});
        transaction.Commit();
    } catch (const CDbError& e) {
        Messages().Error(this, QStringLiteral("Der Eintrag wurde nicht gespeichert: %1").arg(e.Text()));
        return false;
    }
    // Clears and marks the fields as shown before reloading, so the stored entry does not count as
    // unsaved input.
    ClearEntry();
    ShowMembers();
    MarkEntryShown();
    LoadEntries();
    return true;
}

void CEinausgaben::OnDelete()
{
    ReadControls();
    const QDate datum = QDate::fromString(m_strDatum, QStringLiteral("dd.MM.yyyy"));
    // Only a full date with a description names an entry; the amounts play no part. Otherwise the
    // button just clears the fields.
    if (m_strDatum.size() == 10 && datum.isValid() && !m_strVorgang.isEmpty()) {
        if (!Messages().YesNo(this, QStringLiteral("Möchten Sie den Eintrag \"%1\" vom %2 wirklich löschen?")
                                        .arg(m_strVorgang, m_strDatum)))
            return;
        try {
            CTransaction transaction(m_pDoc->m_db);
            CLedgerStore(m_pDoc->m_db).Delete(datum, m_strVorgang);
            transaction.Commit();
        } catch (const CDbError& e) {
            Messages().Error(this, QStringLiteral("Der Eintrag wurde nicht gelöscht: %1").arg(e.Text()));
            // A failed delete also keeps the fields, so the same entry can be tried again.
            return;
        }
    }
    ClearEntry();
    ShowMembers();
    MarkEntryShown();
    LoadEntries();
}

void CEinausgaben::OnItemChanged()
{
    const QTreeWidgetItem* pItem = m_pList->currentItem();
    // There is no current item after LoadEntries or clear; the fields then keep their text.
    if (!pItem)
        return;
    // Row texts come back in display form: the date as FormatDate wrote it, and zero amounts as
    // empty cells.
    m_strDatum = pItem->text(0);
    m_strVorgang = pItem->text(1);
    m_strEinnahme = pItem->text(2);
    m_strAusgabe = pItem->text(3);
    ShowMembers();
    // A loaded row is marked shown, so it counts as unsaved only once it is edited.
    MarkEntryShown();
}

void CEinausgaben::OnPeriodChanged()
{
    ReadControls();
    LoadEntries();
}

void CEinausgaben::OnPrint()
{
    ReadControls();
    const int nRows = m_pList->topLevelItemCount();
    // text(n) makes a getter for column n that reads row i of the list when the job prints it.
    const auto text = [this](int nColumn) { return [this, nColumn](int i) { return m_pList->topLevelItem(i)->text(nColumn); }; };
    CPrintJob job(*m_pDoc, QStringLiteral("gewinnverlust.lst"));
    // Prints the period and balance as currently shown, with the rows the list holds now.
    job.Declare({{"datumvon", "01.01.2004", FormatDate(m_dtVon)},
                 {"datumbis", "31.12.2004", FormatDate(m_dtBis)},
                 {"gewinn", "+40,44", m_strGewinn}},
                {{"datum", "12.05.2004", text(0)},
                 {"vorgang", "Kauf von Näpfen", text(1)},
                 {"Einnahme", "45,60", text(2)},
                 {"Ausgabe", "57,90", text(3)}});
    // EndPrint runs only when both the start and every row succeed.
    if (job.StartPrint(this, CPrintJob::ListProject, false) && job.PrintRows(nRows))
        job.EndPrint(this);
}

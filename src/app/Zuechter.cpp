/*
 * Shows the breeder addresses, with a list of names and places on the left and the edit fields of
 * the current address on the right. Choosing a row reads the address through CBreederStore into
 * the m_str members; ShowMembers pushes them into the widgets, and m_shownFields keeps the texts
 * shown at that moment. HasUnsavedInput compares the widgets with that snapshot, and a row change
 * over unsaved input is deferred to LeaveFor, which asks through ConfirmLeave. Save, delete and
 * rename each write inside a transaction and then refill the list, which clears the fields.
 */
#include "app/Zuechter.h"
#include "controls/FormWidgets.h"
#include "kit/PrintJob.h"
#include "kit/VidovuzevDoc.h"
#include "controls/Messages.h"
#include "controls/Umbenennen.h"
#include "db/Transaction.h"
#include "store/BreederStore.h"
#include "store/DateRules.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// A null sex gives an empty cell; true prints "0,1" and false prints "1,0".
QString SexText(const QVariant& geschlecht)
{
    if (geschlecht.isNull())
        return {};
    return geschlecht.toBool() ? QStringLiteral("0,1") : QStringLiteral("1,0");
}

} // namespace

CZuechter::CZuechter(CVidovuzevDoc* pDoc, QWidget* parent) : CScreen(pDoc, parent)
{
    m_pList = new QTreeWidget;
    m_pList->setObjectName(QStringLiteral("1000"));
    m_pList->setRootIsDecorated(false);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pList->setColumnCount(2);
    m_pList->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Ort")});
    m_pList->setColumnWidth(0, 170);

    m_pName = NewEdit("1050", 30);
    m_pStrasse = NewEdit("1051", 30);
    m_pOrt = NewEdit("1052", 30);
    m_pTelefon = NewEdit("1053", 15);
    m_pHandy = NewEdit("1057", 15);
    m_pFax = NewEdit("1054", 15);
    m_pEmail = NewEdit("1055", 30);
    m_pHomepage = NewEdit("1056", 70);
    m_pVerein = NewEdit("1058", 30);
    m_pNotiz = new QPlainTextEdit;
    m_pNotiz->setObjectName(QStringLiteral("1012"));
    // Tab moves to the next control instead of entering a tab into the note.
    m_pNotiz->setTabChangesFocus(true);
    m_pDelete = NewButton("1189", QStringLiteral("&Löschen"));
    m_pAdd = NewButton("1233", QStringLiteral("&Hinzufügen"));
    m_pSales = NewButton("1190", QStringLiteral("Verkauf Statistik"));

    auto* pForm = new QFormLayout;
    pForm->addRow(QStringLiteral("Name:"), m_pName);
    pForm->addRow(QStringLiteral("Straße:"), m_pStrasse);
    pForm->addRow(QStringLiteral("PLZ / Ort:"), m_pOrt);
    pForm->addRow(QStringLiteral("Telefon:"), m_pTelefon);
    pForm->addRow(QStringLiteral("Handy:"), m_pHandy);
    pForm->addRow(QStringLiteral("Fax:"), m_pFax);
    pForm->addRow(QStringLiteral("eMail:"), m_pEmail);
    pForm->addRow(QStringLiteral("Homepage:"), m_pHomepage);
    pForm->addRow(QStringLiteral("Verein:"), m_pVerein);
    pForm->addRow(QStringLiteral("Notiz:"), m_pNotiz);

    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(m_pAdd);
    pButtons->addWidget(m_pDelete);
    pButtons->addStretch();
    pButtons->addWidget(m_pSales);

    auto* pFields = new QVBoxLayout;
    pFields->addLayout(pForm, 1);
    pFields->addLayout(pButtons);
    pFields->addWidget(new QLabel(QStringLiteral("Umbenennen durch Doppelklick in der Liste")));

    auto* pLayout = new QHBoxLayout(this);
    pLayout->addWidget(m_pList, 1);
    pLayout->addLayout(pFields, 1);

    connect(m_pList, &QTreeWidget::currentItemChanged, this, &CZuechter::OnItemChanged);
    connect(m_pList, &QTreeWidget::itemDoubleClicked, this, &CZuechter::OnRename);
    connect(m_pAdd, &QPushButton::clicked, this, &CZuechter::OnSave);
    connect(m_pDelete, &QPushButton::clicked, this, &CZuechter::OnDelete);
    connect(m_pSales, &QPushButton::clicked, this, &CZuechter::PrintSalesList);
    // The baseline for HasUnsavedInput, so an untouched new screen compares equal.
    m_shownFields = FieldTexts(); // nothing typed yet
}

void CZuechter::RefreshView()
{
    CScreen::RefreshView();
    FillAddressList();
}

void CZuechter::FillAddressList()
{
    QVector<CBreederRecord> list;
    // On a read error the message is shown and the list below is emptied.
    try {
        list = CBreederStore(m_pDoc->m_db).List();
    } catch (const CDbError& e) {
        Messages().Error(this, QStringLiteral("Die Adressen konnten nicht gelesen werden: %1").arg(e.Text()));
    }
    // Signals are off while the rows are replaced, so OnItemChanged does not run for each change
    // of the current row; the list ends with no current row.
    m_pList->blockSignals(true);
    m_pList->clear();
    for (const CBreederRecord& r : list)
        new QTreeWidgetItem(m_pList, {r.name, r.ort}); // owned by the list
    m_pList->setCurrentItem(nullptr);
    m_pList->blockSignals(false);
    // ClearFields also resets the baseline, so any typed input is dropped here without the user
    // being asked.
    ClearFields();
}

void CZuechter::ClearFields()
{
    for (QString* pMember : {&m_strName, &m_strStrasse, &m_strOrt, &m_strTelefon, &m_strHandy, &m_strFax,
                             &m_strEmail, &m_strHomepage, &m_strVerein, &m_strNotiz})
        pMember->clear();
    ShowMembers();
    // The baseline is the texts the widgets show now, after ShowMembers.
    m_shownFields = FieldTexts();
}

bool CZuechter::HasUnsavedInput() const
{
    // Compares the live widget texts with the baseline, so an edit that is typed back to its first
    // value counts as unchanged.
    return FieldTexts() != m_shownFields;
}

QStringList CZuechter::FieldTexts() const
{
    return {m_pName->text(),  m_pStrasse->text(), m_pOrt->text(),      m_pTelefon->text(),
            m_pHandy->text(), m_pFax->text(),     m_pEmail->text(),    m_pHomepage->text(),
            m_pVerein->text(), m_pNotiz->toPlainText()};
}

QString CZuechter::FocusedName() const
{
    const QTreeWidgetItem* pItem = m_pList->currentItem();
    return pItem ? pItem->text(0) : QString();
}

void CZuechter::OnItemChanged(QTreeWidgetItem* pCurrent, QTreeWidgetItem* pPrevious)
{
    // Moving to no row loads nothing.
    if (!pCurrent)
        return;
    const QString name = pCurrent->text(0);
    if (HasUnsavedInput()) {
        // Asked once the click is over: a save or a discard refills the list under the mouse.
        const QString previous = pPrevious ? pPrevious->text(0) : QString();
        // Names are captured rather than item pointers, since a refill deletes the items before
        // the queued call runs.
        QMetaObject::invokeMethod(this, [this, name, previous] { LeaveFor(name, previous); }, Qt::QueuedConnection);
        return;
    }
    m_strName = name;
    LoadAddress();
}

void CZuechter::LeaveFor(const QString& name, const QString& previous)
{
    if (!ConfirmLeave()) {
        // Abbrechen: the fields keep their input and the list the row it belongs to.
        SelectName(previous);
        return;
    }
    // The row is found again by name because a save may have refilled the list; a name that is no
    // longer listed leaves no row selected.
    SelectName(name);
    m_strName = name;
    LoadAddress();
}

void CZuechter::SelectName(const QString& name)
{
    // Blocked so that moving the current row here does not call OnItemChanged again.
    const QSignalBlocker blocker(m_pList);
    const QList<QTreeWidgetItem*> found = m_pList->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // value(0) is nullptr when nothing matched, so then no row is current.
    m_pList->setCurrentItem(found.value(0));
    if (found.isEmpty())
        m_pList->clearSelection();
}

void CZuechter::LoadAddress()
{
    try {
        if (const std::optional<CBreederRecord> r = CBreederStore(m_pDoc->m_db).Get(m_strName)) {
            m_strStrasse = r->straße;
            m_strOrt = r->ort;
            m_strTelefon = r->telefon;
            m_strFax = r->fax;
            m_strEmail = r->email;
            m_strHomepage = r->homepage;
            m_strNotiz = r->notiz;
            m_strHandy = r->handy;
            m_strVerein = r->verein;
        }
    } catch (const CDbError& e) {
        Messages().Error(this, QStringLiteral("Die Adresse konnte nicht gelesen werden: %1").arg(e.Text()));
    }
    // The fields are shown and the baseline is taken also after a read error.
    ShowMembers();
    m_shownFields = FieldTexts();
}

void CZuechter::ShowMembers()
{
    m_pName->setText(m_strName);
    m_pStrasse->setText(m_strStrasse);
    m_pOrt->setText(m_strOrt);
    m_pTelefon->setText(m_strTelefon);
    m_pHandy->setText(m_strHandy);
    m_pFax->setText(m_strFax);
    m_pEmail->setText(m_strEmail);
    m_pHomepage->setText(m_strHomepage);
    m_pVerein->setText(m_strVerein);
    m_pNotiz->setPlainText(m_strNotiz);
}

void CZuechter::ReadControls()
{
    m_strName = m_pName->text();
    m_strStrasse = m_pStrasse->text();
    m_strOrt = m_pOrt->text();
    m_strTelefon = m_pTelefon->text();
    m_strHandy = m_pHandy->text();
    m_strFax = m_pFax->text();
    m_strEmail = m_pEmail->text();
    m_strHomepage = m_pHomepage->text();
    m_strVerein = m_pVerein->text();
    m_strNotiz = m_pNotiz->toPlainText();
}

// Returns false when nothing was stored, either because the name is empty or because of a store
// error. The record lists Handy and Verein last, after Notiz, unlike the form.
bool CZuechter::OnSave()
{
    ReadControls();
    if (m_strName.isEmpty()) {
        Messages().Info(this, QStringLiteral("Bitte geben Sie den Namen ein."));
        return false;
    }
    try {
        // Commit is reached only when Save did not throw.
        CTransaction transaction(m_pDoc->m_db);
        CBreederStore(m_pDoc->m_db).Save({m_strName, m_strStrasse, m_strOrt, m_strTelefon, m_strFax, m_strEmail,
                                          m_strHomepage, m_strNotiz, m_strHandy, m_strVerein});
        transaction.Commit();
    } catch (const CDbError& e) {
        Messages().Error(this, QStringLiteral("Die Adresse wurde nicht gespeichert: %1").arg(e.Text()));
        return false;
    }
    // The refill clears the fields; the saved address is not selected again.
    FillAddressList();
    return true;
}

void CZuechter::OnDelete()
{
    if (!m_pList->currentItem())
        return;
    // The name deleted is the one in the Name field, which need not be the current row's name.
    ReadControls();
    const QString name = m_strName;
    int nBred = 0;
    int nAngora = 0;
    int nSold = 0;
    try {
        const CBreederStore breeders(m_pDoc->m_db);
        // The name as typed may be no address at all; deleting it would do nothing.
        if (!breeders.Get(name)) {
            Messages().Info(this, QStringLiteral("Eine Adresse \"%1\" gibt es nicht. Es wurde nichts gelöscht.").arg(name));
            return;
        }
        // All three counts are taken before the user is asked, inside one try, so a store error
        // ends the delete.
        nBred = breeders.AnimalsBred(name);
        nAngora = breeders.AngoraRecords(name);
        nSold = breeders.SoldTo(name).size();
    } catch (const CDbError& e) {
        Messages().Error(this, QStringLiteral("Die Adresse wurde nicht gelöscht: %1").arg(e.Text()));
        return;
    }
    // Any animal bred by this breeder blocks the delete; Angora records and sales only add to the
    // question.
    if (nBred > 0) {
        Messages().Info(this, QStringLiteral("Der Züchter kann nicht gelöscht werden, da er für die Abstammungsdaten "
                                             "von %1 Vidovuzev gebraucht wird.")
                                  .arg(nBred));
        return;
    }
    QString question = QStringLiteral("Möchten Sie die Adresse von \"%1\" wirklich löschen?").arg(name);
    // The Angora records go with the address; the breeder should know before saying yes.
    if (nAngora > 0)
        question += QStringLiteral("\n\nMit der Adresse werden auch %1 Angora-Leistungsnachweise dieses Besitzers "
                                   "gelöscht.")
                        .arg(nAngora);
    if (nSold > 0)
        question += QStringLiteral("\n\n%1 an diesen Züchter verkaufte Tiere behalten seinen Namen als Käufer.")
                        .arg(nSold);
    if (!Messages().YesNo(this, question))
        return;
    try {
        CTransaction transaction(m_pDoc->m_db);
        CBreederStore(m_pDoc->m_db).Delete(name);
        transaction.Commit();
    } catch (const CDbError& e) {
        Messages().Error(this, QStringLiteral("Die Adresse wurde nicht gelöscht: %1").arg(e.Text()));
        return;
    }
    FillAddressList();
}

void CZuechter::OnRename()
{
    // The row double-clicked is the address renamed, whatever was typed since.
    const QString oldName = FocusedName();
    // Empty when no row is current, so the double-click then does nothing.
    if (oldName.isEmpty())
        return;
    CUmbenennen dialog(this);
    dialog.m_bShortName = false;
    dialog.m_strOld = oldName;
    // The dialog starts with the old name as the new one.
    dialog.m_strNew = oldName;
    if (Messages().Exec(dialog) != QDialog::Accepted)
        return;
    try {
        CBreederStore breeders(m_pDoc->m_db);
        // Another breeder of that name would take over this one's animals and records.
        if (breeders.NameTaken(dialog.m_strNew, oldName)) {
            Messages().Error(this, QStringLiteral("Den Züchter \"%1\" gibt es bereits. Bitte wählen Sie einen anderen "
                                                  "Namen.")
                                       .arg(dialog.m_strNew));
            return;
        }
        // The name check runs before the transaction opens, inside the same try.
        CTransaction transaction(m_pDoc->m_db);
        breeders.Rename(oldName, dialog.m_strNew);
        transaction.Commit();
    } catch (const CDbError& e) {
        Messages().Error(this, QStringLiteral("Der Züchter konnte nicht umbenannt werden: %1").arg(e.Text()));
        return;
    }
    // Refilling drops any typed input and leaves no row selected.
    FillAddressList();
}

void CZuechter::PrintSalesList()
{
    // A current row is required, but the list is printed for the name in the Name field.
    if (!m_pList->currentItem())
        return;
    ReadControls();
    QVector<CSoldAnimal> sold;
    try {
        sold = CBreederStore(m_pDoc->m_db).SoldTo(m_strName);
    } catch (const CDbError& e) {
        Messages().Error(this, QStringLiteral("Die verkauften Tiere konnten nicht gelesen werden: %1").arg(e.Text()));
        return;
    }
    // With no sold animals nothing is printed and no message is shown.
    if (sold.isEmpty())
        return;

    CPrintJob job(*m_pDoc, QStringLiteral("tierverkauflistezuchter.lst"));
    // The per-row values are lambdas on the row index into sold, captured by reference; they stay
    // valid because PrintRows runs before this function returns. kennzeichen joins the right and
    // left ear with two spaces, such as "K12  4.5".
    job.Declare({{"zuchter", "Max Mustermann", m_strName}},
                {{"wurfdatum", "21.04.2012", [&](int i) { return FormatDate(sold[i].geburt); }},
                 {"rasse", "Marburger Feh", [&](int i) { return sold[i].rasse; }},
                 {"gesch", "1,0", [&](int i) { return SexText(sold[i].geschlecht); }},
                 {"kennzeichen", "K12  4.5", [&](int i) { return sold[i].rechts + QStringLiteral("  ") + sold[i].links; }}});
    // EndPrint runs only when StartPrint and PrintRows both return true.
    if (job.StartPrint(this, CPrintJob::ListProject, false) && job.PrintRows(sold.size()))
        job.EndPrint(this);
}

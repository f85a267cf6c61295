/*
 * Lets the user pick, create, take over or delete user databases, and changes the shared
 * document's database path and user number to the chosen one. FillList rebuilds the list together
 * with m_paths and m_numbers, so that a row index points into all three. Every change ends in
 * FillList, so the rows match the files again. A failed open puts back the previous path and user
 * and reopens that database.
 */
#include "app/Benutzerverwaltung.h"
#include "kit/VidovuzevDoc.h"
#include "controls/Messages.h"
#include "store/DatabaseFiles.h"
#include "store/UserFiles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

CBenutzerverwaltung::CBenutzerverwaltung(QWidget* parent, CVidovuzevDoc* pDoc) : CDocDialog(pDoc, parent)
{
    setWindowTitle(QStringLiteral("Benutzerverwaltung"));
    auto* pLayout = new QHBoxLayout(this);
    auto* pLeft = new QVBoxLayout;
    pLeft->addWidget(new QLabel(QStringLiteral("Sie können bis zu 4 Benutzer hinzufügen")));
    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("benutzer"));
    pLeft->addWidget(m_list);
    pLayout->addLayout(pLeft, 1);

    auto* pButtons = new QVBoxLayout;
    // Each entry pairs a button label with its slot; the loop below creates the buttons top to
    // bottom in this order.
    const struct {
        const char* text;
        void (CBenutzerverwaltung::*slot)();
    } buttons[] = {
        {"Öffnen", &CBenutzerverwaltung::OnOpen},
        {"neuer Benutzer", &CBenutzerverwaltung::OnNewUser},
        {"Löschen", &CBenutzerverwaltung::OnDelete},
        {"Übernahme", &CBenutzerverwaltung::OnTakeOver},
        {"Abbrechen", &CBenutzerverwaltung::reject},
    };
    for (const auto& button : buttons) {
        auto* pButton = new QPushButton(QString::fromUtf8(button.text));
        // Without auto-default, pressing Enter in the list does not click one of these buttons.
        pButton->setAutoDefault(false);
        pButton->setMinimumWidth(pButton->sizeHint().width() + 16);
        connect(pButton, &QPushButton::clicked, this, button.slot);
        pButtons->addWidget(pButton);
    }
    pButtons->addStretch();
    pLayout->addLayout(pButtons);
    FillList();
}

void CBenutzerverwaltung::FillList()
{
    m_list->clear();
    m_paths.clear();
    m_numbers.clear();
    // The row whose file is the open database becomes current, so Öffnen on an unchanged selection
    // reopens that same user.
    for (const CUserEntry& entry : CUserFiles(m_pDoc->m_strProgDir, m_pDoc->m_strConnect).Entries()) {
        auto* pItem = new QListWidgetItem(entry.Text(), m_list);
        if (!entry.error.isEmpty())
            pItem->setToolTip(entry.error);
        m_paths << entry.path;
        m_numbers << entry.nNumber;
        if (m_pDoc->m_db.IsOpen() && CDatabaseFiles::SameFile(entry.path, m_pDoc->m_strDbPath))
            m_list->setCurrentItem(pItem);
    }
}

void CBenutzerverwaltung::OnOpen()
{
    const int nRow = m_list->currentRow();
    // With no row selected, an already open database is kept as it is; otherwise there is nothing
    // to open.
    if (nRow < 0) {
        if (m_pDoc->m_db.IsOpen())
            accept();
        else
            Messages().Info(this, QStringLiteral("Bitte wählen Sie einen Benutzer aus!"));
        return;
    }
    if (OpenUser(m_paths[nRow], m_numbers[nRow]))
        accept();
}

bool CBenutzerverwaltung::OpenUser(const QString& path, int nNumber)
{
    const QString failed = QStringLiteral("Der Benutzer \"%1\" kann nicht geöffnet werden:\n%2");
    const QString text = m_list->currentItem() ? m_list->currentItem()->text() : QString();
    try {
        // The check runs before the document is touched, so a rejected file leaves the current
        // user open.
        CDatabaseFiles::CheckUserDatabase(path, m_pDoc->m_strConnect);
    } catch (const CDbError& e) {
        Messages().Error(this, failed.arg(text, e.Text()));
        return false;
    }
    // These values are saved so that a failed open can restore them and reopen the previous
    // database.
    const QString previousPath = m_pDoc->m_strDbPath;
    const int nPreviousUser = m_pDoc->m_nUser;
    const bool bWasOpen = m_pDoc->m_db.IsOpen();
    m_pDoc->m_strDbPath = path;
    // The number stays with the user when a user before them is deleted, and with it the
    // names of their pictures.
    m_pDoc->m_nUser = nNumber - 1;
    try {
        m_pDoc->OpenDatabase();
        return true;
    } catch (const CDbError& e) {
        Messages().Error(this, failed.arg(text, e.Text()));
    }
    // Only a database that was open before is reopened; otherwise the document stays closed.
    m_pDoc->m_strDbPath = previousPath;
    m_pDoc->m_nUser = nPreviousUser;
    if (bWasOpen) {
        try {
            m_pDoc->OpenDatabase();
        } catch (const CDbError& e) {
            Messages().Error(this, e.Text());
        }
    }
    // Refilling marks the row of whichever database is now open as current.
    FillList();
    return false;
}

bool CBenutzerverwaltung::UserLimitReached()
{
    // Once the list holds kMaxUsers entries, both creating and taking over a user are refused.
    if (m_paths.size() < CUserFiles::kMaxUsers)
        return false;
    Messages().Info(this, QStringLiteral("Sie können maximal 4 Benutzer anlegen!"));
    return true;
}

void CBenutzerverwaltung::OnNewUser()
{
    if (UserLimitReached())
        return;
    try {
        CUserFiles(m_pDoc->m_strProgDir, m_pDoc->m_strConnect).CreateFromTemplate();
    } catch (const CDbError& e) {
        Messages().Error(this, QStringLiteral("Der Benutzer konnte nicht angelegt werden!\n%1").arg(e.Text()));
        return;
    }
    FillList();
}

void CBenutzerverwaltung::OnTakeOver()
{
    if (UserLimitReached())
        return;
    const QString source = Messages().OpenFileName(this, QStringLiteral("Übernahme"),
                                                   m_pDoc->m_strProgDir + QStringLiteral("daten"),
                                                   QStringLiteral("Datenbank (*.mdb)"));
    // An empty name means the file dialog was cancelled.
    if (source.isEmpty())
        return;
    try {
        CUserFiles(m_pDoc->m_strProgDir, m_pDoc->m_strConnect).TakeOver(source);
    } catch (const CDbError& e) {
        Messages().Error(this, QStringLiteral("Der Benutzer konnte nicht angelegt werden!\n%1").arg(e.Text()));
        return;
    }
    FillList();
}

void CBenutzerverwaltung::OnDelete()
{
    const int nRow = m_list->currentRow();
    if (nRow < 0)
        return;
    // Number 1 is the main user and cannot be deleted.
    if (m_numbers[nRow] == 1) {
        Messages().Info(this, QStringLiteral("Der Hauptbenutzer kann nicht gelöscht werden!"));
        return;
    }
    if (!Messages().YesNo(this, QStringLiteral("Möchten Sie den Benutzer '%1' wirklich löschen?")
                                    .arg(m_list->item(nRow)->text())))
        return;
    // The open database is closed before its files are removed. If removal fails, it is reopened.
    const bool bOpenUser = m_pDoc->m_db.IsOpen() && CDatabaseFiles::SameFile(m_paths[nRow], m_pDoc->m_strDbPath);
    if (bOpenUser)
        m_pDoc->m_db.Close();
    try {
        CUserFiles(m_pDoc->m_strProgDir, m_pDoc->m_strConnect).Remove(m_numbers[nRow]);
    } catch (const CDbError& e) {
        Messages().Error(this, QStringLiteral("Der Benutzer konnte nicht gelöscht werden!\n%1").arg(e.Text()));
        if (bOpenUser) {
            try {
                m_pDoc->OpenDatabase();
            } catch (const CDbError& reopen) {
                Messages().Error(this, reopen.Text());
            }
        }
    }
    // Refilling follows both success and failure, so the list shows the files that actually exist.
    FillList();
}

// The Abbrechen button, Escape and closing the window all end here.
void CBenutzerverwaltung::reject()
{
    // Without an open database the program has nothing to work on.
    if (!m_pDoc->m_db.IsOpen()) {
        Messages().Info(this, QStringLiteral("Bitte wählen Sie einen Benutzer aus!"));
        return;
    }
    CDocDialog::reject();
}

/*
 * Shows and edits one free text stored in the database's settings row. RefreshView loads the
 * stored text into m_strNotiz and the edit, HasUnsavedInput compares the edit against that copy,
 * and DiscardInput puts the copy back into the edit.
 */
#include "app/ProgNotizen.h"
#include "controls/InputSnapshot.h"
#include "kit/VidovuzevDoc.h"
#include "controls/Messages.h"
#include "db/Transaction.h"
#include "store/SettingsStore.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

CProgNotizen::CProgNotizen(CVidovuzevDoc* pDoc, QWidget* parent) : CScreen(pDoc, parent)
{
    m_pNotiz = new QPlainTextEdit;
    m_pNotiz->setObjectName(QStringLiteral("1012"));
    m_pSave = new QPushButton(QStringLiteral("Speichern"));
    m_pSave->setObjectName(QStringLiteral("1024"));
    m_pSave->setMinimumWidth(130);

    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(m_pSave);
    pButtons->addStretch();
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(new QLabel(QStringLiteral("Notizen:")));
    pLayout->addWidget(m_pNotiz, 1);
    pLayout->addLayout(pButtons);

    connect(m_pSave, &QPushButton::clicked, this, &CProgNotizen::OnSave);
}

void CProgNotizen::RefreshView()
{
    CScreen::RefreshView();
    try {
        // A file without its settings row has no notes yet; saving creates the row.
        m_strNotiz = CSettingsStore(m_pDoc->m_db).Get().notiz;
    } catch (const CDbError& e) {
        // On a read error the copy and the edit both become empty, so text left from a file shown
        // earlier does not remain.
        m_strNotiz.clear();
        Messages().Error(this, QStringLiteral("Die Notizen konnten nicht gelesen werden: %1").arg(e.Text()));
    }
    m_pNotiz->setPlainText(m_strNotiz);
    m_pSave->setFocus();
}

bool CProgNotizen::HasUnsavedInput() const
{
    return m_pNotiz->toPlainText() != CInputSnapshot::AsTextArea(m_strNotiz);
}

void CProgNotizen::DiscardInput()
{
    m_pNotiz->setPlainText(m_strNotiz);
}

bool CProgNotizen::OnSave()
{
    const QString text = m_pNotiz->toPlainText();
    try {
        CTransaction transaction(m_pDoc->m_db);
        CSettingsStore(m_pDoc->m_db).SaveNotes(text);
        transaction.Commit();
    } catch (const CDbError& e) {
        Messages().Error(this, QStringLiteral("Die Notizen wurden nicht gespeichert: %1").arg(e.Text()));
        return false;
    }
    // The copy is updated only after the commit succeeded, so a failed save still counts as
    // unsaved input.
    m_strNotiz = text;
    return true;
}

/*
 * Builds a rename dialog with a read-only old name, an editable new name and a short-name field
 * that is shown only when m_bShortName is set. exec() copies the public members into the fields
 * before the dialog appears. The Rename button copies the fields back into the members and closes
 * the dialog only for a new name that is not empty and differs from the old one. Cancel rejects
 * and leaves the members alone.
 */
#include "controls/Umbenennen.h"
#include "controls/TypedLength.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CUmbenennen::CUmbenennen(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Umbenennen"));

    m_pOld = new QLineEdit;
    m_pOld->setObjectName(QStringLiteral("1061"));
    m_pOld->setReadOnly(true);
    m_pNew = new QLineEdit;
    m_pNew->setObjectName(QStringLiteral("1060"));
    m_pShort = new QLineEdit;
    m_pShort->setObjectName(QStringLiteral("1062"));
    // Caps typing at 10 characters, but a longer short name that ShowMembers puts in is still
    // shown whole.
    CTypedLength::Limit(m_pShort, 10);
    m_pShortLabel = new QLabel(QStringLiteral("Kurzbezeichnung:"));
    m_pShortLabel->setObjectName(QStringLiteral("1083"));

    auto* pForm = new QFormLayout;
    pForm->addRow(QStringLiteral("alte Bezeichnung:"), m_pOld);
    pForm->addRow(QStringLiteral("neue Bezeichnung:"), m_pNew);
    pForm->addRow(m_pShortLabel, m_pShort);

    auto* pButtons = new QDialogButtonBox;
    QPushButton* pRename = pButtons->addButton(QStringLiteral("Umbenennen"), QDialogButtonBox::AcceptRole);
    pRename->setObjectName(QStringLiteral("1059"));
    pRename->setDefault(true);
    QPushButton* pCancel = pButtons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    pCancel->setObjectName(QStringLiteral("2"));
    // The button box's accepted signal stays unconnected, so only OnRename decides whether the
    // dialog closes.
    connect(pRename, &QPushButton::clicked, this, &CUmbenennen::OnRename);
    connect(pCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pForm);
    pLayout->addWidget(pButtons);
}

int CUmbenennen::exec()
{
    // Refilling on every exec shows members set after construction.
    ShowMembers();
    return QDialog::exec();
}

void CUmbenennen::ShowMembers()
{
    m_pOld->setText(m_strOld);
    m_pNew->setText(m_strNew);
    m_pShort->setText(m_strShort);
    m_pShortLabel->setVisible(m_bShortName);
    m_pShort->setVisible(m_bShortName);
    // With all text selected, the first key typed replaces the proposed name.
    m_pNew->setFocus();
    m_pNew->selectAll();
}

void CUmbenennen::OnRename()
{
    // The members are overwritten before the check, so after a refused click they hold the typed
    // text even if the dialog is then cancelled.
    m_strNew = m_pNew->text();
    m_strShort = m_pShort->text();
    // An empty or unchanged name keeps the dialog open without a word.
    if (!m_strNew.isEmpty() && m_strNew != m_strOld)
        accept();
}

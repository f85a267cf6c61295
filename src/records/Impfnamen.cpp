/*
 * Edits the five vaccination names that head the vaccination list. The constructor builds five
 * length-limited fields, reads the names from the store into m_strName1 to m_strName5 and shows
 * them. OnSave reads the fields back, writes all five in one transaction and accepts the dialog.
 */
#include "records/Impfnamen.h"
#include "controls/Messages.h"
#include "controls/TypedLength.h"
#include "db/Transaction.h"
#include "kit/FailedRead.h"
#include "kit/VidovuzevDoc.h"
#include "store/VaccinationStore.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CImpfnamen::CImpfnamen(CVidovuzevDoc* pDoc, QWidget* parent) : CDocDialog(pDoc, parent)
{
    setWindowTitle(QStringLiteral("Impfung gegen:"));
    // Object names of the five fields in display order, from 1. to 5.
    static const char* const ids[] = {"1035", "1037", "1036", "1039", "1038"};
    auto* pForm = new QFormLayout;
    for (int i = 0; i < 5; ++i) {
        m_apName[i] = new QLineEdit;
        m_apName[i]->setObjectName(QString::fromLatin1(ids[i]));
        CTypedLength::Limit(m_apName[i], 20);
        m_apName[i]->setMinimumWidth(200);
        pForm->addRow(QStringLiteral("%1.").arg(i + 1), m_apName[i]);
    }
    auto* pSave = new QPushButton(QStringLiteral("Speichern"));
    pSave->setObjectName(QStringLiteral("1024"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pForm);
    pLayout->addWidget(pSave, 0, Qt::AlignRight);
    connect(pSave, &QPushButton::clicked, this, &CImpfnamen::OnSave);

    // When the read fails, the members stay empty and the fields open blank.
    TryRead(this, [&] {
        const QStringList names = CVaccinationStore(m_pDoc->m_db).Names();
        m_strName1 = names[0];
        m_strName2 = names[1];
        m_strName3 = names[2];
        m_strName4 = names[3];
        m_strName5 = names[4];
    });
    ShowMembers();
}

void CImpfnamen::ShowMembers()
{
    const QString* names[] = {&m_strName1, &m_strName2, &m_strName3, &m_strName4, &m_strName5};
    for (int i = 0; i < 5; ++i)
        m_apName[i]->setText(*names[i]);
}

void CImpfnamen::ReadControls()
{
    QString* names[] = {&m_strName1, &m_strName2, &m_strName3, &m_strName4, &m_strName5};
    for (int i = 0; i < 5; ++i)
        *names[i] = m_apName[i]->text();
}

void CImpfnamen::OnSave()
{
    // SetNames is given the members, so they must take the typed names first.
    ReadControls();
    try {
        CTransaction transaction(m_pDoc->m_db);
        // All five names go in one call in display order, empty ones included.
        CVaccinationStore(m_pDoc->m_db).SetNames({m_strName1, m_strName2, m_strName3, m_strName4, m_strName5});
        transaction.Commit();
    } catch (const CDbError& e) {
        Messages().Error(this, QStringLiteral("Die Namen der Impfungen wurden nicht gespeichert: %1").arg(e.Text()));
        return;
    }
    // Reached only after Commit, so an accepted dialog means the names are stored.
    accept();
}

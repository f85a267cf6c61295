#include "controls/Umbenennen.h"
#include "app/VidovuzevDoc.h"
#include "db/Transaction.h"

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
    m_pShort->setMaxLength(10);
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
    connect(pRename, &QPushButton::clicked, this, &CUmbenennen::OnRename);
    connect(pCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pForm);
    pLayout->addWidget(pButtons);
}

int CUmbenennen::exec()
{
    m_pOld->setText(m_strOld);
    m_pNew->setText(m_strNew);
    m_pShort->setText(m_strShort);
    m_pShortLabel->setVisible(m_bShortName);
    m_pShort->setVisible(m_bShortName);
    m_pNew->setFocus();
    m_pNew->selectAll();
    return QDialog::exec();
}

void CUmbenennen::OnRename()
{
    m_strNew = m_pNew->text();
    m_strShort = m_pShort->text();
    // An empty or unchanged name keeps the dialog open without a word.
    if (!m_strNew.isEmpty() && m_strNew != m_strOld)
        accept();
}

namespace {

// Runs the statements in one transaction; the first failure undoes them all.
QString RunAll(CVidovuzevDoc* pDoc, const QVector<QPair<QString, QVariantList>>& statements)
{
    try {
        CTransaction transaction(pDoc->m_db);
        for (const auto& statement : statements) {
            if (!pDoc->ExecuteSql(pDoc->m_db, statement.first, statement.second))
                return pDoc->LastError();
        }
        transaction.Commit();
    } catch (const CDbError& e) {
        return e.Text();
    }
    return {};
}

} // namespace

QString CUmbenennen::RenameBreed(CVidovuzevDoc* pDoc, const QString& oldName, const QString& newName,
                                 const QString& shortName)
{
    // Another breed of that name (names compare without regard to case, so a
    // change of case alone is no clash) would merge two breeds' animals.
    const QString clash = pDoc->QueryScalar(
        pDoc->m_db,
        QString::fromUtf8("SELECT count(*) FROM (SELECT rasse FROM Rassen_Persönlich WHERE rasse=? AND rasse<>? "
                          "UNION ALL SELECT rasse FROM Vidovuzev WHERE rasse=? AND rasse<>?)"),
        {newName, oldName, newName, oldName});
    if (clash != QLatin1String("0")) {
        if (clash == QLatin1String("-1"))
            return QStringLiteral("Die Rasse konnte nicht umbenannt werden: %1").arg(pDoc->LastError());
        return QStringLiteral("Die Rasse \"%1\" gibt es bereits. Bitte wählen Sie einen anderen Namen.").arg(newName);
    }
    const QString error = RunAll(
        pDoc, {{QString::fromUtf8("UPDATE Rassen_Persönlich SET rasse=?, kurz=? WHERE rasse=?"), {newName, shortName, oldName}},
               {QStringLiteral("UPDATE Vidovuzev SET rasse=? WHERE rasse=?"), {newName, oldName}},
               {QStringLiteral("UPDATE Deckliste SET rasse=? WHERE rasse=?"), {newName, oldName}},
               {QStringLiteral("UPDATE Einstellungen SET rasse=? WHERE rasse=?"), {newName, oldName}}});
    if (!error.isEmpty())
        return QStringLiteral("Die Rasse konnte nicht umbenannt werden: %1").arg(error);
    return {};
}

QString CUmbenennen::RenameBreeder(CVidovuzevDoc* pDoc, const QString& oldName, const QString& newName)
{
    const QString clash = pDoc->QueryScalar(
        pDoc->m_db, QStringLiteral("SELECT count(*) FROM Adressen WHERE name=? AND name<>?"), {newName, oldName});
    if (clash != QLatin1String("0")) {
        if (clash == QLatin1String("-1"))
            return QStringLiteral("Der Züchter konnte nicht umbenannt werden: %1").arg(pDoc->LastError());
        return QStringLiteral("Den Züchter \"%1\" gibt es bereits. Bitte wählen Sie einen anderen Namen.").arg(newName);
    }
    const QString error = RunAll(
        pDoc, {{QStringLiteral("UPDATE Adressen SET name=? WHERE name=?"), {newName, oldName}},
               {QString::fromUtf8("UPDATE Vidovuzev SET züchter=? WHERE züchter=?"), {newName, oldName}},
               {QString::fromUtf8("UPDATE Vidovuzev SET verkaufzüchter=? WHERE verkaufzüchter=?"), {newName, oldName}},
               {QStringLiteral("UPDATE Angora SET besitzer=? WHERE besitzer=?"), {newName, oldName}},
               {QString::fromUtf8("UPDATE Einstellungen SET züchter=? WHERE züchter=?"), {newName, oldName}}});
    if (!error.isEmpty())
        return QStringLiteral("Der Züchter konnte nicht umbenannt werden: %1").arg(error);
    return {};
}

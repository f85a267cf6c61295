/*
 * Runs three database tasks on the open document from a column of four buttons: compacting,
 * backing up and restoring, plus "zurück", which closes the dialog. Each task catches CDbError,
 * shows its text in an error box and stops there. A backup asks for a target, gives it ".dat" when
 * it has no suffix, lets CBackup refuse it, and only then asks before replacing an existing file.
 * A restore first checks the chosen file as a user database, then asks with the path that will
 * keep the previous state, and only on success resets the failed reads and sets the flag that
 * Restored() reports to the caller.
 */
#include "app/Datensicherung.h"
#include "kit/FailedRead.h"
#include "kit/VidovuzevDoc.h"
#include "controls/Messages.h"
#include "store/Backup.h"
#include "store/DatabaseFiles.h"

#include <QFileInfo>
#include <QPushButton>
#include <QVBoxLayout>

CDatensicherung::CDatensicherung(QWidget* parent, CVidovuzevDoc* pDoc) : CDocDialog(pDoc, parent)
{
    setWindowTitle(QStringLiteral("Datensicherung"));
    auto* pLayout = new QVBoxLayout(this);
    // Each button's text is paired with its slot, so the loop builds the buttons in this order;
    // "zurück" uses reject and closes the dialog without a result.
    const struct {
        const char* text;
        void (CDatensicherung::*slot)();
    } buttons[] = {
        {"Datenbank komprimieren", &CDatensicherung::OnCompact},
        {"Datenbank Sichern", &CDatensicherung::OnBackup},
        {"Datenbank Rück-Sichern", &CDatensicherung::OnRestore},
        {"zurück", &CDatensicherung::reject},
    };
    for (const auto& button : buttons) {
        auto* pButton = new QPushButton(QString::fromUtf8(button.text));
        // Without this, a focused button would become the dialog's default, and Enter alone could
        // start a database task.
        pButton->setAutoDefault(false);
        pButton->setMinimumWidth(220);
        connect(pButton, &QPushButton::clicked, this, button.slot);
        pLayout->addWidget(pButton);
    }
}

void CDatensicherung::OnCompact()
{
    try {
        m_pDoc->CompactAndReopen();
    } catch (const CDbError& e) {
        Messages().Error(this, QStringLiteral("Die Datenbank wurde nicht komprimiert:\n%1").arg(e.Text()));
        return;
    }
    Messages().Info(this, QStringLiteral("Datenbank wurde erfolgreich komprimiert"));
}

void CDatensicherung::OnBackup()
{
    QString path = Messages().SaveFileName(this, QStringLiteral("Datenbank Sichern"),
                                           CBackup::DefaultName(m_pDoc->m_strDbPath),
                                           QStringLiteral("Datensicherung (*.dat)"), CMessages::EOverwrite::CallerAsks);
    if (path.isEmpty())
        return;
    // "sicherung" becomes "sicherung.dat", while "sicherung.bak" is kept as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".dat");
    CBackup backup(m_pDoc->m_db, m_pDoc->m_strProgDir, m_pDoc->m_strConnect);
    // An empty text means the target is accepted; any other text is shown as the reason and
    // nothing is written.
    const QString refusal = backup.RefusedTarget(path);
    if (!refusal.isEmpty()) {
        Messages().Error(this, refusal);
        return;
    }
    if (QFileInfo::exists(path)
        && !Messages().YesNo(this, QStringLiteral("Die Datei \"%1\" besteht bereits. Soll sie ersetzt werden?").arg(path)))
        return;
    try {
        backup.Write(path);
    } catch (const CDbError& e) {
        Messages().Error(this, QStringLiteral("Die Sicherung wurde nicht geschrieben:\n%1").arg(e.Text()));
    }
}

void CDatensicherung::OnRestore()
{
    const QString source = Messages().OpenFileName(this, QStringLiteral("Datenbank Rück-Sichern"),
                                                   QFileInfo(m_pDoc->m_strDbPath).absolutePath(),
                                                   QStringLiteral("Datensicherung (*.dat);;Alle Dateien (*)"));
    if (source.isEmpty())
        return;
    const QString failed = QStringLiteral("Die Datenbank wurde nicht zurückgesichert:\n%1");
    try {
        // The source is checked before the question, so a file that is not a user database is
        // turned away without asking anything.
        CDatabaseFiles::CheckUserDatabase(source, m_pDoc->m_strConnect);
    } catch (const CDbError& e) {
        Messages().Error(this, failed.arg(e.Text()));
        return;
    }
    const QString question =
        QStringLiteral("Die Daten in \"%1\" werden durch die Sicherung \"%2\" ersetzt. Der bisherige Stand bleibt "
                       "in \"%3\" erhalten.\n\nMöchten Sie die Datenbank jetzt zurücksichern?")
            .arg(m_pDoc->m_strDbPath, source, CBackup::BeforeRestorePath(m_pDoc->m_strDbPath));
    if (!Messages().YesNo(this, question))
        return;
    try {
        CBackup(m_pDoc->m_db, m_pDoc->m_strProgDir, m_pDoc->m_strConnect).Restore(source);
        // Both lines run only when Restore returned without throwing, so a failed restore leaves
        // Restored() false.
        ResetFailedReads();
        m_bRestored = true;
    } catch (const CDbError& e) {
        Messages().Error(this, failed.arg(e.Text()));
    }
}

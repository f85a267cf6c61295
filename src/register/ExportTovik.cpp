/*
 * One screen both writes chosen animals to an exchange file and takes animals in from one. For
 * export, TakeAnimal gathers animals clicked in the overview into the list and m_animalIds, which
 * are kept at the same indexes; Export then fills a copy of the template daten/export.mdb with
 * them and the chosen options. When m_bImportMode is set, the execute button runs Import instead,
 * which copies the animals of the file opened by OpenImportFile into the user's database in one
 * transaction and refills the overview. ReadControls copies the check boxes into the member flags
 * and ShowMembers copies them back, so each action reads the controls first. m_idMap holds the
 * result of the last exchange and is emptied when one fails.
 */
#include "register/ExportTovik.h"
#include "controls/FormWidgets.h"
#include "kit/FailedRead.h"
#include "kit/ProgramSettings.h"
#include "kit/VidovuzevDoc.h"
#include "controls/Messages.h"
#include "db/Database.h"
#include "db/Transaction.h"
#include "kit/AnimalPick.h"
#include "kit/Overview.h"
#include "store/AnimalExchange.h"
#include "store/ExportFileStore.h"
#include "store/SettingsStore.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryFile>
#include <QVBoxLayout>

#include <cstdio>

namespace {

// Caption of the export mode, set by StartExport and shown through ShowMembers.
const char* const kExportCaption = "Vidovuzev Export   (Bitte klicken Sie auf ein Tier in der Kaninchenliste)";

// A check box carrying id as its object name; the text is read as UTF-8, so umlauts survive.
QCheckBox* NewCheck(const char* id, const char* text)
{
    auto* pBox = new QCheckBox(QString::fromUtf8(text));
    pBox->setObjectName(QString::fromLatin1(id));
    return pBox;
}

// True only when both paths lead to the same existing file. canonicalFilePath is empty for a
// missing file, so two missing paths never count as the same.
bool SameFile(const QString& a, const QString& b)
{
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

} // namespace

CExportTovik::CExportTovik(CVidovuzevDoc* pDoc, QWidget* parent)
    : CScreen(pDoc, parent),
      m_strFilter(QStringLiteral("Tovik Export (*.tvk);;Alle (*.*)")),
      m_strDefExt(QStringLiteral("tvk")),
      m_strConnect(QStringLiteral(";PWD=") + CProgramSettings::ExportPassword(pDoc->m_strProgDir))
{
    // ShowMembers at the end of the constructor replaces this text with m_strCaption.
    m_pCaption = new QLabel(QString::fromUtf8("Export   (Bitte klicken Sie auf ein Tier in der Kaninchenliste)"));
    m_pCaption->setObjectName(QStringLiteral("1103"));
    QFont captionFont = m_pCaption->font();
    captionFont.setBold(true);
    m_pCaption->setFont(captionFont);
    m_pCaption->setWordWrap(true);

    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("1087"));
    // One row at a time: OnRemoveMarked removes the row and the id at the same index.
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);

    m_pRemove = NewButton("1059", QStringLiteral("markiertes löschen"));
    m_pAbstammung = NewCheck("1084", "mit Abstammung");
    m_pBewertungen = NewCheck("1085", "mit Bewertungen");
    m_pAngora = NewCheck("1086", "mit Angoradaten");
    m_pExecute = NewButton("1088", QStringLiteral("Export"));

    auto* pSide = new QVBoxLayout;
    pSide->addWidget(m_pRemove);
    pSide->addSpacing(12);
    pSide->addWidget(m_pAbstammung);
    pSide->addWidget(m_pBewertungen);
    pSide->addWidget(m_pAngora);
    pSide->addStretch();
    pSide->addWidget(m_pExecute);

    auto* pBody = new QHBoxLayout;
    pBody->addWidget(m_list, 1);
    pBody->addLayout(pSide);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pCaption);
    pLayout->addLayout(pBody, 1);

    connect(m_pExecute, &QPushButton::clicked, this, &CExportTovik::OnExecute);
    connect(m_pRemove, &QPushButton::clicked, this, &CExportTovik::OnRemoveMarked);
    ShowMembers();
}

void CExportTovik::ShowMembers()
{
    m_pBewertungen->setChecked(m_bMitBewertungen);
    m_pAbstammung->setChecked(m_bMitAbstammung);
    m_pAngora->setChecked(m_bMitAngoradaten);
    m_pCaption->setText(m_strCaption);
}

void CExportTovik::ReadControls()
{
    m_bMitBewertungen = m_pBewertungen->isChecked();
    m_bMitAbstammung = m_pAbstammung->isChecked();
    m_bMitAngoradaten = m_pAngora->isChecked();
}

void CExportTovik::RefreshView()
{
    CScreen::RefreshView();
    // The controls are read first, so the ticks set by the user for pedigree and evaluations
    // survive the refresh.
    ReadControls();
    bool bAngora = false;
    // Without a readable settings row the user counts as no Angora breeder.
    TryRead(this, [&] {
        bAngora = CSettingsStore(m_pDoc->m_db).Get().bAngora;
    });
    m_pAngora->setEnabled(bAngora);
    // The Angora flag follows the settings on each refresh: ticked for an Angora breeder, off and
    // disabled otherwise.
    m_bMitAngoradaten = bAngora;
    ShowMembers();
}

// The list and the ids are emptied together to keep their indexes aligned. The import path goes
// too, so Import does nothing until a file is opened again.
void CExportTovik::ClearList()
{
    m_list->clear();
    m_animalIds.clear();
    m_strImportPath.clear();
}

void CExportTovik::StartExport()
{
    m_bImportMode = false;
    ClearList();
    m_strCaption = QString::fromUtf8(kExportCaption);
    m_pExecute->setText(QStringLiteral("Export"));
    m_pAbstammung->show();
    m_pRemove->show();
    ShowMembers();
}

void CExportTovik::OpenImportFile()
{
    ClearList();
    m_strCaption = QStringLiteral("Vidovuzev Import");
    m_pExecute->setText(QString::fromUtf8("Übernehmen"));
    m_pAbstammung->hide();
    m_pRemove->hide();
    ShowMembers();

    // The screen already shows its import look here. Abbrechen leaves an empty list and no path.
    const QString path = Messages().OpenFileName(this, QStringLiteral("Import"), QString(), m_strFilter);
    if (path.isEmpty())
        return;
    m_strImportPath = path;
    try {
        CDatabase file;
        // The file is opened with the export password. On a failure the message is cut to 255
        // characters and the list stays empty, while the path stays set.
        file.Open(path, m_strConnect);
        m_list->addItems(CExportFileStore(file).AnimalTexts());
    } catch (const CDbError& e) {
        Messages().Error(this, e.Text().left(255));
    }
}

void CExportTovik::TakeAnimal(const CAnimalPick& pick)
{
    ReadControls();
    // Animals whose left ear is not known yet carry no sex and are not exported.
    if (m_bImportMode || pick.sex == ESex::Unbekannt || m_animalIds.contains(pick.id))
        return;
    m_list->addItem(pick.rechts + QStringLiteral("  ") + pick.links);
    m_animalIds.append(pick.id);
}

void CExportTovik::OnExecute()
{
    if (m_bImportMode)
        Import();
    else
        Export();
}

void CExportTovik::OnRemoveMarked()
{
    const int index = m_list->currentRow();
    // A row can be current without being selected; only a selected one is removed.
    if (index < 0 || !m_list->currentItem()->isSelected())
        return;
    delete m_list->takeItem(index);
    m_animalIds.removeAt(index);
}

// Returns the refusal text for a target that must not be written, empty when writing is allowed.
// The checks run in order: a folder, then a missing file (allowed), then the program's own
// database or template. Any other file that opens with the user database's connect string is
// refused as well, for example a backup.
QString CExportTovik::RefusedTarget(const QString& path) const
{
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("\"%1\" ist ein Ordner. Bitte wählen Sie einen Dateinamen.").arg(path);
    const QString refused =
        QStringLiteral("Die Datei \"%1\" ist eine Datenbank des Programms und wird nicht überschrieben. "
                       "Bitte wählen Sie einen anderen Namen.")
            .arg(path);
    if (!info.exists())
        return {};
    if (SameFile(path, m_pDoc->m_strDbPath) || SameFile(path, m_pDoc->m_strProgDir + QStringLiteral("daten/export.mdb")))
        return refused;
    // Every user's database, the template of new users and backups carry the database password.
    try {
        CDatabase probe;
        probe.Open(path, m_pDoc->m_strConnect);
        return refused;
    } catch (const CDbError&) {
        return {};
    }
}

void CExportTovik::WriteExportFile(const QString& path)
{
    const QString templatePath = m_pDoc->m_strProgDir + QStringLiteral("daten/export.mdb");
    QFile source(templatePath);
    if (!source.open(QIODevice::ReadOnly))
        throw CDbError(QStringLiteral("Die Vorlage \"%1\" kann nicht gelesen werden.").arg(templatePath));
    // The file is built beside its place and swapped in at the end, so a failure leaves
    // an existing file as it was and no half-written one behind.
    QTemporaryFile temp(QFileInfo(path).absolutePath() + QStringLiteral("/.exportXXXXXX.tvk"));
    const QByteArray content = source.readAll();
    if (!temp.open() || temp.write(content) != content.size() || !temp.flush())
        throw CDbError(QStringLiteral("Die Datei \"%1\" kann nicht angelegt werden.").arg(path));
    temp.close();
    // The temporary file is created for its owner only; these rights are what the finished export
    // file keeps after the rename.
    temp.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);

    CExchangeOptions options;
    options.bMitAbstammung = m_bMitAbstammung;
    options.bMitBewertungen = m_bMitBewertungen;
    options.bMitAngoradaten = m_bMitAngoradaten;
    {
        CDatabase file;
        file.Open(temp.fileName(), m_strConnect);
        CTransaction transaction(file);
        // The animals are written inside a transaction on the new file. If this throws, the
        // temporary file is still set to auto-remove and is deleted when it goes out of scope.
        m_idMap = CAnimalExchange(m_pDoc->m_db).Export(file, m_animalIds, options);
        transaction.Commit();
    }
    if (std::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        throw CDbError(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(path));
    // Auto-removal is switched off only after the rename succeeded, so a failed rename still
    // deletes the temporary file.
    temp.setAutoRemove(false);
}

// True only when the file was written. An empty list ends at once without asking for a name.
bool CExportTovik::Export()
{
    ReadControls();
    m_idMap.Clear();
    if (m_animalIds.isEmpty())
        return false;
    QString path = Messages().SaveFileName(this, QStringLiteral("Export"),
                                           m_pDoc->m_strProgDir + QStringLiteral("export.") + m_strDefExt, m_strFilter,
                                           CMessages::EOverwrite::CallerAsks);
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + m_strDefExt;
    const QString refusal = RefusedTarget(path);
    if (!refusal.isEmpty()) {
        Messages().Error(this, refusal);
        return false;
    }
    // The dialog was told CallerAsks, so the question about replacing an existing file is asked
    // here, after the refusal checks.
    if (QFileInfo::exists(path)
        && !Messages().YesNo(this, QStringLiteral("Die Datei \"%1\" besteht bereits. Soll sie ersetzt werden?").arg(path)))
        return false;
    try {
        WriteExportFile(path);
    } catch (const CDbError& e) {
        m_idMap.Clear();
        Messages().Error(this, QStringLiteral("Der Export wurde nicht geschrieben: %1").arg(e.Text()));
        return false;
    }
    Messages().Info(this, QStringLiteral("Export erfolgreich!"));
    // After success the list is emptied, while m_idMap keeps the mapping of the export.
    ClearList();
    return true;
}

bool CExportTovik::Import()
{
    ReadControls();
    if (m_strImportPath.isEmpty())
        return false;
    m_idMap.Clear();
    // Only evaluations and Angora data are passed; the pedigree box is hidden in import mode.
    CExchangeOptions options;
    options.bMitBewertungen = m_bMitBewertungen;
    options.bMitAngoradaten = m_bMitAngoradaten;
    try {
        CDatabase file;
        file.Open(m_strImportPath, m_strConnect);
        CTransaction transaction(m_pDoc->m_db);
        // The user's database is committed only after Import returned without a CDbError.
        m_idMap = CAnimalExchange(m_pDoc->m_db)
                      .Import(file, options, [this](const QString& question) { return Messages().YesNo(this, question); });
        transaction.Commit();
    } catch (const CDbError& e) {
        m_idMap.Clear();
        Messages().Error(this, QString::fromUtf8("Der Import wurde nicht übernommen, es wurde nichts geändert: %1")
                                   .arg(e.Text()));
        return false;
    }
    Messages().Info(this, QStringLiteral("Import erfolgreich!"));
    ClearList();
    if (Overview())
        Overview()->Refill();
    return true;
}

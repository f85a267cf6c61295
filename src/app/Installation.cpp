/*
 * Prepares a program directory for use. The three folders are created, the default settings are
 * written, and both database templates are built with the passwords read back from the settings.
 * The main template is then copied to tovik.mdb only when that file does not exist yet. Each
 * template is built under a temporary name and moved into place, and any failure throws CDbError.
 */
#include "app/Installation.h"
#include "kit/ProgramSettings.h"
#include "store/DatabaseFiles.h"
#include "db/Database.h"
#include "db/Schema.h"

#include <QDir>
#include <QFile>

namespace {

// Builds the file beside its place and swaps it in, so a failure leaves the old one.
void WriteTemplate(const QString& path, const QString& password, void (*fill)(CDatabase&))
{
    // The temporary file sits beside the target with ".neu" appended; a copy left from an earlier
    // failed run is removed first.
    const QString temp = path + QStringLiteral(".neu");
    CDatabaseFiles::Remove(temp);
    const QString connect = QStringLiteral(";PWD=") + password;
    CDatabase::Create(temp, connect);
    try {
        {
            CDatabase db;
            db.Open(temp, connect);
            fill(db);
        }
        CDatabaseFiles::Move(temp, path, true);
    } catch (const CDbError&) {
        // The partly built file is removed and the same error is thrown on.
        CDatabaseFiles::Remove(temp);
        throw;
    }
}

} // namespace

void CInstallation::MakeProgramDir(const QString& dir, const QString& databasePassword,
                                   const QString& exportPassword)
{
    QDir root(dir);
    for (const char* folder : {"daten", "listen", "bilder"}) {
        // mkpath also succeeds for a folder that already exists, so a second run passes this loop.
        if (!root.mkpath(QLatin1String(folder)))
            throw CDbError(QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden.")
                               .arg(root.filePath(QLatin1String(folder))));
    }
    CProgramSettings::WriteDefaults(dir, databasePassword, exportPassword);
    // The files carry the passwords the settings hold, which may have been changed.
    const QString dbPassword = CProgramSettings::DatabasePassword(dir);
    const QString xpPassword = CProgramSettings::ExportPassword(dir);

    const QString neu = root.filePath(QStringLiteral("daten/neu.mdb"));
    WriteTemplate(neu, dbPassword, &CSchema::CreateMainTemplate);
    WriteTemplate(root.filePath(QStringLiteral("daten/export.mdb")), xpPassword, &CSchema::CreateExportTemplate);

    // Never overwrite a user's data.
    const QString tovik = root.filePath(QStringLiteral("daten/tovik.mdb"));
    // The copy runs only when tovik.mdb is missing, and it is made from the template just built.
    if (!QFile::exists(tovik) && !QFile::copy(neu, tovik))
        throw CDbError(QStringLiteral("Die Datei \"%1\" kann nicht angelegt werden.").arg(tovik));
}

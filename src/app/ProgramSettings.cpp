/*
 * Reads and writes the database and export passwords in vidovuzev.ini inside the given program
 * folder, opening the file anew on each call.
 */
#include "app/ProgramSettings.h"

#include <QDir>
#include <QSettings>

namespace {
const char* const kDatabaseKey = "Datenbank/Kennwort";
const char* const kExportKey = "Export/Kennwort";
}

QString CProgramSettings::FileName(const QString& progDir)
{
    return QDir(progDir).filePath(QStringLiteral("vidovuzev.ini"));
}

QString CProgramSettings::DatabasePassword(const QString& progDir)
{
    // A missing key yields an empty string.
    return QSettings(FileName(progDir), QSettings::IniFormat).value(QLatin1String(kDatabaseKey)).toString();
}

QString CProgramSettings::ExportPassword(const QString& progDir)
{
    return QSettings(FileName(progDir), QSettings::IniFormat).value(QLatin1String(kExportKey)).toString();
}

void CProgramSettings::WriteDefaults(const QString& progDir, const QString& databasePassword,
                                     const QString& exportPassword)
{
    QSettings settings(FileName(progDir), QSettings::IniFormat);
    // Only missing keys are filled in, so repeated calls keep values already set; an existing
    // empty value also counts as present.
    if (!settings.contains(QLatin1String(kDatabaseKey)))
        settings.setValue(QLatin1String(kDatabaseKey), databasePassword);
    if (!settings.contains(QLatin1String(kExportKey)))
        settings.setValue(QLatin1String(kExportKey), exportPassword);
    settings.sync();
}

/*
 * Reads the installation's passwords from the ini file beside the program and writes them as
 * defaults on install. Reading scans the file's text first, so that a hand-typed value containing
 * ";" or "," comes back whole; every other value goes through QSettings.
 */
#include "kit/ProgramSettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace {
const char* const kDatabaseKey = "Datenbank/Kennwort";
const char* const kExportKey = "Export/Kennwort";

// QSettings cuts an unquoted value at ";" and splits it at ",": a password typed into the
// file by hand is taken whole from its line. Quoted values are QSettings' own and read by it.
QString Password(const QString& fileName, const QString& key)
{
    // A key "Datenbank/Kennwort" gives the section "[Datenbank]" and the name "Kennwort".
    const QString section = QLatin1Char('[') + key.section(QLatin1Char('/'), 0, 0) + QLatin1Char(']');
    const QString name = key.section(QLatin1Char('/'), 1);
    QFile file(fileName);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        bool inSection = false;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            // Every section header switches the match on or off, so a later section with another
            // name ends it.
            if (line.startsWith(QLatin1Char('['))) {
                inSection = line == section;
                continue;
            }
            const int equals = line.indexOf(QLatin1Char('='));
            if (!inSection || equals < 0 || line.left(equals).trimmed() != name)
                continue;
            const QString value = line.mid(equals + 1).trimmed();
            const bool cut = value.contains(QLatin1Char(';')) || value.contains(QLatin1Char(','));
            // E.g. Kennwort=ab;cd in the right section returns "ab;cd" as written; the first
            // matching line ends the scan either way.
            if (cut && !value.startsWith(QLatin1Char('"')))
                return value;
            break;
        }
    }
    // Reached for quoted or plain values, for a missing key and for a file that cannot be opened.
    return QSettings(fileName, QSettings::IniFormat).value(key).toString();
}
}

QString CProgramSettings::FileName(const QString& progDir)
{
    return QDir(progDir).filePath(QStringLiteral("vidovuzev.ini"));
}

QString CProgramSettings::DatabasePassword(const QString& progDir)
{
    return Password(FileName(progDir), QLatin1String(kDatabaseKey));
}

QString CProgramSettings::ExportPassword(const QString& progDir)
{
    return Password(FileName(progDir), QLatin1String(kExportKey));
}

void CProgramSettings::WriteDefaults(const QString& progDir, const QString& databasePassword,
                                     const QString& exportPassword)
{
    // contains() keeps values already in the file; sync() writes the new ones out before the
    // object goes.
    QSettings settings(FileName(progDir), QSettings::IniFormat);
    if (!settings.contains(QLatin1String(kDatabaseKey)))
        settings.setValue(QLatin1String(kDatabaseKey), databasePassword);
    if (!settings.contains(QLatin1String(kExportKey)))
        settings.setValue(QLatin1String(kExportKey), exportPassword);
    settings.sync();
}

#pragma once

#include <QString>

// Makes or updates a program directory: the folders, the settings file, the two
// database templates and, only when absent, the first user's database.
class CInstallation
{
public:
    // Throws CDbError with a German text when a file cannot be written.
    static void MakeProgramDir(const QString& dir, const QString& databasePassword,
                               const QString& exportPassword);
};

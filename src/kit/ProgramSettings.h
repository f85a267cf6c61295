#pragma once

#include <QString>

// The installation's settings in "vidovuzev.ini" in the program directory:
// the passwords of the user databases and of export files. The code holds none.
class CProgramSettings
{
public:
    static QString FileName(const QString& progDir);
    static QString DatabasePassword(const QString& progDir);
    static QString ExportPassword(const QString& progDir);
    // Written by the installation; existing values are kept.
    static void WriteDefaults(const QString& progDir, const QString& databasePassword,
                              const QString& exportPassword);
};

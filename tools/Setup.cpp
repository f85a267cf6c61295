// Makes or updates the program directory given as the only argument.
#include "app/Installation.h"
#include "db/DbError.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    // argc includes the program name, so exactly one argument is required; usage errors exit with
    // 2, apart from setup failures, which exit with 1.
    if (argc != 2) {
        err << "Aufruf: vidovuzev_setup <Programmordner>\n";
        return 2;
    }
    try {
        // Both passwords are compile-time macros, and the path is decoded from the local 8-bit
        // encoding.
        CInstallation::MakeProgramDir(QString::fromLocal8Bit(argv[1]),
                                      QStringLiteral(VIDOVUZEV_DB_PASSWORD),
                                      QStringLiteral(VIDOVUZEV_EXPORT_PASSWORD));
    } catch (const CDbError& e) {
        // Only CDbError is caught here; any other exception leaves main uncaught.
        err << e.Text() << "\n";
        return 1;
    }
    return 0;
}

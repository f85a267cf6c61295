/*
 * Logs every failed read with its error text, but shows the message box only for the first
 * failure, until ResetFailedReads clears the shared flag.
 */
#include "kit/FailedRead.h"
#include "controls/Messages.h"

#include <QDebug>

namespace {

bool g_bTold = false;

} // namespace

void ReportFailedRead(QWidget* parent, const CDbError& error)
{
    qWarning().noquote() << "Lesefehler:" << error.Text();
    if (g_bTold)
        return;
    g_bTold = true;
    Messages().Error(parent, QStringLiteral("Ein Teil der Daten konnte nicht gelesen werden und wird leer angezeigt.\n%1")
                                 .arg(error.Text()));
}

void ResetFailedReads()
{
    g_bTold = false;
}

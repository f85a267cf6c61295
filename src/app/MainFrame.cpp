#include "app/MainFrame.h"
#include "app/VidovuzevDoc.h"

#include <QMenuBar>
#include <QStatusBar>

CMainFrame::CMainFrame(CVidovuzevDoc* pDoc, QWidget* parent) : QMainWindow(parent), m_pDoc(pDoc)
{
    setWindowTitle(QStringLiteral("Vidovuzev"));
    QMenu* help = menuBar()->addMenu(QStringLiteral("&?"));
    help->addAction(QStringLiteral("&Info über Vidovuzev..."), this, &CMainFrame::AboutRequested);
    statusBar()->showMessage(QStringLiteral("Bereit"));
}

void CMainFrame::Login(bool)
{
}

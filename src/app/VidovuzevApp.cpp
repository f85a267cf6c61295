#include "app/VidovuzevApp.h"
#include "app/AboutDlg.h"
#include "app/MainFrame.h"
#include "app/Messages.h"
#include "app/VidovuzevDoc.h"

#include <QDebug>
#include <QScreen>

CVidovuzevApp::CVidovuzevApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setOrganizationName(QStringLiteral("Brantel"));
    setApplicationName(QStringLiteral("Vidovuzev"));
    setApplicationDisplayName(QStringLiteral("Vidovuzev"));
}

CVidovuzevApp::~CVidovuzevApp()
{
    m_pFrame.reset();
    m_pDoc.reset();
}

bool CVidovuzevApp::InitInstance(const QString& progDir)
{
    try {
        m_pDoc = std::make_unique<CVidovuzevDoc>(progDir);
    } catch (const CDbError& e) {
        // The reason goes to the diagnostic output only; the user sees the start failure.
        qWarning().noquote() << e.Text();
        Messages().Error(nullptr, QStringLiteral("Failed to create empty document."));
        return false;
    }
    m_pFrame = std::make_unique<CMainFrame>(m_pDoc.get());
    connect(m_pFrame.get(), &CMainFrame::AboutRequested, this, &CVidovuzevApp::OnAppAbout);
    // Without a window manager "maximised" means nothing: start at the screen's size anyway.
    if (QScreen* pScreen = m_pFrame->screen())
        m_pFrame->setGeometry(pScreen->availableGeometry());
    m_pFrame->showMaximized();
    m_pFrame->Login(true);
    return true;
}

void CVidovuzevApp::OnAppAbout()
{
    CAboutDlg dlg(m_pFrame.get());
    dlg.exec();
}

#include "app/VidovuzevApp.h"
#include "app/AboutDlg.h"
#include "app/MainFrame.h"
#include "controls/Messages.h"
#include "kit/VidovuzevDoc.h"
#include "store/Backup.h"
#include "store/DatabaseFiles.h"
#include "db/SchemaUpgrade.h"

#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTranslator>

namespace {

// The program's icon: a rabbit's head, drawn so no picture file is needed.
QIcon ProgramIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 64.0, size / 64.0);
        p.setPen(QPen(QColor(70, 45, 20), 2));
        p.setBrush(QColor(165, 120, 75));
        p.drawEllipse(QRectF(16, 2, 12, 34));  // ears
        p.drawEllipse(QRectF(36, 2, 12, 34));
        p.drawEllipse(QRectF(12, 26, 40, 34)); // head
        p.setBrush(QColor(240, 190, 190));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(19, 6, 6, 24));
        p.drawEllipse(QRectF(39, 6, 6, 24));
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(22, 38, 5, 6));
        p.drawEllipse(QRectF(37, 38, 5, 6));
        p.setBrush(QColor(200, 90, 110));
        p.drawEllipse(QRectF(29, 47, 6, 4));
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

CVidovuzevApp::CVidovuzevApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setWindowIcon(ProgramIcon());
    setOrganizationName(QStringLiteral("Brantel"));
    setApplicationName(QStringLiteral("Vidovuzev"));
    setApplicationDisplayName(QStringLiteral("Vidovuzev"));

    // Qt's own texts (message-box buttons, the colour and file dialogs, the edit fields'
    // context menu) speak German like the rest of the program. Without the translation
    // files they stay English; the program runs all the same.
    auto* pQtGerman = new QTranslator(this);
    if (pQtGerman->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qt"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(pQtGerman);
}

CVidovuzevApp::~CVidovuzevApp()
{
    m_pFrame.reset();
    m_pDoc.reset();
}

bool CVidovuzevApp::InitInstance(const QString& progDir)
{
    if (!OfferStateBefore(progDir))
        return false;
    try {
        m_pDoc = std::make_unique<CVidovuzevDoc>(progDir);
    } catch (const CUpgradeError& e) {
        // The file opened but cannot be brought up to date: the user must learn why.
        qWarning().noquote() << e.Text();
        Messages().Error(nullptr, e.Text());
        return false;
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

bool CVidovuzevApp::OfferStateBefore(const QString& progDir)
{
    const QString dbPath = CVidovuzevDoc::StartDbPath(progDir);
    CDatabaseFiles::RemoveLeftovers(QFileInfo(dbPath).absolutePath());
    const QString before = CBackup::StateBefore(CVidovuzevDoc::ProgDirOf(progDir), dbPath);
    if (before.isEmpty())
        return true;
    const QString question =
        QStringLiteral("Die Datenbank \"%1\" fehlt. Daneben liegt der frühere Stand \"%2\" vom %3.\n\n"
                       "Soll dieser Stand wieder als Datenbank eingesetzt werden?")
            .arg(dbPath, before, QFileInfo(before).lastModified().toString(QStringLiteral("dd.MM.yyyy, HH:mm")));
    if (!Messages().YesNo(nullptr, question)) {
        Messages().Error(nullptr, QStringLiteral("Ohne die Datenbank \"%1\" kann das Programm nicht starten.").arg(dbPath));
        return false;
    }
    try {
        CBackup::PutBack(before, dbPath, CVidovuzevDoc::ConnectOf(progDir));
    } catch (const CDbError& e) {
        Messages().Error(nullptr, QStringLiteral("Der frühere Stand wurde nicht eingesetzt, das Programm kann nicht "
                                                 "starten:\n%1")
                                      .arg(e.Text()));
        return false;
    }
    return true;
}

void CVidovuzevApp::OnAppAbout()
{
    CAboutDlg dlg(m_pFrame.get());
    dlg.exec();
}

#pragma once

#include <QApplication>
#include <memory>

class CVidovuzevDoc;
class CMainFrame;

// The one application object: creates the document and the main window, and
// owns the About box.
class CVidovuzevApp : public QApplication
{
    Q_OBJECT

public:
    CVidovuzevApp(int& argc, char** argv);
    ~CVidovuzevApp() override;

    // False when the program cannot start (the database cannot be opened).
    bool InitInstance(const QString& progDir = QString());

    CVidovuzevDoc* Document() const { return m_pDoc.get(); }
    CMainFrame* MainFrame() const { return m_pFrame.get(); }

public slots:
    void OnAppAbout();

private:
    // Removes what interrupted runs left in the data folder, and offers the state before a
    // restore or compaction when the database is missing. False when the start must end.
    bool OfferStateBefore(const QString& progDir);

    // The frame goes before the document it points to.
    std::unique_ptr<CVidovuzevDoc> m_pDoc;
    std::unique_ptr<CMainFrame> m_pFrame;
};

#pragma once

#include <QMainWindow>

class CVidovuzevDoc;

// The main window; its title is always "Vidovuzev".
class CMainFrame : public QMainWindow
{
    Q_OBJECT

public:
    explicit CMainFrame(CVidovuzevDoc* pDoc, QWidget* parent = nullptr);

    // Lets the user choose among the users' databases (only when there are several).
    void Login(bool bAtStart);

signals:
    void AboutRequested();

private:
    CVidovuzevDoc* m_pDoc;
};

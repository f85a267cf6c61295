#pragma once

#include "controls/PictureLibrary.h"

#include <QDialog>

class CVidovuzevDoc;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

// "Startbild auswählen": the library's pictures as thumbnails, nine a page, or the own
// picture, or a random one; OK stores the choice in the profile. The library stays
// loaded while the dialog lives.
class CStartbildAuswahl : public QDialog
{
    Q_OBJECT

public:
    CStartbildAuswahl(CVidovuzevDoc* pDoc, int nCount, QWidget* parent = nullptr);

    bool LibraryLoaded() const { return m_lib.IsLoaded(); }

    CVidovuzevDoc* m_pDoc; // not owned
    int m_nCount;
    int m_nPage = 0;
    int m_nChoice = 0; // 0 "Bildauswahl", 1 "Eigenes Bild", 2 "Zufallbild"
    QString m_strPage;

    QListWidget* m_list;
    QRadioButton* m_pBildauswahl;
    QRadioButton* m_pEigenesBild;
    QRadioButton* m_pZufallbild;
    QPushButton* m_pDatei;
    QPushButton* m_pZurueck;
    QPushButton* m_pWeiter;
    QLabel* m_pPage;

private slots:
    void OnChoiceClicked();
    void OnThumbnailSelected();
    void OnDatei();
    void OnOk();

private:
    void FillPage();
    void ShowMembers();
    void ReadControls();

    CPictureLibrary m_lib;
};

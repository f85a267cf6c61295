#pragma once

#include "controls/Picture.h"
#include "kit/Screen.h"

class QMouseEvent;
class QShowEvent;

// Screen 9, shown at start: the program title and the chosen start picture on black.
// A right click opens the picture chooser.
class CStartbild : public CScreen
{
    Q_OBJECT

public:
    explicit CStartbild(CVidovuzevDoc* pDoc, QWidget* parent = nullptr);

    // Takes the document and loads the picture again.
    void RefreshView() override;
    // Asked for while on show: a new load, so "zufall" shows another picture.
    void HandOver() override;
    // Loads the picture the profile names (a random one anew each time) and repaints.
    void LoadPicture();

    // "Zuchtprogramm "Tovik 5.7"" for the document's version.
    QString TitleText() const;
    // The picture fills the height below the title; a picture wider than the view is
    // centred and cut at both sides, a narrower one starts at the left.
    static QRect PictureRect(const QSize& view, const QSize& picture);

    CPicture m_picture;
    bool m_bPictureLoaded = false;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool LoadLibraryPicture(int nNumber);
    void TellLibraryMissing();

    // A missing library is told once, not at every load, until it loads again; at start
    // not before the window is on screen.
    bool m_bLibraryErrorShown = false;
    bool m_bLibraryErrorWaiting = false;
};

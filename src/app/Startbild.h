#pragma once

#include "kit/Screen.h"

// Screen 9, shown at start: the program title on black.
class CStartbild : public CScreen
{
    Q_OBJECT

public:
    explicit CStartbild(CVidovuzevDoc* pDoc, QWidget* parent = nullptr);

    // Takes the document and loads the picture again.
    void RefreshView() override;
    void HandOver() override { LoadPicture(); }
    void LoadPicture();

    // "Zuchtprogramm "Tovik 5.7"" for the document's version.
    QString TitleText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

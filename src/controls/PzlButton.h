#pragma once

#include "controls/PzlBmp.h"

#include <QPushButton>

// A button that shows a picture in its top-left corner, scaled down to fit and never
// enlarged. Without a picture it is a plain button with its caption, so an empty
// place is visibly empty.
class CPzlButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CPzlButton(const QString& text = QString(), QWidget* parent = nullptr);

    // Loads the picture of path; an empty path, or a file that is no picture, leaves
    // the button empty. Repaints the button.
    void SetPicture(const QString& path);
    bool HasPicture() const { return m_bHasPicture; }
    // Where the picture is drawn for the button's present size; empty without a picture.
    QRect PictureRect() const;

    CPzlBmp m_bmp;
    int m_nPicWidth = 0;
    int m_nPicHeight = 0;
    bool m_bHasPicture = false;

protected:
    void paintEvent(QPaintEvent* event) override;
};

#pragma once

#include "controls/Picture.h"

#include <QDialog>

// Shows one picture file as large as the screen allows, never enlarged. A left click
// closes it; a right click offers to delete the file.
class CBildZoom : public QDialog
{
    Q_OBJECT

public:
    explicit CBildZoom(const QString& path, QWidget* parent = nullptr);

    CPicture m_picture;
    QString m_strPath;
    bool m_bDeleted = false; // the file was deleted; read by the opener afterwards
    int m_nZoomWidth = 0;
    int m_nZoomHeight = 0;
    bool m_bLoaded = false;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

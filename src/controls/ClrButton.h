#pragma once

#include <QColor>
#include <QPushButton>

// A push button drawn by itself in settable text and face colours with a
// classic 3-D border; the text moves one pixel down-right while pressed.
class CClrButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CClrButton(QWidget* parent = nullptr);
    explicit CClrButton(const QString& text, QWidget* parent = nullptr);
    ~CClrButton() override;

    void SetColors(const QColor& text, const QColor& face, const QColor& faceDisabled);
    QColor GetTextColor() const { return m_crText; }
    QColor GetFaceColor() const { return m_crFace; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_crText;
    QColor m_crFace;
    QColor m_crFaceDisabled;
    QColor m_cr3DLight;
    QColor m_crHighlight;
    QColor m_crShadow;
    QColor m_crDarkShadow;
};

#pragma once

#include <QColor>
#include <QLabel>

// A text that behaves as a web link: coloured, underlined while the mouse is over
// it, the address as tooltip, opened on a click. A failed opening is reported
// through Messages().
class CHyperLink : public QLabel
{
    Q_OBJECT

public:
    explicit CHyperLink(QWidget* parent = nullptr);
    CHyperLink(const QString& text, const QString& url, QWidget* parent = nullptr);
    ~CHyperLink() override;

    // An empty address takes the text, an empty text the address.
    void SetURL(const QString& url);
    QString GetURL() const { return m_strURL; }
    void SetColours(const QColor& link, const QColor& visited, const QColor& hover);
    void SetVisited(bool bVisited);
    bool GetVisited() const { return m_bVisited; }
    // Keep the control exactly as large as its text (default on).
    void SetAutoSize(bool bAutoSize);

    // Opens the address; true on success (the link then shows as visited).
    bool GotoURL(const QString& url);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void UpdateLook();

    QString m_strURL;
    QColor m_crLinkColour;
    QColor m_crVisitedColour;
    QColor m_crHoverColour;
    bool m_bOverControl = false;
    bool m_bVisited = false;
    bool m_bAdjustToFit = true;
};

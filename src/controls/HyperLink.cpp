/*
 * Turns a plain-text label into a clickable link. The address, the three colours and the visited
 * and hover flags are kept in members, and every change to them ends in UpdateLook, which sets the
 * text colour and the underline. A left release inside the label calls GotoURL, which opens the
 * address through the desktop services and reports a failure through Messages().
 */
#include "controls/HyperLink.h"
#include "controls/Messages.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QUrl>

CHyperLink::CHyperLink(QWidget* parent)
    : CHyperLink(QString(), QString(), parent)
{
}

CHyperLink::CHyperLink(const QString& text, const QString& url, QWidget* parent)
    : QLabel(text, parent)
    , m_crLinkColour(0, 0, 238)
    , m_crVisitedColour(85, 26, 139)
    , m_crHoverColour(255, 0, 0)
{
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    // A fixed size policy in both directions keeps the label at its size hint.
    SetAutoSize(true);
    SetURL(url);
}

CHyperLink::~CHyperLink() = default;

void CHyperLink::SetURL(const QString& url)
{
    // An empty url makes the label's text the address, and an empty text then shows the address;
    // when both are empty, both stay empty.
    m_strURL = url.isEmpty() ? text() : url;
    if (text().isEmpty())
        setText(m_strURL);
    setToolTip(m_strURL);
    UpdateLook();
}

void CHyperLink::SetColours(const QColor& link, const QColor& visited, const QColor& hover)
{
    m_crLinkColour = link;
    m_crVisitedColour = visited;
    m_crHoverColour = hover;
    UpdateLook();
}

void CHyperLink::SetVisited(bool bVisited)
{
    m_bVisited = bVisited;
    UpdateLook();
}

void CHyperLink::SetAutoSize(bool bAutoSize)
{
    m_bAdjustToFit = bAutoSize;
    setSizePolicy(bAutoSize ? QSizePolicy::Fixed : QSizePolicy::Preferred,
                  bAutoSize ? QSizePolicy::Fixed : QSizePolicy::Preferred);
}

bool CHyperLink::GotoURL(const QString& url)
{
    // Clearing the hover state makes the UpdateLook calls below drop the hover colour and
    // underline, whatever the outcome.
    m_bOverControl = false;
    // fromUserInput also accepts a bare host name or a local path and turns it into a full URL.
    const QUrl target = QUrl::fromUserInput(url.trimmed());
    if (!url.trimmed().isEmpty() && target.isValid() && QDesktopServices::openUrl(target)) {
        m_bVisited = true;
        UpdateLook();
        return true;
    }
    UpdateLook();
    QApplication::beep();
    // A blank or unparsable address is reported as not found; a valid address that the desktop
    // could not open is reported as having no associated application.
    const QString reason = url.trimmed().isEmpty() || !target.isValid()
        ? QStringLiteral("The specified file was not found.")
        : QStringLiteral("There is no application associated\nwith the given filename extension.");
    Messages().Error(this, QStringLiteral("Unable to open hyperlink:\n\n") + reason);
    return false;
}

void CHyperLink::enterEvent(QEnterEvent* event)
{
    m_bOverControl = true;
    UpdateLook();
    QLabel::enterEvent(event);
}

void CHyperLink::leaveEvent(QEvent* event)
{
    m_bOverControl = false;
    UpdateLook();
    QLabel::leaveEvent(event);
}

void CHyperLink::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // The release must fall inside the label, so moving off it before releasing cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        GotoURL(m_strURL);
}

void CHyperLink::UpdateLook()
{
    QPalette pal = palette();
    // Hover takes precedence over visited, and visited over the plain link colour.
    const QColor colour = m_bOverControl ? m_crHoverColour
        : m_bVisited                     ? m_crVisitedColour
                                         : m_crLinkColour;
    pal.setColor(QPalette::WindowText, colour);
    setPalette(pal);
    QFont f = font();
    f.setUnderline(m_bOverControl);
    setFont(f);
}

/*
 * Tab widget that keeps its own enabled flag per tab and shows that flag only through text colour.
 * Choosing a disabled tab, or leaving a tab whose leave check refuses, is undone by switching
 * back. m_bSilent marks switches the class makes itself; for those, OnCurrentChanged only records
 * the index. Every other switch queues LoadAnimal, even one that was undone. Colours come from the
 * palette unless a Set...Color call stored one, and hover colouring starts only after
 * SetMouseOverColor.
 */
#include "controls/XTabCtrl.h"

#include <QEvent>
#include <QMouseEvent>
#include <QTabBar>

CXTabCtrl::CXTabCtrl(QWidget* parent)
    : QTabWidget(parent)
{
    // Without tracking, MouseMove reaches the filter only while a button is pressed.
    tabBar()->setMouseTracking(true);
    tabBar()->installEventFilter(this);
    connect(this, &QTabWidget::currentChanged, this, &CXTabCtrl::OnCurrentChanged);
}

CXTabCtrl::~CXTabCtrl() = default;

void CXTabCtrl::SetImageList(const QVector<QIcon>& images)
{
    m_images = images;
}

void CXTabCtrl::AddTab(QWidget* pPage, const QString& text, int nImage)
{
    const QIcon icon = nImage >= 0 && nImage < m_images.size() ? m_images[nImage] : QIcon();
    // Flags match tabs by index. A tab added without AddTab has no flag, so IsTabEnabled treats it
    // as disabled and UpdateColors skips it.
    m_arrEnabled.append(true);
    // Qt makes the first added tab current; silence keeps that out of the leave check and
    // LoadAnimal.
    m_bSilent = true;
    addTab(pPage, icon, text);
    m_bSilent = false;
    UpdateColors();
}

void CXTabCtrl::EnableTab(int nIndex, bool bEnable)
{
    if (nIndex < 0 || nIndex >= m_arrEnabled.size() || m_arrEnabled[nIndex] == bEnable)
        return;
    m_arrEnabled[nIndex] = bEnable;
    UpdateColors();
}

bool CXTabCtrl::IsTabEnabled(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_arrEnabled.size() && m_arrEnabled[nIndex];
}

bool CXTabCtrl::SelectFirstTab()
{
    if (currentIndex() == 0)
        return true;
    if (!IsTabEnabled(0))
        return false;
    // A silent switch skips the leave check and queues no LoadAnimal.
    m_bSilent = true;
    setCurrentIndex(0);
    m_bSilent = false;
    return true;
}

void CXTabCtrl::SetSelectedColor(const QColor& color)
{
    m_crSelected = color;
    m_bSelectedColor = true;
    UpdateColors();
}

void CXTabCtrl::SetUnselectedColor(const QColor& color)
{
    m_crUnselected = color;
    m_bUnselectedColor = true;
    UpdateColors();
}

void CXTabCtrl::SetDisabledColor(const QColor& color)
{
    m_crDisabled = color;
    m_bDisabledColor = true;
    UpdateColors();
}

void CXTabCtrl::SetMouseOverColor(const QColor& color)
{
    m_crMouseOver = color;
    m_bMouseOver = true;
    UpdateColors();
}

bool CXTabCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tabBar() && m_bMouseOver) {
        if (event->type() == QEvent::MouseMove) {
            const int tab = tabBar()->tabAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            // tabAt gives -1 off the tabs, and IsTabEnabled(-1) is false, so disabled tabs never
            // look hovered.
            SetHoverTab(IsTabEnabled(tab) ? tab : -1);
        } else if (event->type() == QEvent::Leave) {
            SetHoverTab(-1);
        }
    }
    return QTabWidget::eventFilter(watched, event);
}

void CXTabCtrl::OnCurrentChanged(int nIndex)
{
    if (m_bSilent || nIndex < 0) {
        // -1 arrives when no tab is left; it is stored as 0.
        m_nPrevSel = qMax(nIndex, 0);
        UpdateColors();
        return;
    }
    // The leave check is asked about the tab being left, and only when the index really changes.
    if (!IsTabEnabled(nIndex) || (nIndex != m_nPrevSel && m_leaveCheck && !m_leaveCheck(m_nPrevSel))) {
        // Back to the previous tab without a further notification.
        m_bSilent = true;
        setCurrentIndex(m_nPrevSel);
        m_bSilent = false;
    } else {
        m_nPrevSel = nIndex;
        UpdateColors();
    }
    // Queued, so it runs after this change and any switch back have finished.
    QMetaObject::invokeMethod(this, &CXTabCtrl::LoadAnimal, Qt::QueuedConnection);
}

void CXTabCtrl::UpdateColors()
{
    const QColor buttonText = palette().color(QPalette::ButtonText);
    const QColor grey = palette().color(QPalette::Disabled, QPalette::WindowText);
    for (int i = 0; i < count() && i < m_arrEnabled.size(); ++i) {
        QColor color;
        // Order of precedence: disabled, then current, then hovered, then the rest; a hovered
        // current tab takes the selected colour.
        if (!m_arrEnabled[i])
            color = m_bDisabledColor ? m_crDisabled : grey;
        else if (i == currentIndex())
            color = m_bSelectedColor ? m_crSelected : buttonText;
        else if (m_bMouseOver && i == m_nHoverTab)
            color = m_crMouseOver;
        else
            color = m_bUnselectedColor ? m_crUnselected : buttonText;
        tabBar()->setTabTextColor(i, color);
    }
}

void CXTabCtrl::SetHoverTab(int nTab)
{
    // Moving within one tab does not recolour.
    if (nTab == m_nHoverTab)
        return;
    m_nHoverTab = nTab;
    UpdateColors();
}

#pragma once

#include <QColor>
#include <QIcon>
#include <QTabWidget>
#include <QVector>

#include <functional>

// A tab control with one page per tab and an enabled flag per tab: a disabled tab
// is drawn grey and cannot be chosen (the previous tab stays). After every attempt
// to change the tab by the user, LoadAnimal is emitted queued, so the owner loads
// the page shown after the change has settled. Programmatic changes
// (SelectFirstTab) emit nothing.
class CXTabCtrl : public QTabWidget
{
    Q_OBJECT

public:
    explicit CXTabCtrl(QWidget* parent = nullptr);
    ~CXTabCtrl() override;

    // Images that AddTab's image index refers to.
    void SetImageList(const QVector<QIcon>& images);
    // Appends a tab showing pPage (the tab control takes it as a child); image -1 = none.
    // The new tab is enabled; only the first tab's page is shown.
    void AddTab(QWidget* pPage, const QString& text, int nImage = -1);
    void EnableTab(int nIndex, bool bEnable);
    bool IsTabEnabled(int nIndex) const;
    // true at once when tab 0 is selected; false when tab 0 is disabled;
    // otherwise selects tab 0 and returns true.
    bool SelectFirstTab();

    // Asked with the tab being left before a change of tab takes effect; false keeps it.
    void SetLeaveCheck(std::function<bool(int nTab)> check) { m_leaveCheck = std::move(check); }

    void SetSelectedColor(const QColor& color);
    void SetUnselectedColor(const QColor& color);
    void SetDisabledColor(const QColor& color);
    // Switches hover highlighting on with this text colour.
    void SetMouseOverColor(const QColor& color);

signals:
    // Queued after every attempt to change the tab, also a refused one.
    void LoadAnimal();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void OnCurrentChanged(int nIndex);

private:
    void UpdateColors();
    void SetHoverTab(int nTab);

    std::function<bool(int nTab)> m_leaveCheck;
    QVector<bool> m_arrEnabled;
    QVector<QIcon> m_images;
    int m_nPrevSel = 0;
    int m_nHoverTab = -1;
    bool m_bSilent = false;      // programmatic change: no LoadAnimal
    QColor m_crSelected;
    QColor m_crDisabled;
    QColor m_crUnselected;
    QColor m_crMouseOver;
    bool m_bMouseOver = false;
    bool m_bUnselectedColor = false;
    bool m_bDisabledColor = false;
    bool m_bSelectedColor = false;
};

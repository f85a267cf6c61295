#pragma once

#include <QDialog>

class CReportDocument;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

// The print preview: one page at a time, with page navigation and zoom.
// Pages are drawn once per zoom into image files in the cache folder.
class CPreviewDialog : public QDialog
{
    Q_OBJECT

public:
    // document and the cache folder must outlive the dialog (not owned).
    CPreviewDialog(const CReportDocument& document, const QString& strCacheDir, QWidget* parent = nullptr);

    int CurrentPage() const { return m_nIndex; }
    void ShowPage(int nIndex);
    // Zoom in percent of the page's real size.
    void SetZoom(int nPercent);

private:
    QString CacheFile(int nIndex) const;

    const CReportDocument& m_document;
    QString m_strCacheDir;
    int m_nIndex = 0;
    int m_nZoom = 100;
    QLabel* m_pPage = nullptr;
    QLabel* m_pPageText = nullptr;
    QScrollArea* m_pScroll = nullptr;
    QComboBox* m_pZoom = nullptr;
    QPushButton* m_pFirst = nullptr;
    QPushButton* m_pPrevious = nullptr;
    QPushButton* m_pNext = nullptr;
    QPushButton* m_pLast = nullptr;
};

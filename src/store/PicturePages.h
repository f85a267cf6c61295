#pragma once

#include <QString>

// The start-picture chooser's pages: nine pictures a page, numbered from 1; the last
// page holds the rest. Pages are counted from 0.
class CPicturePages
{
public:
    static constexpr int kPerPage = 9;

    explicit CPicturePages(int nCount) : m_nCount(nCount) {}

    int PageCount() const;
    // The page that holds picture nNumber.
    int PageOf(int nNumber) const { return (nNumber - 1) / kPerPage; }
    // Position of picture nNumber on its page.
    int PositionOf(int nNumber) const { return (nNumber - 1) % kPerPage; }
    int CountOnPage(int nPage) const;
    int NumberAt(int nPage, int nPosition) const { return nPage * kPerPage + nPosition + 1; }
    bool HasPrevious(int nPage) const { return nPage > 0; }
    bool HasNext(int nPage) const { return nPage + 1 < PageCount(); }
    // "Seite 3/14"
    QString Label(int nPage) const;

private:
    int m_nCount;
};

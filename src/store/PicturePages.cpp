/*
 * Derives the picture chooser's page count, page sizes and label from the total number of
 * pictures.
 */
#include "store/PicturePages.h"

int CPicturePages::PageCount() const
{
    // 19 pictures give (19 + 8) / 9 = 3 pages; a count of 0 or less gives none.
    return m_nCount <= 0 ? 0 : (m_nCount + kPerPage - 1) / kPerPage;
}

int CPicturePages::CountOnPage(int nPage) const
{
    if (nPage < 0 || nPage >= PageCount())
        return 0;
    // A full last page holds nine, not none.
    return nPage + 1 < PageCount() ? kPerPage : m_nCount - nPage * kPerPage;
}

QString CPicturePages::Label(int nPage) const
{
    return QStringLiteral("Seite %1/%2").arg(nPage + 1).arg(PageCount());
}

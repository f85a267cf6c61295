/*
 * Places an aligned text line inside its box and lists a page's texts, skipping lines, boxes and
 * pictures.
 */
#include "report/ReportPage.h"

double CReportPage::Text::Left() const
{
    // Right is checked before centre: in a box from 10 to 60 mm, a text 20 wide starts at 40.
    if (align & Qt::AlignRight)
        return rect.right() - width;
    if (align & Qt::AlignHCenter)
        return rect.center().x() - width / 2;
    return rect.left();
}

CReportPage::CReportPage(const QSizeF& sizeMm, int nNumber)
    : m_sizeMm(sizeMm)
    , m_nNumber(nNumber)
{
}

QStringList CReportPage::Texts() const
{
    QStringList texts;
    for (const Item& item : m_items) {
        if (const auto* pText = std::get_if<Text>(&item))
            texts << pText->text;
    }
    return texts;
}

/*
 * Builds a right-pane screen that shows only its name, centred in a bold label four points larger
 * than the label's default font.
 */
#include "app/PlaceholderView.h"

#include <QLabel>
#include <QVBoxLayout>

CPlaceholderView::CPlaceholderView(CVidovuzevDoc* pDoc, const QString& strName, QWidget* parent)
    : CScreen(pDoc, parent), m_strName(strName)
{
    auto* pLayout = new QVBoxLayout(this);
    auto* pLabel = new QLabel(strName);
    QFont font = pLabel->font();
    font.setPointSize(font.pointSize() + 4);
    font.setBold(true);
    pLabel->setFont(font);
    pLabel->setAlignment(Qt::AlignCenter);
    pLayout->addWidget(pLabel);
}

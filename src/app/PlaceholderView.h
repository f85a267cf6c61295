#pragma once

#include "kit/Screen.h"

#include <QString>

// A right-pane screen that is not built yet: shows only its name.
class CPlaceholderView : public CScreen
{
    Q_OBJECT

public:
    CPlaceholderView(CVidovuzevDoc* pDoc, const QString& strName, QWidget* parent = nullptr);

    QString m_strName;
};

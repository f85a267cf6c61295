#pragma once

#include "records/MarkedAnimalsForm.h"

// Screen 13: the vaccination certificate for the marked animals.
class CImpfZeugnis : public CMarkedAnimalsForm
{
    Q_OBJECT

public:
    explicit CImpfZeugnis(CVidovuzevDoc* pDoc, QWidget* parent = nullptr);
};

#pragma once

#include "records/MarkedAnimalsForm.h"

// Screen 20: the hand-over receipt for the animals that leave the breeder.
class CAbgabebeleg : public CMarkedAnimalsForm
{
    Q_OBJECT

public:
    explicit CAbgabebeleg(CVidovuzevDoc* pDoc, QWidget* parent = nullptr);
};

#pragma once

#include "controls/XDialog.h"

class CVidovuzevDoc;

// A property-sheet page or data dialog: the form base with the document.
class CDocDialog : public CXDialog
{
    Q_OBJECT

public:
    explicit CDocDialog(CVidovuzevDoc* pDoc, QWidget* parent = nullptr);

    CVidovuzevDoc* m_pDoc; // not owned
};

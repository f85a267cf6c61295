/*
 * Constructs the dialog base with the parent and keeps the document pointer, which it does not
 * own.
 */
#include "kit/DocDialog.h"

CDocDialog::CDocDialog(CVidovuzevDoc* pDoc, QWidget* parent) : CXDialog(parent), m_pDoc(pDoc) {}

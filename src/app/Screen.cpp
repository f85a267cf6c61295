/*
 * Builds a screen on CXFormView with the given document and parent.
 */
#include "app/Screen.h"

CScreen::CScreen(CVidovuzevDoc* pDoc, QWidget* parent) : CXFormView(pDoc, parent) {}

/*
 * Passes the parent to the form view base; everything else is left to subclasses.
 */
#include "kit/Overview.h"

COverview::COverview(QWidget* parent) : CXFormView(parent) {}

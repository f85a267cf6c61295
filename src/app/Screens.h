#pragma once

#include "kit/ScreenId.h"

#include <QString>

#include <vector>

class CScreen;
class CVidovuzevDoc;
class QWidget;

// One line of the screen registry.
struct CScreenInfo
{
    using Factory = CScreen* (*)(CVidovuzevDoc* pDoc, const QString& name, QWidget* parent);

    EScreen screen;
    const char* name;   // German name, as its menu command calls it (UTF-8)
    Factory make;
};

// Every screen, in the order the right pane makes them (the start screen first).
const std::vector<CScreenInfo>& Screens();
const CScreenInfo& ScreenInfo(EScreen screen);
QString ScreenName(EScreen screen);

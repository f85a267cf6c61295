#pragma once

#include <QString>

#include <vector>

class CScreen;
class CVidovuzevDoc;
class QWidget;

// The right pane's screens, numbered as their commands call them.
enum class EScreen {
    Eigenschaften = 1,
    Zuechter = 2,
    Einstellungen = 3,
    Notizen = 4,
    Schecken = 5,
    Impfliste = 6,
    Gewichtsliste = 7,
    Deckliste = 8,
    Startbild = 9,
    Jungtiere = 10,
    Anmeldebogen = 11,
    Zuchtmeldung = 12,
    Impfzeugnis = 13,
    Stallkarte = 14,
    ExportImport = 15,
    EinAusgaben = 16,
    Koerschein = 17,
    Vergleich = 18,
    Nachkommen = 19,
    Abgabebeleg = 20,
    Bewertungsliste = 21,
};

// One line of the screen registry.
struct CScreenInfo
{
    using Factory = CScreen* (*)(CVidovuzevDoc* pDoc, const QString& name, QWidget* parent);

    EScreen screen;
    const char* name;   // German name, as its menu command calls it (UTF-8)
    Factory make;
    bool bTakesRows;    // a click in the overview hands the row to the screen
};

// Every screen, in the order the right pane makes them (the start screen first).
const std::vector<CScreenInfo>& Screens();
const CScreenInfo& ScreenInfo(EScreen screen);
QString ScreenName(EScreen screen);

/*
 * Fixes the right pane's screen numbers from 1 to 21 and supplies a qHash overload so that EScreen
 * can key QHash and QSet.
 */
#pragma once

#include <QHashFunctions>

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

// Hashes the underlying int, so two screens hash alike only when their numbers match.
inline size_t qHash(EScreen screen, size_t seed = 0) { return ::qHash(static_cast<int>(screen), seed); }

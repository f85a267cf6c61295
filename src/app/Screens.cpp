/*
 * Keeps the one table of screens the program knows. Each entry ties an EScreen to its German menu
 * name and to a factory that builds that screen for a document. The table is built on first use
 * and lives for the whole run. Lookups by EScreen search it in order and fall back to the start
 * screen, and ScreenName turns the stored UTF-8 name into a QString.
 */
#include "app/Screens.h"
#include "app/Einstellungen.h"
#include "app/ProgNotizen.h"
#include "app/Zuechter.h"
#include "app/Startbild.h"
#include "records/AnmeldeBogen.h"
#include "records/Abgabebeleg.h"
#include "records/Bewertungsliste.h"
#include "records/ImpfZeugnis.h"
#include "records/StallKarte.h"
#include "records/ScheckenTieranmeld.h"
#include "records/Zuchtmeldung.h"
#include "records/Deckliste.h"
#include "records/Einausgaben.h"
#include "records/Gewichtsliste.h"
#include "records/Impfliste.h"
#include "records/Koerschein.h"
#include "register/Eigenschaften.h"
#include "register/ExportTovik.h"
#include "register/Jungtier.h"
#include "register/Nachkommen.h"
#include "register/Verwandschaft.h"

namespace {

// Fits any screen class that can be built from (document, parent) to the Factory signature; the
// name argument is not used.
template <class T>
CScreen* Make(CVidovuzevDoc* pDoc, const QString&, QWidget* parent)
{
    return new T(pDoc, parent);
}

} // namespace

const std::vector<CScreenInfo>& Screens()
{
    // A function-local static, built once on the first call. Startbild must stay first, because
    // the right pane makes the screens in this order and ScreenInfo falls back to front().
    static const std::vector<CScreenInfo> screens = {
        {EScreen::Startbild, "Startbild", &Make<CStartbild>},
        {EScreen::Eigenschaften, "Tier-Eigenschaften", &Make<CEigenschaften>},
        {EScreen::Zuechter, "Züchter-Adressen", &Make<CZuechter>},
        {EScreen::Einstellungen, "Einstellungen", &Make<CEinstellungen>},
        {EScreen::Notizen, "Notizen", &Make<CProgNotizen>},
        {EScreen::Impfliste, "Impfliste", &Make<CImpfliste>},
        {EScreen::Gewichtsliste, "Gewichtsliste", &Make<CGewichtsliste>},
        {EScreen::Deckliste, "Deckliste", &Make<CDeckliste>},
        {EScreen::Jungtiere, "Jungtiere erfassen", &Make<CJungtier>},
        {EScreen::Anmeldebogen, "Anmeldebogen", &Make<CAnmeldeBogen>},
        {EScreen::Zuchtmeldung, "Zuchtmeldung", &Make<CZuchtmeldung>},
        {EScreen::Impfzeugnis, "Impfzeugnis", &Make<CImpfZeugnis>},
        {EScreen::Abgabebeleg, "Abgabebeleg", &Make<CAbgabebeleg>},
        {EScreen::Schecken, "Tieranmeldung für Schecken", &Make<CScheckenTieranmeld>},
        {EScreen::Stallkarte, "Stallkarte", &Make<CStallKarte>},
        {EScreen::Bewertungsliste, "Bewertungsliste", &Make<CBewertungsliste>},
        {EScreen::ExportImport, "Export / Import", &Make<CExportTovik>},
        {EScreen::EinAusgaben, "Einnahmen / Ausgaben", &Make<CEinausgaben>},
        {EScreen::Koerschein, "Körschein", &Make<CKoerschein>},
        {EScreen::Vergleich, "Verwandtschaft: Vergleich", &Make<CVerwandschaft>},
        {EScreen::Nachkommen, "Nachkommen-Suche", &Make<CNachkommen>},
    };
    return screens;
}

const CScreenInfo& ScreenInfo(EScreen screen)
{
    for (const CScreenInfo& info : Screens()) {
        if (info.screen == screen)
            return info;
    }
    // An EScreen missing from the table yields the start screen's entry instead of failing.
    return Screens().front();
}

QString ScreenName(EScreen screen)
{
    return QString::fromUtf8(ScreenInfo(screen).name);
}

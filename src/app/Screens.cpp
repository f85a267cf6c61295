#include "app/Screens.h"
#include "app/Einstellungen.h"
#include "app/ProgNotizen.h"
#include "app/Zuechter.h"
#include "app/PlaceholderView.h"
#include "app/Startbild.h"
#include "records/Bewertungsliste.h"
#include "records/ScheckenTieranmeld.h"
#include "records/Zuchtmeldung.h"
#include "records/Deckliste.h"
#include "records/Einausgaben.h"
#include "records/Koerschein.h"
#include "register/Eigenschaften.h"
#include "register/ExportTovik.h"
#include "register/Jungtier.h"

namespace {

template <class T>
CScreen* Make(CVidovuzevDoc* pDoc, const QString&, QWidget* parent)
{
    return new T(pDoc, parent);
}

CScreen* Placeholder(CVidovuzevDoc* pDoc, const QString& name, QWidget* parent)
{
    return new CPlaceholderView(pDoc, name, parent);
}

} // namespace

const std::vector<CScreenInfo>& Screens()
{
    static const std::vector<CScreenInfo> screens = {
        {EScreen::Startbild, "Startbild", &Make<CStartbild>, false},
        {EScreen::Eigenschaften, "Tier-Eigenschaften", &Make<CEigenschaften>, false},
        {EScreen::Zuechter, "Züchter-Adressen", &Make<CZuechter>, false},
        {EScreen::Einstellungen, "Einstellungen", &Make<CEinstellungen>, false},
        {EScreen::Notizen, "Notizen", &Make<CProgNotizen>, false},
        {EScreen::Impfliste, "Impfliste", &Placeholder, false},
        {EScreen::Gewichtsliste, "Gewichtsliste", &Placeholder, false},
        {EScreen::Deckliste, "Deckliste", &Make<CDeckliste>, false},
        {EScreen::Jungtiere, "Jungtiere erfassen", &Make<CJungtier>, false},
        {EScreen::Anmeldebogen, "Anmeldebogen", &Placeholder, true},
        {EScreen::Zuchtmeldung, "Zuchtmeldung", &Make<CZuchtmeldung>, true},
        {EScreen::Impfzeugnis, "Impfzeugnis", &Placeholder, false},
        {EScreen::Abgabebeleg, "Abgabebeleg", &Placeholder, false},
        {EScreen::Schecken, "Tieranmeldung für Schecken", &Make<CScheckenTieranmeld>, true},
        {EScreen::Stallkarte, "Stallkarte", &Placeholder, true},
        {EScreen::Bewertungsliste, "Bewertungsliste", &Make<CBewertungsliste>, true},
        {EScreen::ExportImport, "Export / Import", &Make<CExportTovik>, true},
        {EScreen::EinAusgaben, "Einnahmen / Ausgaben", &Make<CEinausgaben>, false},
        {EScreen::Koerschein, "Körschein", &Make<CKoerschein>, true},
        {EScreen::Vergleich, "Verwandtschaft: Vergleich", &Placeholder, true},
        {EScreen::Nachkommen, "Nachkommen-Suche", &Placeholder, false},
    };
    return screens;
}

const CScreenInfo& ScreenInfo(EScreen screen)
{
    for (const CScreenInfo& info : Screens()) {
        if (info.screen == screen)
            return info;
    }
    return Screens().front();
}

QString ScreenName(EScreen screen)
{
    return QString::fromUtf8(ScreenInfo(screen).name);
}

/*
 * Holds the fixed list of hutch card formats and builds one card's label variables. Sex, ears,
 * breed and remark come from the card. Colour, birth, litter and the parents' ears and texts come
 * from the stored animal and its parents, and stay empty where that data is missing.
 */
#include "store/HutchCards.h"
#include "store/TattooRules.h"

const std::array<CHutchCardFormat, 5>& HutchCardFormats()
{
    // Only the two "Farbig" formats have bDotted set, so only they print left ears through
    // FormatLeftTattoo.
    static const std::array<CHutchCardFormat, 5> formats{{
        {"Groß (10,5 x 15 / 4 pro Blatt)", "stallkarte-groß.lbl", false},
        {"Mittel (11x6 /quer/ 6 pro Blatt)", "stallkarte-mittel.lbl", false},
        {"Klein (6 x 7 / 9 pro Blatt)", "stallkarte-klein.lbl", false},
        {"Farbig (quer / 6 pro Blatt)", "stallkarte-farbig.lbl", true},
        {"Farbig (hoch / 8 pro Blatt)", "stallkarte-farbighoch.lbl", true},
    }};
    return formats;
}

CLabelVariables HutchCardLabel(const CHutchCard& card, const TIERDATEN* pAnimal, const TIERDATEN* pFather,
                               const TIERDATEN* pMother, bool bDotted)
{
    QString links = card.links;
    QString farbe, geburt, wurf, stammfarbe;
    QString vater, vare, vali, mutter, mure, muli;
    if (pAnimal) {
        farbe = pAnimal->farbe;
        geburt = pAnimal->geburt;
        wurf = pAnimal->wurf;
        stammfarbe = pAnimal->stammfarbe;
        // The card's left ear is dotted only when the animal is stored, because the birth date
        // comes from it; otherwise it prints as entered.
        if (bDotted)
            links = FormatLeftTattoo(geburt, links);
        // Fills a parent's text and ears; a null parent leaves all three empty.
        const auto parent = [bDotted](const TIERDATEN* p, QString& text, QString& re, QString& li) {
            if (!p)
                return;
            re = p->rechts;
            li = bDotted ? FormatLeftTattoo(p->geburt, p->links) : p->links;
            text = p->Text();
        };
        parent(pFather, vater, vare, vali);
        parent(pMother, mutter, mure, muli);
    }
    // One line break, whether the field gave "\n" or "\r\n".
    QString bemerkung = card.bemerkung;
    // "\r\n" is replaced before "\n", so "a\r\nb\nc" becomes "a\rb\rc"; the reverse order would
    // turn each CRLF into two breaks.
    bemerkung.replace(QLatin1String("\r\n"), QLatin1String("\r")).replace(QLatin1Char('\n'), QLatin1Char('\r'));

    return {
        {QStringLiteral("geschlecht"), card.bHaesin ? QString::fromUtf8("Häsin") : QStringLiteral("Rammler")},
        {QStringLiteral("gesch"), card.Gesch()},
        {QStringLiteral("rechts"), card.rechts},
        {QStringLiteral("links"), links},
        {QStringLiteral("vater"), vater},
        {QStringLiteral("mutter"), mutter},
        {QStringLiteral("vare"), vare},
        {QStringLiteral("mure"), mure},
        {QStringLiteral("vali"), vali},
        {QStringLiteral("muli"), muli},
        {QStringLiteral("rasse"), card.rasse},
        {QStringLiteral("farbe"), farbe},
        {QStringLiteral("geburt"), geburt},
        {QStringLiteral("wurf"), wurf},
        {QStringLiteral("bemerkung"), bemerkung},
        {QStringLiteral("stammfarbe"), stammfarbe},
    };
}

/*
 * Gathers the data of the printed litter forms from stored animals, the personal breed list and
 * the settings. The heads read the litter's animal for its birth date and its sire and dam ids;
 * Parent then supplies each parent's ears and colour. The row builders read each young by id and
 * drop those that are gone. ReportHeadOfParents instead splits the combo texts into ears and looks
 * the parents up by ears and breed.
 */
#include "store/LitterFormStore.h"
#include "db/Database.h"
#include "store/AnimalStore.h"
#include "store/SettingsStore.h"
#include "store/TattooRules.h"

namespace {

// Text up to the first line break, without trailing blanks; with no break, indexOf gives -1 and
// left(-1) takes the whole text. "Gut\r\nx" gives "Gut".
QString FirstLine(const QString& text)
{
    QString line = text.left(text.indexOf(QLatin1Char('\n')));
    while (!line.isEmpty() && line.back().isSpace())
        line.chop(1);
    return line;
}

// "rechts  links" as the parent combos show it.
void SplitEntry(const QString& entry, QString& rechts, QString& links)
{
    // Splits at the first two blanks: "12A  3" gives rechts "12A" and links "3". Without them, the
    // whole entry is the right ear and links is empty.
    const int p = entry.indexOf(QStringLiteral("  "));
    rechts = p < 0 ? entry : entry.left(p);
    links = p < 0 ? QString() : entry.mid(p + 2);
}

} // namespace

CLitterFormStore::CLitterFormStore(CDatabase& db) : m_db(db) {}

QStringList CLitterFormStore::ParentTattoos(const QString& rasse, bool bHaesin) const
{
    QStringList entries;
    // Animals of the breed and sex with status 'E' or 'Ü', ordered by rechts and then sortlinks.
    // The ears are joined with two blanks, the form SplitEntry takes apart.
    const CDbRows rows = m_db.Query(QString::fromUtf8("SELECT rechts, links FROM Vidovuzev WHERE rasse=? "
                                                      "AND (status='E' OR status='Ü') AND geschlecht=? "
                                                      "ORDER BY rechts, sortlinks"),
                                    {rasse, bHaesin});
    for (const QVariantList& row : rows.rows)
        entries << row[0].toString() + QStringLiteral("  ") + row[1].toString();
    return entries;
}

QString CLitterFormStore::PersonalAbbreviation(const QString& rasse) const
{
    const CDbRows rows =
        m_db.Query(QString::fromUtf8("SELECT kurz FROM Rassen_Persönlich WHERE rasse=? LIMIT 1"), {rasse});
    // No ORDER BY, so a breed listed twice gives whichever matching row the query returns first.
    return rows.IsEmpty() ? QString() : rows.rows[0][0].toString();
}

std::optional<QString> CLitterFormStore::Wurf(qint64 id) const
{
    const std::optional<CAnimalRecord> animal = CAnimalStore(m_db).Get(id);
    if (!animal)
        return std::nullopt;
    return animal->wurf;
}

bool CLitterFormStore::Parent(qint64 id, QString& rechts, QString& links, QString& farbe) const
{
    // When it returns false, the three outputs keep what they held, so callers pass fields that
    // start empty.
    if (id == -1)
        return false;
    const std::optional<CAnimalRecord> parent = CAnimalStore(m_db).Get(id);
    if (!parent)
        return false;
    rechts = parent->rechts;
    links = parent->links;
    farbe = parent->farbe;
    return true;
}

ZMKOPF CLitterFormStore::ReportHead(const QString& rasse, std::optional<qint64> litterAnimal) const
{
    ZMKOPF head;
    head.rasse = PersonalAbbreviation(rasse);
    // Without a litter animal, or when it is gone, the head carries only the breed abbreviation.
    const std::optional<CAnimalRecord> animal =
        litterAnimal ? CAnimalStore(m_db).Get(*litterAnimal) : std::nullopt;
    if (!animal)
        return head;
    head.wurfdatum = animal->geburt;
    Parent(animal->vaterid, head.ramrechts, head.ramlinks, head.ramfarbe);
    Parent(animal->mutterid, head.hasrechts, head.haslinks, head.hasfarbe);
    return head;
}

ZMKOPF CLitterFormStore::ReportHeadOfParents(const QString& rasse, const QString& vater, const QString& mutter,
                                             const QString& wurfdatum) const
{
    ZMKOPF head;
    head.rasse = PersonalAbbreviation(rasse);
    head.wurfdatum = wurfdatum;
    const CAnimalStore animals(m_db);
    QString rechts;
    QString links;
    SplitEntry(vater, rechts, links);
    // A parent not found by ears and breed leaves its fields empty. rechts and links can be reused
    // for the mother because SplitEntry overwrites both.
    if (const std::optional<qint64> id = animals.FindId(rechts, links, rasse))
        Parent(*id, head.ramrechts, head.ramlinks, head.ramfarbe);
    SplitEntry(mutter, rechts, links);
    if (const std::optional<qint64> id = animals.FindId(rechts, links, rasse))
        Parent(*id, head.hasrechts, head.haslinks, head.hasfarbe);
    return head;
}

QVector<ZMLIST> CLitterFormStore::ReportRows(const QVector<CLitterYoung>& young) const
{
    const CAnimalStore animals(m_db);
    QVector<ZMLIST> rows;
    for (const CLitterYoung& y : young) {
        const std::optional<CAnimalRecord> animal = animals.Get(y.id);
        if (!animal)
            continue;
        ZMLIST row;
        row.gesch = y.gesch;
        row.farbe = animal->farbe;
        row.rechts = y.rechts;
        // The "unbek." placeholder prints as an empty left ear.
        row.links = y.links == kUnbekannt ? QString() : y.links;
        row.bemerk = FirstLine(animal->kurzbemerk);
        rows.append(row);
    }
    return rows;
}

SCHKOPF CLitterFormStore::RegistrationHead(const QString& rasse, const QString& zuchtjahr,
                                           std::optional<qint64> litterAnimal) const
{
    SCHKOPF head;
    head.rasse = rasse;
    head.zuchtjahr = zuchtjahr;
    const CSettingsRecord settings = CSettingsStore(m_db).Get();
    head.züchter = settings.züchter;
    head.verein = settings.rechts;
    const std::optional<CAnimalRecord> animal =
        litterAnimal ? CAnimalStore(m_db).Get(*litterAnimal) : std::nullopt;
    if (!animal)
        return head;
    head.wurfdatum = animal->geburt;
    head.farbe = animal->farbe;
    QString farbe;
    // This form has no parent colours, so both calls write into one throwaway farbe.
    Parent(animal->vaterid, head.ramrechts, head.ramlinks, farbe);
    Parent(animal->mutterid, head.hasrechts, head.haslinks, farbe);
    return head;
}

QVector<SCHZMLIST> CLitterFormStore::RegistrationRows(const QVector<CLitterYoung>& young) const
{
    const CAnimalStore animals(m_db);
    QVector<SCHZMLIST> rows;
    for (const CLitterYoung& y : young) {
        const std::optional<CAnimalRecord> animal = animals.Get(y.id);
        if (!animal)
            continue;
        SCHZMLIST row;
        row.gesch = y.gesch;
        row.rechts = y.rechts;
        row.links = y.links;
        row.bemerk = FirstLine(animal->kurzbemerk);
        // The registration's mark goes into the farbe field; the animal's stored colour is not
        // used here.
        row.farbe = y.mark;
        rows.append(row);
    }
    return rows;
}

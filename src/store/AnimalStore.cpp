/*
 * Reads and writes the animals table Vidovuzev through CDatabase and maps its rows to
 * CAnimalRecord, TIERDATEN and the list, print and offspring structs. Columns and FromRow share
 * one column order, which Get, Insert and Update rely on. Insert draws each new id from the
 * counter table vidovuzev_tiernummer, so it must run inside the caller's write transaction. List
 * conditions come from StatusCondition and BirthYearFilter and are spliced into the SQL text,
 * while the breed, ids and other values are bound.
 */
#include "store/AnimalStore.h"
#include "store/StoreValues.h"
#include "db/Database.h"
#include "db/Schema.h"
#include "store/DateRules.h"

#include <QCollator>
#include <QSet>
#include <QLocale>

#include <algorithm>

namespace {

// An animal without breeder has none (NULL), not a breeder named "".
QVariant BreederOrNull(const QString& name)
{
    // Insert and Update both pass züchter through this, so an empty name is stored as NULL.
    return name.isEmpty() ? QVariant() : QVariant(name);
}


} // namespace

CAnimalStore::CAnimalStore(CDatabase& db) : m_db(db) {}

QString CAnimalStore::Columns()
{
    // Must name exactly the twenty columns FromRow indexes, 0 for id through 19 for
    // verkaufzüchter, and match the twenty placeholders in Insert; a new column means changing all
    // three.
    return QString::fromUtf8("id, status, geschlecht, rechts, links, sortlinks, rasse, farbe, züchter, geburt, "
                             "wurf, kurzbemerk, stallnummer, vaterid, mutterid, notiz, ausblenden, ausblendgrund, "
                             "stammfarbe, verkaufzüchter");
}

CAnimalRecord CAnimalStore::FromRow(const QVariantList& row)
{
    CAnimalRecord r;
    r.id = IdValue(row.value(0));
    // An unknown or missing letter reads as Ahne here, whereas List falls back to Elterntier.
    r.status = StatusFromLetter(TextValue(row.value(1))).value_or(EStatus::Ahne);
    r.bHaesin = row.value(2).toBool();
    r.rechts = TextValue(row.value(3));
    r.links = TextValue(row.value(4));
    r.sortlinks = row.value(5).toLongLong();
    r.rasse = TextValue(row.value(6));
    r.farbe = TextValue(row.value(7));
    r.züchter = TextValue(row.value(8));
    r.geburt = TextValue(row.value(9));
    r.wurf = TextValue(row.value(10));
    r.kurzbemerk = TextValue(row.value(11));
    r.stallnummer = TextValue(row.value(12));
    r.vaterid = IdValue(row.value(13));
    r.mutterid = IdValue(row.value(14));
    r.notiz = TextValue(row.value(15));
    r.bAusblenden = row.value(16).toBool();
    r.ausblendgrund = TextValue(row.value(17));
    // A NULL column gives 0 through toInt, which the record treats as no line colour.
    r.stammfarbe = row.value(18).toInt();
    r.verkaufzüchter = TextValue(row.value(19));
    return r;
}

// ORDER BY id LIMIT 1 makes the lowest id the one returned when ears and breed repeat.
std::optional<qint64> CAnimalStore::FindId(const QString& rechts, const QString& links, const QString& rasse) const
{
    const CDbRows rows = m_db.Query(
        QStringLiteral("SELECT id FROM Vidovuzev WHERE rechts=? AND links=? AND rasse=? ORDER BY id LIMIT 1"),
        {rechts, links, rasse});
    if (rows.IsEmpty())
        return std::nullopt;
    return rows.rows[0][0].toLongLong();
}

std::optional<qint64> CAnimalStore::FindOther(const QString& rechts, const QString& links, const QString& rasse,
                                              qint64 exceptId) const
{
    // exceptId keeps an existing animal from matching its own row; -1, as an unsaved record
    // carries, matches no id that Insert creates.
    const CDbRows rows = m_db.Query(QStringLiteral("SELECT id FROM Vidovuzev WHERE rechts=? AND links=? AND rasse=? "
                                                   "AND id<>? ORDER BY id LIMIT 1"),
                                    {rechts, links, rasse, exceptId});
    if (rows.IsEmpty())
        return std::nullopt;
    return rows.rows[0][0].toLongLong();
}

std::optional<CAnimalRecord> CAnimalStore::Get(qint64 id) const
{
    const CDbRows rows =
        m_db.Query(QStringLiteral("SELECT ") + Columns() + QStringLiteral(" FROM Vidovuzev WHERE id=?"), {id});
    if (rows.IsEmpty())
        return std::nullopt;
    return FromRow(rows.rows[0]);
}

std::optional<TIERDATEN> CAnimalStore::GetAnimal(qint64 id) const
{
    // Reuses the batch query with one id, so single and batch lookups fill TIERDATEN the same way.
    const QHash<qint64, TIERDATEN> found = GetAnimals({id});
    if (!found.contains(id))
        return std::nullopt;
    return found.value(id);
}

QHash<qint64, TIERDATEN> CAnimalStore::GetAnimals(const QVector<qint64>& ids) const
{
    QHash<qint64, TIERDATEN> found;
    // An empty list returns early, since "IN ()" would not be valid SQL.
    if (ids.isEmpty())
        return found;
    // One bound "?" per id, e.g. three ids give "IN (?,?,?)".
    QStringList marks;
    QVariantList params;
    for (qint64 id : ids) {
        marks << QStringLiteral("?");
        params << id;
    }
    const CDbRows rows = m_db.Query(QString::fromUtf8("SELECT id, rechts, links, rasse, farbe, züchter, geburt, wurf, "
                                                      "kurzbemerk, stammfarbe, vaterid, mutterid FROM Vidovuzev "
                                                      "WHERE id IN (%1)")
                                        .arg(marks.join(QLatin1Char(','))),
                                    params);
    for (const QVariantList& row : rows.rows) {
        TIERDATEN animal;
        animal.rechts = TextValue(row[1]);
        animal.links = TextValue(row[2]);
        animal.rasse = TextValue(row[3]);
        animal.farbe = TextValue(row[4]);
        animal.züchter = TextValue(row[5]);
        animal.geburt = TextValue(row[6]);
        animal.wurf = TextValue(row[7]);
        animal.kurzbemerk = TextValue(row[8]);
        animal.stammfarbe = TextValue(row[9]); // empty when none, "0" for black
        animal.vaterid = IdValue(row[10]);
        animal.mutterid = IdValue(row[11]);
        // Keyed by id, so an id passed twice yields one entry, and callers get hash order, not the
        // order of ids.
        found.insert(row[0].toLongLong(), animal);
    }
    return found;
}

std::optional<EStatus> CAnimalStore::Status(qint64 id) const
{
    const CDbRows rows = m_db.Query(QStringLiteral("SELECT status FROM Vidovuzev WHERE id=?"), {id});
    // A missing row and an unknown letter both give an empty optional, so callers cannot tell them
    // apart.
    if (rows.IsEmpty())
        return std::nullopt;
    return StatusFromLetter(TextValue(rows.rows[0][0]));
}

qint64 CAnimalStore::MaxId() const
{
    const CDbRows rows = m_db.Query(QStringLiteral("SELECT max(id) FROM Vidovuzev"));
    // max(id) of an empty table is NULL, which gives 0 here.
    return rows.IsEmpty() || rows.rows[0][0].isNull() ? 0 : rows.rows[0][0].toLongLong();
}

qint64 CAnimalStore::Insert(const CAnimalRecord& record)
{
    // The counter is taken and advanced in the caller's write transaction, so a second program
    // on the same file waits; a file restored from an older version gains it here.
    for (const QString& sql : CSchema::IdCounterSql())
        m_db.Execute(sql);
    // The new id is one above the larger of the counter and the table's highest id, or 1 when the
    // table is empty, so ids never move backwards after deletions or rows added without the
    // counter. Examples: letzte 40 with max(id) 57 gives 58, letzte 60 with max(id) 57 gives 61,
    // and letzte 0 on an empty table gives 2. The WHERE stops at the largest qint64, so no row
    // comes back.
    const CDbRows next = m_db.Query(
        QStringLiteral("UPDATE vidovuzev_tiernummer SET letzte=max(letzte, ifnull((SELECT max(id) FROM Vidovuzev), 1))"
                       " + 1 WHERE max(letzte, ifnull((SELECT max(id) FROM Vidovuzev), 1)) < 9223372036854775807 "
                       "RETURNING letzte"));
    // No returned row means the counter is at its limit, and the throw leaves the animal unsaved.
    if (next.IsEmpty())
        throw CDbError(
            QStringLiteral("Die höchste Tiernummer ist vergeben; es kann kein weiteres Vidovuzev angelegt werden."));
    // The id is not reused from record.id; the drawn id is the one stored and returned.
    const qint64 id = next.rows[0][0].toLongLong();
    // Values follow the Columns() order; züchter passes through BreederOrNull and geburt through
    // DateOrNull.
    m_db.Execute(QStringLiteral("INSERT INTO Vidovuzev (") + Columns()
                     + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {id, StatusLetter(record.status), record.bHaesin, record.rechts, record.links, record.sortlinks,
                  record.rasse, record.farbe, BreederOrNull(record.züchter), DateOrNull(record.geburt), record.wurf,
                  record.kurzbemerk, record.stallnummer, record.vaterid, record.mutterid, record.notiz,
                  record.bAusblenden, record.ausblendgrund, record.stammfarbe, record.verkaufzüchter});
    return id;
}

void CAnimalStore::Update(const CAnimalRecord& record)
{
    // Writes every column but id, bound in the order of the SET list. An id with no row changes
    // nothing and raises no error, unlike SetNotes.
    m_db.Execute(QString::fromUtf8("UPDATE Vidovuzev SET status=?, geschlecht=?, rechts=?, links=?, sortlinks=?, "
                                   "rasse=?, farbe=?, züchter=?, geburt=?, wurf=?, kurzbemerk=?, stallnummer=?, "
                                   "vaterid=?, mutterid=?, notiz=?, ausblenden=?, ausblendgrund=?, stammfarbe=?, "
                                   "verkaufzüchter=? WHERE id=?"),
                 {StatusLetter(record.status), record.bHaesin, record.rechts, record.links, record.sortlinks,
                  record.rasse, record.farbe, BreederOrNull(record.züchter), DateOrNull(record.geburt), record.wurf,
                  record.kurzbemerk, record.stallnummer, record.vaterid, record.mutterid, record.notiz,
                  record.bAusblenden, record.ausblendgrund, record.stammfarbe, record.verkaufzüchter, record.id});
}

void CAnimalStore::SetStatus(qint64 id, EStatus status)
{
    m_db.Execute(QStringLiteral("UPDATE Vidovuzev SET status=? WHERE id=?"), {StatusLetter(status), id});
}

void CAnimalStore::SetRightEar(qint64 id, const QString& rechts)
{
    // Only rechts changes; CAnimalSaver uses this to give a stored animal the repeated-tattoo
    // suffix.
    m_db.Execute(QStringLiteral("UPDATE Vidovuzev SET rechts=? WHERE id=?"), {rechts, id});
}

void CAnimalStore::Delete(qint64 id)
{
    // Children keep their rows; in the next two statements their link to the deleted animal
    // becomes -1, the unknown-parent value, within the same transaction.
    m_db.Execute(QStringLiteral("DELETE FROM Vidovuzev WHERE id=?"), {id});
    m_db.Execute(QStringLiteral("UPDATE Vidovuzev SET vaterid=-1 WHERE vaterid=?"), {id});
    m_db.Execute(QStringLiteral("UPDATE Vidovuzev SET mutterid=-1 WHERE mutterid=?"), {id});
}

std::optional<CAnimalNotes> CAnimalStore::Notes(qint64 id) const
{
    const CDbRows rows =
        m_db.Query(QString::fromUtf8("SELECT notiz, verkaufzüchter FROM Vidovuzev WHERE id=?"), {id});
    if (rows.IsEmpty())
        return std::nullopt;
    return CAnimalNotes{TextValue(rows.rows[0].value(0)), TextValue(rows.rows[0].value(1))};
}

void CAnimalStore::SetNotes(qint64 id, const CAnimalNotes& notes)
{
    m_db.Execute(QString::fromUtf8("UPDATE Vidovuzev SET notiz=?, verkaufzüchter=? WHERE id=?"),
                 {notes.notiz, notes.verkaufzüchter, id});
    // The UPDATE itself does not fail for a missing id, so the count of changed rows is what
    // detects it.
    if (m_db.ChangedRows() == 0)
        throw CDbError(QString::fromUtf8("Das Tier ist nicht mehr gespeichert."));
}

QStringList CAnimalStore::Colours(const QString& rasse) const
{
    QStringList colours;
    // farbe<>'' drops empty colours, and NULL colours fail the comparison too and are left out.
    const CDbRows rows = m_db.Query(
        QStringLiteral("SELECT DISTINCT farbe FROM Vidovuzev WHERE rasse=? AND farbe<>'' ORDER BY farbe"), {rasse});
    for (const QVariantList& row : rows.rows)
        colours << TextValue(row[0]);
    return colours;
}

QStringList CAnimalStore::ParentTexts(const QString& rasse, bool bHaesin) const
{
    QStringList texts;
    // Each text is the right ear, two blanks and the left ear, e.g. "12  3"; SQL concatenation
    // with a NULL ear makes the whole text NULL.
    const CDbRows rows = m_db.Query(QStringLiteral("SELECT rechts || '  ' || links FROM Vidovuzev WHERE rasse=? AND ")
                                        + StatusCondition(EListMode::Elterntiere)
                                        + QStringLiteral(" AND geschlecht=? ORDER BY rechts, sortlinks"),
                                    {rasse, bHaesin});
    for (const QVariantList& row : rows.rows)
        texts << TextValue(row[0]);
    return texts;
}

std::optional<qint64> CAnimalStore::HighestYoungSortKey(const QString& rasse, int breedingYear) const
{
    // BirthYearFilter limits geburt to breedingYear. max over no rows is NULL, which becomes an
    // empty optional below.
    const CDbRows rows = m_db.Query(QStringLiteral("SELECT max(sortlinks) FROM Vidovuzev WHERE rasse=? AND ")
                                        + BirthYearFilter(breedingYear) + QStringLiteral(" AND ")
                                        + StatusCondition(EListMode::Jungtiere),
                                    {rasse});
    if (rows.IsEmpty() || rows.rows[0][0].isNull())
        return std::nullopt;
    return rows.rows[0][0].toLongLong();
}

QStringList CAnimalStore::Breeds(EListMode mode) const
{
    QStringList breeds;
    const CDbRows rows = m_db.Query(QStringLiteral("SELECT rasse FROM Vidovuzev WHERE ") + StatusCondition(mode)
                                    + QStringLiteral(" GROUP BY rasse"));
    for (const QVariantList& row : rows.rows)
        breeds << TextValue(row[0]);
    // GROUP BY has already removed duplicates; the German collation ignoring case puts e.g.
    // "angora" among the A breeds rather than after "Zwerg", as byte order would.
    QCollator collator(QLocale(QLocale::German, QLocale::Germany));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(breeds.begin(), breeds.end(), collator);
    return breeds;
}

QVector<CAnimalListEntry> CAnimalStore::List(EListMode mode, const QString& rasse, int year) const
{
    // Only the young-animal list reads geburt and mutterid and is limited to a year; year is
    // ignored for the other lists.
    const bool bYoung = mode == EListMode::Jungtiere;
    QString sql = QStringLiteral("SELECT id, geschlecht, rechts, links, farbe, kurzbemerk, stammfarbe, status");
    if (bYoung)
        sql += QStringLiteral(", geburt, mutterid");
    // The breed is bound, while the status condition is a literal built from fixed letters.
    sql += QStringLiteral(" FROM Vidovuzev WHERE rasse=? AND ") + StatusCondition(mode);
    // geschlecht is 0 for a buck and 1 for a doe: ascending puts the bucks first.
    if (bYoung)
        sql += QStringLiteral(" AND ") + BirthYearFilter(year)
            + QStringLiteral(" ORDER BY sortlinks, geburt, mutterid, geschlecht");
    else
        sql += QStringLiteral(" ORDER BY geschlecht, rechts, sortlinks");
    const CDbRows rows = m_db.Query(sql, {rasse});
    QVector<CAnimalListEntry> entries;
    entries.reserve(rows.rows.size());
    for (const QVariantList& row : rows.rows) {
        CAnimalListEntry e;
        e.id = row[0].toLongLong();
        e.bHaesin = row[1].toBool();
        e.rechts = TextValue(row[2]);
        e.links = TextValue(row[3]);
        e.farbe = TextValue(row[4]);
        e.kurzbemerk = TextValue(row[5]);
        e.stammfarbe = row[6].toInt();
        // An unknown letter falls back to Elterntier here.
        e.status = StatusFromLetter(TextValue(row[7])).value_or(EStatus::Elterntier);
        // Columns 8 and 9 exist only in the young-animal query; the other lists keep geburt empty
        // and mutterid -1.
        if (bYoung) {
            e.geburt = TextValue(row[8]);
            e.mutterid = IdValue(row[9]);
        }
        entries.append(e);
    }
    return entries;
}

int CAnimalStore::Count(EListMode mode, const QString& rasse, int year, bool bHaesin) const
{
    // Uses the same status and year filters as List, for one sex. count(*) always returns one row,
    // so rows[0] is present.
    QString sql = QStringLiteral("SELECT count(*) FROM Vidovuzev WHERE geschlecht=? AND rasse=? AND ")
        + StatusCondition(mode);
    if (mode == EListMode::Jungtiere)
        sql += QStringLiteral(" AND ") + BirthYearFilter(year);
    return m_db.Query(sql, {bHaesin, rasse}).rows[0][0].toInt();
}

QVector<CBreedingDate> CAnimalStore::BreedingDates() const
{
    // The distinct dates come from the engine; their years are taken by the caller, since
    // year() on every row of a large table costs more than the rest of a refill.
    const CDbRows rows = m_db.Query(QStringLiteral("SELECT 0, geburt FROM Vidovuzev WHERE ")
                                    + StatusCondition(EListMode::Jungtiere)
                                    + QStringLiteral(" UNION SELECT 1, datum FROM Deckliste"));
    QVector<CBreedingDate> dates;
    dates.reserve(rows.rows.size());
    for (const QVariantList& row : rows.rows)
        dates.append({row[0].toInt() == 0, row[1].typeId() == QMetaType::QDate
                                               ? row[1].toDate()
                                               : QDate::fromString(row[1].toString().left(10), Qt::ISODate)});
    return dates;
}

QHash<qint64, CAnimalPrintDetails> CAnimalStore::PrintDetails(const QVector<qint64>& ids) const
{
    // The two self-joins fetch both parents' ears in one query. LEFT JOIN keeps an animal whose
    // parent id is -1 or deleted, with NULL parent columns.
    const CDbRows rows =
        m_db.Query(QStringLiteral("SELECT v.id, v.geburt, v.notiz, f.id, f.rechts, f.links, m.id, m.rechts, m.links "
                                  "FROM Vidovuzev v "
                                  "LEFT JOIN Vidovuzev f ON f.id = v.vaterid "
                                  "LEFT JOIN Vidovuzev m ON m.id = v.mutterid "
                                  "WHERE v.id IN (SELECT value FROM json_each(?))"),
                   {IdArray(ids)});
    // A parent whose row is missing prints empty.
    auto tattoo = [](const QVariant& id, const QVariant& rechts, const QVariant& links) {
        // Testing the joined id rather than the ears tells a missing parent from one whose ears
        // are empty.
        return id.isNull() ? QString() : TextValue(rechts) + QStringLiteral("  ") + TextValue(links);
    };
    QHash<qint64, CAnimalPrintDetails> details;
    details.reserve(rows.rows.size());
    for (const QVariantList& row : rows.rows) {
        // operator[] creates an entry for each returned id; ids without a row get no entry.
        CAnimalPrintDetails& d = details[row[0].toLongLong()];
        d.geburt = TextValue(row[1]);
        d.notiz = TextValue(row[2]);
        // A lone "\r" is left as it is; only the pair is folded.
        d.notiz.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        d.vater = tattoo(row[3], row[4], row[5]);
        d.mutter = tattoo(row[6], row[7], row[8]);
    }
    return details;
}

QVector<COffspringEntry> CAnimalStore::Offspring(std::optional<qint64> vaterId, std::optional<qint64> mutterId) const
{
    // Each given parent adds one bound condition; with both, the conditions are joined by AND, so
    // only the pair's young are selected.
    QStringList conditions;
    QVariantList params;
    if (vaterId) {
        conditions << QStringLiteral("v.vaterid=?");
        params << *vaterId;
    }
    if (mutterId) {
        conditions << QStringLiteral("v.mutterid=?");
        params << *mutterId;
    }
    QVector<COffspringEntry> entries;
    // Without a parent the WHERE would have no condition, so nothing is returned instead.
    if (conditions.isEmpty())
        return entries;
    const CDbRows rows =
        m_db.Query(QStringLiteral("SELECT v.geschlecht, v.rechts, v.links, v.geburt, v.farbe, "
                                  "f.rechts, f.links, m.rechts, m.links "
                                  "FROM Vidovuzev v "
                                  "LEFT JOIN Vidovuzev f ON f.id = v.vaterid "
                                  "LEFT JOIN Vidovuzev m ON m.id = v.mutterid WHERE ")
                       + conditions.join(QStringLiteral(" AND "))
                       + QStringLiteral(" ORDER BY v.geburt, v.rechts, v.sortlinks"),
                   params);
    entries.reserve(rows.rows.size());
    for (const QVariantList& row : rows.rows) {
        COffspringEntry e;
        // Any nonzero geschlecht counts as a doe.
        e.bHaesin = row[0].toInt() != 0;
        e.rechts = TextValue(row[1]);
        e.links = TextValue(row[2]);
        e.geburt = TextValue(row[3]);
        e.farbe = TextValue(row[4]);
        e.vaterRechts = TextValue(row[5]);
        e.vaterLinks = TextValue(row[6]);
        e.mutterRechts = TextValue(row[7]);
        e.mutterLinks = TextValue(row[8]);
        entries << e;
    }
    return entries;
}

QHash<qint64, QPair<QString, QString>> CAnimalStore::Buyers(const QVector<qint64>& ids) const
{
    // The address text is NULL when no address has the buyer's name or when street or town is
    // NULL. Several addresses with that name give several rows, and QHash::insert keeps the last
    // one read.
    const CDbRows rows = m_db.Query(QString::fromUtf8("SELECT v.id, v.verkaufzüchter, a.straße || ', ' || a.ort "
                                                      "FROM Vidovuzev v LEFT JOIN Adressen a ON a.name = v.verkaufzüchter "
                                                      "WHERE v.id IN (SELECT value FROM json_each(?))"),
                                    {IdArray(ids)});
    QHash<qint64, QPair<QString, QString>> buyers;
    for (const QVariantList& row : rows.rows)
        buyers.insert(row[0].toLongLong(), {TextValue(row[1]), TextValue(row[2])});
    return buyers;
}

QVector<qint64> CAnimalStore::NotHidden(const QVector<qint64>& ids) const
{
    // coalesce treats a NULL ausblenden as not hidden.
    const CDbRows rows = m_db.Query(QStringLiteral("SELECT id FROM Vidovuzev WHERE id IN (SELECT value FROM json_each(?)) "
                                                   "AND coalesce(ausblenden, 0) = 0"),
                                    {IdArray(ids)});
    // Rows arrive in engine order; the set lets the loop below restore the order of ids, so an id
    // given twice appears twice.
    QSet<qint64> shown;
    shown.reserve(rows.rows.size());
    for (const QVariantList& row : rows.rows)
        shown.insert(row[0].toLongLong());
    QVector<qint64> result;
    result.reserve(shown.size());
    for (qint64 id : ids)
        if (shown.contains(id))
            result.append(id);
    return result;
}

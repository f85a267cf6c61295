/*
 * Reads and writes the mating list Deckliste, identifying a mating by buck, doe and date. List
 * joins each mating to both animals to show their ears, and can narrow the list by year and by one
 * doe or buck. Add turns a repeated mating into a new remark on the existing row instead of a
 * second row, and Delete removes by the same three values.
 */
#include "store/MatingStore.h"
#include "store/StoreValues.h"
#include "db/Database.h"
#include "store/DateRules.h"

namespace {

// The animal's text; an animal that no longer exists has none.
QString AnimalText(const QVariant& id, const QVariant& rechts, const QVariant& links)
{
    // The joined id is null when the LEFT JOIN found no animal, so the text stays empty instead of
    // showing two blanks.
    if (id.isNull())
        return {};
    return TextValue(rechts) + QStringLiteral("  ") + TextValue(links);
}

} // namespace

CMatingStore::CMatingStore(CDatabase& db) : m_db(db) {}

QVector<CMating> CMatingStore::List(const QString& rasse, EMatingFilter filter, int year,
                                    std::optional<qint64> animalId) const
{
    QString sql = QStringLiteral("SELECT d.datum, d.ramid, d.hasid, d.bemerkung, "
                                 "r.id, r.rechts, r.links, h.id, h.rechts, h.links "
                                 "FROM Deckliste d "
                                 "LEFT JOIN Vidovuzev r ON r.id = d.ramid "
                                 "LEFT JOIN Vidovuzev h ON h.id = d.hasid "
                                 "WHERE d.rasse=?");
    QVariantList params{rasse};
    // The year condition is appended as a text from MatingYearFilter; it adds no bound parameter
    // here.
    if (filter != EMatingFilter::Alle)
        sql += QStringLiteral(" AND ") + MatingYearFilter(year);
    if (filter == EMatingFilter::Haesin || filter == EMatingFilter::Rammler) {
        // Filtering by doe or buck with no animal chosen gives an empty list without running a
        // query.
        if (!animalId)
            return {};
        sql += filter == EMatingFilter::Haesin ? QStringLiteral(" AND d.hasid=?") : QStringLiteral(" AND d.ramid=?");
        params << *animalId;
    }
    // Matings of one day keep the order they were added in.
    sql += QStringLiteral(" ORDER BY d.datum, d.rowid");

    const CDbRows rows = m_db.Query(sql, params);
    QVector<CMating> matings;
    matings.reserve(rows.rows.size());
    for (const QVariantList& row : rows.rows) {
        CMating m;
        m.datum = row[0].toDate();
        // A null parent id becomes -1, the no-animal value.
        m.ramid = row[1].isNull() ? -1 : row[1].toLongLong();
        m.hasid = row[2].isNull() ? -1 : row[2].toLongLong();
        m.bemerkung = TextValue(row[3]);
        m.rammler = AnimalText(row[4], row[5], row[6]);
        m.haesin = AnimalText(row[7], row[8], row[9]);
        matings.append(m);
    }
    return matings;
}

int CMatingStore::Count(qint64 ramid, qint64 hasid, const QDate& datum) const
{
    // count(*) always yields one row, so rows[0] exists.
    return m_db.Query(QStringLiteral("SELECT count(*) FROM Deckliste WHERE ramid=? AND hasid=? AND datum=?"),
                      {ramid, hasid, datum})
        .rows[0][0]
        .toInt();
}

bool CMatingStore::Add(qint64 ramid, qint64 hasid, const QDate& datum, const QString& rasse,
                       const QString& bemerkung)
{
    // An existing mating of the same pair and day keeps its row and breed; only its remark is
    // replaced, and false tells the caller nothing was added.
    if (Count(ramid, hasid, datum) > 0) {
        m_db.Execute(QStringLiteral("UPDATE Deckliste SET bemerkung=? WHERE ramid=? AND hasid=? AND datum=?"),
                     {bemerkung, ramid, hasid, datum});
        return false;
    }
    m_db.Execute(QStringLiteral("INSERT INTO Deckliste (ramid, hasid, datum, rasse, bemerkung) VALUES (?, ?, ?, ?, ?)"),
                 {ramid, hasid, datum, rasse, bemerkung});
    return true;
}

int CMatingStore::Delete(qint64 ramid, qint64 hasid, const QDate& datum)
{
    m_db.Execute(QStringLiteral("DELETE FROM Deckliste WHERE ramid=? AND hasid=? AND datum=?"), {ramid, hasid, datum});
    // 0 when no such mating existed.
    return m_db.ChangedRows();
}

QString LitterDateOfMating(const QString& datum)
{
    // Text that is not a dd.MM.yyyy date gives an empty result. Otherwise the litter date is 31
    // days later: a mating on the 1st of a 31-day month gives the 1st of the next month.
    const QDate date = QDate::fromString(datum, QStringLiteral("dd.MM.yyyy"));
    // Calendar days: a change of the clocks in between never moves the litter a day.
    return date.isValid() ? FormatDate(date.addDays(31)) : QString();
}

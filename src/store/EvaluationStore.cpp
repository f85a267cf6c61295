/*
 * Reads and writes the Bewertungen table through CDatabase, mapping each row to a
 * CEvaluationRecord. kColumns fixes one column order that FromRow, Values, the INSERT and the
 * UPDATE all follow. Adding or moving a column means changing all four, plus kColumnCount. Insert
 * and InsertRows choose nr themselves as one above the current highest, so record.nr and any nr in
 * an imported row are overwritten. Date text is bound through DateOrNull; only HasOn binds a QDate
 * as it is.
 */
#include "store/EvaluationStore.h"
#include "store/StoreValues.h"
#include "db/Database.h"
#include "db/Schema.h"
#include "store/AnimalRows.h"
#include "store/DateRules.h"

#include <QDate>
#include <QHash>

#include <algorithm>

namespace {

const char* const kColumns = "nr, id, datum, art, bemerkung, preis, pkt1, pkt2, pkt3, pkt4, pkt5, pkt6, pkt7, "
                             "text1, text2, text3, text4, text5, text6, text7, gesamtpkt, prädikat";
// Must equal the number of names in kColumns, because Insert makes one placeholder per count.
constexpr int kColumnCount = 22;

// The columns of kColumns from row, starting at column first.
CEvaluationRecord FromRow(const QVariantList& row, int first = 0)
{
    CEvaluationRecord r;
    // Columns are read in sequence, so this field order must match kColumns exactly. The first
    // parameter lets the joined query in ForAnimals skip its four animal columns.
    int c = first;
    r.nr = row.value(c++).toLongLong();
    r.id = row.value(c++).toLongLong();
    r.datum = TextValue(row.value(c++));
    r.art = TextValue(row.value(c++));
    r.bemerkung = TextValue(row.value(c++));
    r.preis = TextValue(row.value(c++));
    for (QString& pkt : r.pkt)
        pkt = TextValue(row.value(c++));
    for (QString& text : r.text)
        text = TextValue(row.value(c++));
    r.gesamtpkt = TextValue(row.value(c++));
    r.prädikat = TextValue(row.value(c++));
    return r;
}

// The values of every column after nr and id, in the order of kColumns.
QVariantList Values(const CEvaluationRecord& r)
{
    // Twenty values, without nr and id: Insert puts those two in front, and Update appends nr for
    // its WHERE.
    QVariantList values{DateOrNull(r.datum), r.art, r.bemerkung, r.preis};
    for (const QString& pkt : r.pkt)
        values << pkt;
    for (const QString& text : r.text)
        values << text;
    values << r.gesamtpkt << r.prädikat;
    return values;
}

} // namespace

CEvaluationStore::CEvaluationStore(CDatabase& db) : m_db(db) {}

QVector<CEvaluationRecord> CEvaluationStore::ForAnimal(qint64 id) const
{
    const CDbRows rows = m_db.Query(
        QString::fromUtf8("SELECT %1 FROM Bewertungen WHERE id=? ORDER BY datum, nr").arg(QString::fromUtf8(kColumns)),
        {id});
    QVector<CEvaluationRecord> result;
    result.reserve(rows.rows.size());
    for (const QVariantList& row : rows.rows)
        result << FromRow(row);
    return result;
}

std::optional<CEvaluationRecord> CEvaluationStore::Get(qint64 nr) const
{
    const CDbRows rows = m_db.Query(
        QString::fromUtf8("SELECT %1 FROM Bewertungen WHERE nr=?").arg(QString::fromUtf8(kColumns)), {nr});
    if (rows.IsEmpty())
        return std::nullopt;
    return FromRow(rows.rows[0]);
}

std::optional<qint64> CEvaluationStore::FindNr(qint64 id, const QString& datum) const
{
    const CDbRows rows = m_db.Query(QStringLiteral("SELECT nr FROM Bewertungen WHERE id=? AND datum=? ORDER BY nr LIMIT 1"),
                                    {id, DateOrNull(datum)});
    if (rows.IsEmpty())
        return std::nullopt;
    return rows.rows[0][0].toLongLong();
}

QVector<CEvaluationOfAnimal> CEvaluationStore::ForAnimals(const QVector<qint64>& ids) const
{
    QVector<CEvaluationOfAnimal> result;
    if (ids.isEmpty())
        return result;
    // By date only, so the evaluations of different animals interleave; IN counts an id once.
    const CDbRows rows = m_db.Query(
        QString::fromUtf8("SELECT v.geschlecht, v.rechts, v.links, v.rasse, %1 "
                          "FROM Vidovuzev v JOIN Bewertungen b ON v.id = b.id "
                          "WHERE b.id IN (SELECT value FROM json_each(?)) ORDER BY b.datum, b.nr")
            .arg(QStringLiteral("b.") + QString::fromUtf8(kColumns).replace(QStringLiteral(", "), QStringLiteral(", b."))),
        {IdArray(ids)});
    result.reserve(rows.rows.size());
    for (const QVariantList& row : rows.rows) {
        CEvaluationOfAnimal e;
        // The four animal columns come first, so the evaluation starts at column 4.
        e.bHaesin = row.value(0).toBool();
        e.rechts = TextValue(row.value(1));
        e.links = TextValue(row.value(2));
        e.rasse = TextValue(row.value(3));
        e.evaluation = FromRow(row, 4);
        result << e;
    }
    return result;
}

qint64 CEvaluationStore::Insert(const CEvaluationRecord& record)
{
    // COALESCE makes numbering start at 1 in an empty table.
    const CDbRows max = m_db.Query(QStringLiteral("SELECT COALESCE(MAX(nr), 0) + 1 FROM Bewertungen"));
    const qint64 nr = max.rows.value(0).value(0).toLongLong();
    QVariantList values{nr, record.id};
    values << Values(record);
    QStringList marks;
    for (int i = 0; i < kColumnCount; ++i)
        marks << QStringLiteral("?");
    m_db.Execute(QString::fromUtf8("INSERT INTO Bewertungen (%1) VALUES (%2)")
                     .arg(QString::fromUtf8(kColumns), marks.join(QStringLiteral(", "))),
                 values);
    return nr;
}

void CEvaluationStore::Update(const CEvaluationRecord& record)
{
    QVariantList values = Values(record);
    // nr goes last to match the placeholder in the WHERE clause.
    values << record.nr;
    m_db.Execute(QString::fromUtf8("UPDATE Bewertungen SET datum=?, art=?, bemerkung=?, preis=?, "
                                   "pkt1=?, pkt2=?, pkt3=?, pkt4=?, pkt5=?, pkt6=?, pkt7=?, "
                                   "text1=?, text2=?, text3=?, text4=?, text5=?, text6=?, text7=?, "
                                   "gesamtpkt=?, prädikat=? WHERE nr=?"),
                 values);
    // If no row changed, no evaluation had that nr.
    if (m_db.ChangedRows() == 0)
        throw CDbError(QStringLiteral("Die Bewertung gibt es nicht mehr."));
}

int CEvaluationStore::DeleteOfDate(qint64 id, const QString& datum)
{
    m_db.Execute(QStringLiteral("DELETE FROM Bewertungen WHERE id=? AND datum=?"), {id, DateOrNull(datum)});
    // The number of deleted rows, 0 when the animal had no evaluation on that date.
    return m_db.ChangedRows();
}

QVector<QVariantList> CEvaluationStore::RowsOf(const QVector<qint64>& ids) const
{
    return RowsOfAnimals(m_db, QStringLiteral("Bewertungen"), QStringLiteral("id, nr"), ids);
}

bool CEvaluationStore::HasOn(qint64 id, const QDate& date) const
{
    return m_db.Query(QStringLiteral("SELECT count(*) FROM Bewertungen WHERE id=? AND datum=?"), {id, date})
               .rows[0][0]
               .toLongLong()
        > 0;
}

void CEvaluationStore::InsertRows(const QVector<QVariantList>& rows)
{
    // Built from the schema's column list on the first call and reused by every later call.
    static const QString insert = [] {
        const QStringList columns = CSchema::Columns(QStringLiteral("Bewertungen"));
        return QStringLiteral("INSERT INTO Bewertungen (%1) VALUES (%2)")
            .arg(columns.join(QStringLiteral(", ")), QStringLiteral("?, ").repeated(columns.size() - 1) + QLatin1Char('?'));
    }();
    // nr carries no index: the highest is read once, not once per row.
    const CDbRows max = m_db.Query(QStringLiteral("SELECT max(nr) FROM Bewertungen"));
    // The max of an empty table is NULL, which is read as 0, so the first imported row gets nr 1.
    qint64 nr = max.rows[0][0].isNull() ? 0 : max.rows[0][0].toLongLong();
    for (QVariantList row : rows) {
        // Column 0 is nr. The loop works on a copy of each row, so the caller's rows keep their
        // own numbers.
        row[0] = ++nr;
        m_db.Execute(insert, row);
    }
}

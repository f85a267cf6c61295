/*
 * Reads and writes the Angora table through CDatabase with bound parameters. Values and FromRow
 * convert between a record and kColumns in one fixed order, so the two of them and the list must
 * stay in step. Summary reads only what an ancestor contributes. RowsOf, Has and InsertRow pass
 * whole rows, id included, for the exchange.
 */
#include "store/AngoraStore.h"
#include "db/Database.h"
#include "db/Schema.h"
#include "store/AnimalRows.h"
#include "store/AngoraRules.h"

namespace {

// Every column but id, in the table's order.
const char* const kColumns =
    "name, besitzer, llbnr, pruefstelle, von, bis, ort, am, richter, bew1, bew2, bew3, bew4, bew5, bew6, bew7, "
    "bewges, bewbemerk, intervall, schur1, schur2, schur3, schur4, jwe1, jwe2, jwe3, jwe4, wrz1, wrz2, wrz3, wrz4, "
    "gewicht, lp1, lp2, lp3, ejwe, ewrz, gjwe, gwrz, leistpkt, gespkt, notestr";

// Must list values in kColumns order, since Save binds them by position; an empty owner becomes a
// null QVariant so the column holds NULL.
QVariantList Values(const CAngoraRecord& r)
{
    QVariantList values{r.name, r.besitzer.isEmpty() ? QVariant() : QVariant(r.besitzer), r.llbnr, r.pruefstelle,
                        r.von,  r.bis,  r.ort, r.am, r.richter};
    for (const QString& score : r.bew)
        values << score;
    values << r.bewges << r.bewbemerk << r.intervall;
    // The shear, JWE and WRZ arrays follow one another, matching schur1 through wrz4 in the column
    // list.
    for (const auto* row : {&r.schur, &r.jwe, &r.wrz}) {
        for (const QString& value : *row)
            values << value;
    }
    values << r.gewicht;
    for (const QString& points : r.lp)
        values << points;
    values << r.ejwe << r.ewrz << r.gjwe << r.gwrz << r.leistpkt << r.gespkt << r.notestr;
    return values;
}

CAngoraRecord FromRow(qint64 id, const QVariantList& row)
{
    int c = 0;
    // row.value() gives an invalid QVariant past the end, so a short row leaves the remaining
    // fields empty instead of failing; a NULL owner reads back as an empty string.
    auto next = [&] { return row.value(c++).toString(); };
    CAngoraRecord r;
    r.id = id;
    r.name = next();
    r.besitzer = next();
    r.llbnr = next();
    r.pruefstelle = next();
    r.von = next();
    r.bis = next();
    r.ort = next();
    r.am = next();
    r.richter = next();
    for (QString& score : r.bew)
        score = next();
    r.bewges = next();
    r.bewbemerk = next();
    // intervall is the only numeric column, read as int while advancing the same counter.
    r.intervall = row.value(c++).toInt();
    for (auto* values : {&r.schur, &r.jwe, &r.wrz}) {
        for (QString& value : *values)
            value = next();
    }
    r.gewicht = next();
    for (QString& points : r.lp)
        points = next();
    r.ejwe = next();
    r.ewrz = next();
    r.gjwe = next();
    r.gwrz = next();
    r.leistpkt = next();
    r.gespkt = next();
    r.notestr = next();
    return r;
}

} // namespace

CAngoraStore::CAngoraStore(CDatabase& db) : m_db(db) {}

std::optional<CAngoraRecord> CAngoraStore::Get(qint64 id) const
{
    const CDbRows rows = m_db.Query(
        QStringLiteral("SELECT ") + QString::fromUtf8(kColumns) + QStringLiteral(" FROM Angora WHERE id=? LIMIT 1"),
        {id});
    if (rows.IsEmpty())
        return std::nullopt;
    return FromRow(id, rows.rows[0]);
}

void CAngoraStore::Save(const CAngoraRecord& record)
{
    const QVariantList values = Values(record);
    // Existence decides between UPDATE and INSERT, so Save serves both new and edited records.
    const bool bExists = !m_db.Query(QStringLiteral("SELECT 1 FROM Angora WHERE id=? LIMIT 1"), {record.id}).IsEmpty();
    if (bExists) {
        const QStringList columns = QString::fromUtf8(kColumns).split(QStringLiteral(", "));
        // Joining the names with "=?, " and appending "=?" yields "name=?, besitzer=?, ...
        // notestr=?", whose marks take the values in order, with the id last for the WHERE.
        m_db.Execute(QStringLiteral("UPDATE Angora SET ") + columns.join(QStringLiteral("=?, "))
                         + QStringLiteral("=? WHERE id=?"),
                     values + QVariantList{record.id});
        return;
    }
    // One mark for the id plus one per value: 42 values give 43 marks, matching the id and the 42
    // columns.
    QString marks = QStringLiteral("?");
    for (int i = 0; i < values.size(); ++i)
        marks += QStringLiteral(", ?");
    m_db.Execute(QStringLiteral("INSERT INTO Angora (id, ") + QString::fromUtf8(kColumns) + QStringLiteral(") VALUES (")
                     + marks + QLatin1Char(')'),
                 QVariantList{record.id} + values);
}

std::optional<AngoraSummary> CAngoraStore::Summary(qint64 id) const
{
    const CDbRows rows = m_db.Query(QStringLiteral("SELECT llbnr, pruefstelle, jwe4, wrz4, bew1, bew2, bew3, bew4, "
                                                   "bew5, bew6, bew7, bewges FROM Angora WHERE id=? LIMIT 1"),
                                    {id});
    if (rows.IsEmpty())
        return std::nullopt;
    const QVariantList& row = rows.rows[0];
    AngoraSummary s;
    s.llbnr = row.value(0).toString();
    s.pruefstelle = row.value(1).toString();
    s.jwe4 = row.value(2).toString();
    s.wrz4 = row.value(3).toString();
    std::array<QString, 7> bew;
    for (int i = 0; i < 7; ++i)
        bew[i] = row.value(4 + i).toString();
    // Index 11 is bewges; EvaluationText returns empty when it is empty, so an ancestor without an
    // evaluation total has no bewert.
    s.bewert = EvaluationText(bew, row.value(11).toString());
    return s;
}

QVector<QVariantList> CAngoraStore::RowsOf(const QVector<qint64>& ids) const
{
    return RowsOfAnimals(m_db, QStringLiteral("Angora"), QStringLiteral("id"), ids);
}

bool CAngoraStore::Has(qint64 id) const
{
    // count(*) always yields one row, so rows[0] exists even when no record does.
    return m_db.Query(QStringLiteral("SELECT count(*) FROM Angora WHERE id=?"), {id}).rows[0][0].toLongLong() > 0;
}

void CAngoraStore::InsertRow(const QVariantList& row)
{
    // Built once per process from the schema's column list; with n columns it holds n question
    // marks, the last without a trailing comma.
    static const QString insert = [] {
        const QStringList columns = CSchema::Columns(QStringLiteral("Angora"));
        return QStringLiteral("INSERT INTO Angora (%1) VALUES (%2)")
            .arg(columns.join(QStringLiteral(", ")), QStringLiteral("?, ").repeated(columns.size() - 1) + QLatin1Char('?'));
    }();
    m_db.Execute(insert, row);
}

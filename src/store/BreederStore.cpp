/*
 * Keeps the breeders' address book in the Adressen table, keyed by name, and reports how that name
 * is used in the animals and Angora tables. Full reads and writes go through kColumns and FromRow,
 * which share one column order. The listing methods sort in memory with GermanOrder. Save tries an
 * update and falls back to an insert, and Rename rewrites the name in every table that holds it.
 */
#include "store/BreederStore.h"
#include "db/Database.h"
#include "store/GermanText.h"

#include <algorithm>

namespace {

// This order fixes the indices FromRow reads and the order Insert binds; a column added here must
// be added in both places.
const char* const kColumns = "name, straße, ort, telefon, fax, email, homepage, notiz, handy, verein";

CBreederRecord FromRow(const QVariantList& row)
{
    CBreederRecord r;
    // value() yields an empty QVariant for a missing index, so a short row gives empty strings.
    r.name = row.value(0).toString();
    r.straße = row.value(1).toString();
    r.ort = row.value(2).toString();
    r.telefon = row.value(3).toString();
    r.fax = row.value(4).toString();
    r.email = row.value(5).toString();
    r.homepage = row.value(6).toString();
    r.notiz = row.value(7).toString();
    r.handy = row.value(8).toString();
    r.verein = row.value(9).toString();
    return r;
}

} // namespace

CBreederStore::CBreederStore(CDatabase& db) : m_db(db) {}

QStringList CBreederStore::Names() const
{
    QStringList stored;
    for (const QVariantList& row : m_db.Query(QStringLiteral("SELECT name FROM Adressen")).rows)
        stored << row.value(0).toString();
    QStringList names;
    names.reserve(stored.size());
    // GermanOrder yields indices into stored, and the names are picked in that order rather than
    // sorted in place.
    for (int i : GermanOrder(stored))
        names << stored[i];
    return names;
}

QVector<CBreederRecord> CBreederStore::List() const
{
    QVector<CBreederRecord> stored;
    QStringList names;
    // Only name and place are read; the other fields of each record stay empty.
    for (const QVariantList& row : m_db.Query(QStringLiteral("SELECT name, ort FROM Adressen")).rows) {
        CBreederRecord r;
        r.name = row.value(0).toString();
        r.ort = row.value(1).toString();
        names << r.name;
        stored << r;
    }
    QVector<CBreederRecord> list;
    list.reserve(stored.size());
    // names runs parallel to stored, so each index picks the matching record.
    for (int i : GermanOrder(names))
        list << stored[i];
    return list;
}

int CBreederStore::Count() const
{
    // count(*) always yields exactly one row.
    return m_db.Query(QStringLiteral("SELECT count(*) FROM Adressen")).rows[0][0].toInt();
}

std::optional<CBreederRecord> CBreederStore::Get(const QString& name) const
{
    const CDbRows rows = m_db.Query(
        QStringLiteral("SELECT ") + QString::fromUtf8(kColumns) + QStringLiteral(" FROM Adressen WHERE name=?"), {name});
    if (rows.IsEmpty())
        return std::nullopt;
    // Only the first matching row is used.
    return FromRow(rows.rows[0]);
}

QVector<CBreederRecord> CBreederStore::All() const
{
    QVector<CBreederRecord> all;
    for (const QVariantList& row :
         m_db.Query(QStringLiteral("SELECT ") + QString::fromUtf8(kColumns) + QStringLiteral(" FROM Adressen")).rows)
        all << FromRow(row);
    return all;
}

QString CBreederStore::AddressLine(const QString& name) const
{
    const std::optional<CBreederRecord> r = Get(name);
    if (!r)
        return {};
    QStringList parts;
    // Each part is trimmed before it is tested and joined. For example, straße " Hauptstr. 1 "
    // with an empty ort gives "Hauptstr. 1".
    for (const QString& part : {r->straße, r->ort}) {
        if (!part.trimmed().isEmpty())
            parts << part.trimmed();
    }
    return parts.join(QStringLiteral(", "));
}

void CBreederStore::AddIfNew(const QString& name)
{
    if (name.isEmpty())
        return;
    // One statement both tests and inserts; the name is bound twice, once as the value and once
    // for the existence test.
    m_db.Execute(QStringLiteral("INSERT INTO Adressen (name) SELECT ? WHERE NOT EXISTS "
                                "(SELECT 1 FROM Adressen WHERE name=?)"),
                 {name, name});
}

void CBreederStore::Insert(const CBreederRecord& r)
{
    m_db.Execute(QStringLiteral("INSERT INTO Adressen (") + QString::fromUtf8(kColumns)
                     + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {r.name, r.straße, r.ort, r.telefon, r.fax, r.email, r.homepage, r.notiz, r.handy, r.verein});
}

void CBreederStore::Update(const CBreederRecord& r)
{
    // name is bound last because it selects the row; this method cannot change it, only Rename
    // can.
    m_db.Execute(QString::fromUtf8("UPDATE Adressen SET straße=?, ort=?, telefon=?, fax=?, email=?, homepage=?, "
                                   "notiz=?, handy=?, verein=? WHERE name=?"),
                 {r.straße, r.ort, r.telefon, r.fax, r.email, r.homepage, r.notiz, r.handy, r.verein, r.name});
}

bool CBreederStore::Save(const CBreederRecord& record)
{
    Update(record);
    // ChangedRows reports the update's effect. Zero means there is no address of that name, so the
    // record is inserted and Save returns false.
    if (m_db.ChangedRows() > 0)
        return true;
    Insert(record);
    return false;
}

int CBreederStore::AnimalsBred(const QString& name) const
{
    return m_db.Query(QString::fromUtf8("SELECT count(*) FROM Vidovuzev WHERE züchter=?"), {name}).rows[0][0].toInt();
}

int CBreederStore::AngoraRecords(const QString& name) const
{
    return m_db.Query(QStringLiteral("SELECT count(*) FROM Angora WHERE besitzer=?"), {name}).rows[0][0].toInt();
}

QVector<CSoldAnimal> CBreederStore::SoldTo(const QString& name) const
{
    QVector<CSoldAnimal> sold;
    const CDbRows rows = m_db.Query(
        QString::fromUtf8("SELECT geburt, rasse, geschlecht, rechts, links FROM Vidovuzev WHERE verkaufzüchter=? "
                          "ORDER BY geburt DESC, rasse, geschlecht, rechts, links"),
        {name});
    for (const QVariantList& row : rows.rows)
        sold << CSoldAnimal{row.value(0).toDate(), row.value(1).toString(), row.value(2), row.value(3).toString(),
                            row.value(4).toString()};
    return sold;
}

void CBreederStore::Delete(const QString& name)
{
    m_db.Execute(QStringLiteral("DELETE FROM Adressen WHERE name=?"), {name});
}

bool CBreederStore::NameTaken(const QString& newName, const QString& oldName) const
{
    // Excluding oldName lets a record keep its own name without counting as a clash.
    return m_db.Query(QStringLiteral("SELECT count(*) FROM Adressen WHERE name=? AND name<>?"), {newName, oldName})
               .rows[0][0]
               .toLongLong()
        > 0;
}

void CBreederStore::Rename(const QString& oldName, const QString& newName)
{
    // Five updates follow: the address itself, the animals as bred and as sold, the Angora owners
    // and the settings.
    m_db.Execute(QStringLiteral("UPDATE Adressen SET name=? WHERE name=?"), {newName, oldName});
    m_db.Execute(QString::fromUtf8("UPDATE Vidovuzev SET züchter=? WHERE züchter=?"), {newName, oldName});
    m_db.Execute(QString::fromUtf8("UPDATE Vidovuzev SET verkaufzüchter=? WHERE verkaufzüchter=?"), {newName, oldName});
    m_db.Execute(QStringLiteral("UPDATE Angora SET besitzer=? WHERE besitzer=?"), {newName, oldName});
    m_db.Execute(QString::fromUtf8("UPDATE Einstellungen SET züchter=? WHERE züchter=?"), {newName, oldName});
}

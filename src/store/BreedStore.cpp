/*
 * Reads and writes breed names and abbreviations in the standard table Rassen_Standard and the
 * breeder's own table Rassen_Persönlich, using CDatabase queries with bound parameters.
 * Abbreviation looks in the personal table first and falls back to the standard one. Rename
 * carries a new name through every table that stores it.
 */
#include "store/BreedStore.h"
#include "db/Database.h"

namespace {

QStringList Column(const CDbRows& rows)
{
    // Keeps the first column of each row as text; a missing value becomes an empty string.
    QStringList out;
    for (const QVariantList& row : rows.rows)
        out << row.value(0).toString();
    return out;
}

} // namespace

CBreedStore::CBreedStore(CDatabase& db) : m_db(db) {}

QStringList CBreedStore::StandardBreeds() const
{
    return Column(m_db.Query(QStringLiteral("SELECT rasse FROM Rassen_Standard")));
}

QStringList CBreedStore::PersonalBreeds() const
{
    // fromUtf8 is used because the table name holds an umlaut.
    return Column(m_db.Query(QString::fromUtf8("SELECT rasse FROM Rassen_Persönlich")));
}

QVector<QPair<QString, QString>> CBreedStore::PersonalBreedsWithShort() const
{
    QVector<QPair<QString, QString>> out;
    const CDbRows rows = m_db.Query(QString::fromUtf8("SELECT rasse, kurz FROM Rassen_Persönlich ORDER BY rasse"));
    for (const QVariantList& row : rows.rows)
        out.append({row.value(0).toString(), row.value(1).toString()});
    return out;
}

std::optional<QString> CBreedStore::Abbreviation(const QString& rasse) const
{
    const CDbRows rows = m_db.Query(QString::fromUtf8("SELECT kurz FROM Rassen_Persönlich WHERE rasse=? LIMIT 1"),
                                    {rasse});
    // A personal entry with an empty abbreviation counts as none, so the standard abbreviation
    // shows through.
    if (!rows.IsEmpty() && !rows.rows[0][0].toString().isEmpty())
        return rows.rows[0][0].toString();
    return StandardAbbreviation(rasse);
}

std::optional<QString> CBreedStore::StandardAbbreviation(const QString& rasse) const
{
    const CDbRows rows = m_db.Query(QStringLiteral("SELECT kurz FROM Rassen_Standard WHERE rasse=?"), {rasse});
    // Returns nullopt only when the breed is not in the standard list; a listed breed with no
    // abbreviation gives an empty string.
    if (rows.IsEmpty())
        return std::nullopt;
    return rows.rows[0][0].toString();
}

void CBreedStore::AddOrUpdatePersonal(const QString& rasse, const QString& kurz)
{
    const CDbRows rows =
        m_db.Query(QString::fromUtf8("SELECT count(*) FROM Rassen_Persönlich WHERE rasse=?"), {rasse});
    // count(*) always returns one row, so rows[0] exists.
    if (rows.rows[0][0].toLongLong() > 0)
        m_db.Execute(QString::fromUtf8("UPDATE Rassen_Persönlich SET kurz=? WHERE rasse=?"), {kurz, rasse});
    else
        m_db.Execute(QString::fromUtf8("INSERT INTO Rassen_Persönlich (rasse, kurz) VALUES (?, ?)"), {rasse, kurz});
}

void CBreedStore::RemovePersonal(const QString& rasse)
{
    m_db.Execute(QString::fromUtf8("DELETE FROM Rassen_Persönlich WHERE rasse=?"), {rasse});
}

bool CBreedStore::NameTaken(const QString& newName, const QString& oldName) const
{
    // A change of case alone is no clash; another breed would merge two breeds' animals.
    const CDbRows rows = m_db.Query(
        QString::fromUtf8("SELECT count(*) FROM (SELECT rasse FROM Rassen_Persönlich WHERE rasse=? AND rasse<>? "
                          "UNION ALL SELECT rasse FROM Vidovuzev WHERE rasse=? AND rasse<>?)"),
        {newName, oldName, newName, oldName});
    // The union counts matches both in the personal list and among the animals, so a name used
    // only by animals also counts as taken.
    return rows.rows[0][0].toLongLong() > 0;
}

void CBreedStore::Rename(const QString& oldName, const QString& newName, const QString& kurz)
{
    // The personal entry is renamed first; the animals, matings and settings rows follow, matched
    // by plain equality on the old name.
    m_db.Execute(QString::fromUtf8("UPDATE Rassen_Persönlich SET rasse=?, kurz=? WHERE rasse=?"),
                 {newName, kurz, oldName});
    m_db.Execute(QStringLiteral("UPDATE Vidovuzev SET rasse=? WHERE rasse=?"), {newName, oldName});
    m_db.Execute(QStringLiteral("UPDATE Deckliste SET rasse=? WHERE rasse=?"), {newName, oldName});
    m_db.Execute(QStringLiteral("UPDATE Einstellungen SET rasse=? WHERE rasse=?"), {newName, oldName});
}

#include "store/EvaluationStore.h"
#include "db/Database.h"
#include "db/Schema.h"
#include "store/AnimalRows.h"

CEvaluationStore::CEvaluationStore(CDatabase& db) : m_db(db) {}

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

qint64 CEvaluationStore::InsertRow(QVariantList row)
{
    const CDbRows max = m_db.Query(QStringLiteral("SELECT max(nr) FROM Bewertungen"));
    const qint64 nr = max.rows[0][0].isNull() ? 1 : max.rows[0][0].toLongLong() + 1;
    row[0] = nr;
    const QStringList columns = CSchema::Columns(QStringLiteral("Bewertungen"));
    m_db.Execute(QStringLiteral("INSERT INTO Bewertungen (%1) VALUES (%2)")
                     .arg(columns.join(QStringLiteral(", ")), QStringLiteral("?, ").repeated(columns.size() - 1)
                                                                   + QStringLiteral("?")),
                 row);
    return nr;
}

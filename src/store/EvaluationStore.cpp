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

void CEvaluationStore::InsertRows(const QVector<QVariantList>& rows)
{
    static const QString insert = [] {
        const QStringList columns = CSchema::Columns(QStringLiteral("Bewertungen"));
        return QStringLiteral("INSERT INTO Bewertungen (%1) VALUES (%2)")
            .arg(columns.join(QStringLiteral(", ")), QStringLiteral("?, ").repeated(columns.size() - 1) + QLatin1Char('?'));
    }();
    // nr carries no index: the highest is read once, not once per row.
    const CDbRows max = m_db.Query(QStringLiteral("SELECT max(nr) FROM Bewertungen"));
    qint64 nr = max.rows[0][0].isNull() ? 0 : max.rows[0][0].toLongLong();
    for (QVariantList row : rows) {
        row[0] = ++nr;
        m_db.Execute(insert, row);
    }
}

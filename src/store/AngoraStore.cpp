#include "store/AngoraStore.h"
#include "db/Database.h"
#include "db/Schema.h"
#include "store/AnimalRows.h"

CAngoraStore::CAngoraStore(CDatabase& db) : m_db(db) {}

QVector<QVariantList> CAngoraStore::RowsOf(const QVector<qint64>& ids) const
{
    return RowsOfAnimals(m_db, QStringLiteral("Angora"), QStringLiteral("id"), ids);
}

bool CAngoraStore::Has(qint64 id) const
{
    return m_db.Query(QStringLiteral("SELECT count(*) FROM Angora WHERE id=?"), {id}).rows[0][0].toLongLong() > 0;
}

void CAngoraStore::InsertRow(const QVariantList& row)
{
    static const QString insert = [] {
        const QStringList columns = CSchema::Columns(QStringLiteral("Angora"));
        return QStringLiteral("INSERT INTO Angora (%1) VALUES (%2)")
            .arg(columns.join(QStringLiteral(", ")), QStringLiteral("?, ").repeated(columns.size() - 1) + QLatin1Char('?'));
    }();
    m_db.Execute(insert, row);
}

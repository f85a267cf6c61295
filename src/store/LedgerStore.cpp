/*
 * Reads and writes the cash book table Bilanz: a period's entries and balance, saving by date and
 * description as update-then-insert, and deleting by the same pair. Amounts are rounded to cents
 * when saved and when the balance is returned.
 */
#include "store/LedgerStore.h"
#include "db/Database.h"
#include "store/AmountText.h"

CLedgerStore::CLedgerStore(CDatabase& db) : m_db(db) {}

QVector<CLedgerEntry> CLedgerStore::Entries(const QDate& from, const QDate& to) const
{
    QVector<CLedgerEntry> entries;
    const CDbRows rows = m_db.Query(QStringLiteral("SELECT datum, vorgang, einnahme, ausgabe FROM Bilanz "
                                                   "WHERE datum BETWEEN ? AND ? ORDER BY datum, rowid"),
                                    {from, to});
    for (const QVariantList& row : rows.rows) {
        CLedgerEntry e;
        e.datum = row.value(0).toDate();
        e.vorgang = row.value(1).toString();
        e.einnahme = row.value(2).toDouble();
        e.ausgabe = row.value(3).toDouble();
        entries << e;
    }
    return entries;
}

double CLedgerStore::Balance(const QDate& from, const QDate& to) const
{
    const CDbRows rows = m_db.Query(QStringLiteral("SELECT total(einnahme) - total(ausgabe) FROM Bilanz "
                                                   "WHERE datum BETWEEN ? AND ?"),
                                    {from, to});
    // An aggregate query always returns one row, and total() gives 0.0 rather than null over no
    // rows, so an empty period reads as 0.
    return RoundToCents(rows.rows[0][0].toDouble());
}

bool CLedgerStore::Save(const CLedgerEntry& e)
{
    const double einnahme = RoundToCents(e.einnahme);
    const double ausgabe = RoundToCents(e.ausgabe);
    // The description compares without regard to case, as the entry's name always has.
    m_db.Execute(QStringLiteral("UPDATE Bilanz SET einnahme=?, ausgabe=? WHERE datum=? AND vorgang=? COLLATE NOCASE"),
                 {einnahme, ausgabe, e.datum, e.vorgang});
    // ChangedRows reports the UPDATE above, so 0 means no entry has that date and description yet,
    // and a new one is inserted.
    if (m_db.ChangedRows() > 0)
        return true;
    m_db.Execute(QStringLiteral("INSERT INTO Bilanz (datum, vorgang, einnahme, ausgabe) VALUES (?, ?, ?, ?)"),
                 {e.datum, e.vorgang, einnahme, ausgabe});
    return false;
}

int CLedgerStore::Delete(const QDate& datum, const QString& vorgang)
{
    // The same case-insensitive match as Save, so deleting "Futter" also removes an entry written
    // as "futter".
    m_db.Execute(QStringLiteral("DELETE FROM Bilanz WHERE datum=? AND vorgang=? COLLATE NOCASE"), {datum, vorgang});
    return m_db.ChangedRows();
}

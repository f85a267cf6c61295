#pragma once

#include <QDate>
#include <QString>
#include <QVector>

class CDatabase;

// One entry of the breeder's cash book; its date and description identify it.
struct CLedgerEntry
{
    QDate datum;
    QString vorgang;
    double einnahme = 0.0;
    double ausgabe = 0.0;
};

// The cash book (table Bilanz). A period includes its first and its last day.
class CLedgerStore
{
public:
    explicit CLedgerStore(CDatabase& db);

    // The entries of the period, by date, in the order they were written.
    QVector<CLedgerEntry> Entries(const QDate& from, const QDate& to) const;
    // Income less expenses of the period; 0 without entries.
    double Balance(const QDate& from, const QDate& to) const;

    // Changes the amounts of the entry with that date and description, or adds it.
    // True when an entry was changed.
    bool Save(const CLedgerEntry& entry);
    // Number of entries removed.
    int Delete(const QDate& datum, const QString& vorgang);

private:
    CDatabase& m_db;
};

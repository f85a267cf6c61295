#pragma once

#include "db/DbError.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

struct sqlite3;
struct sqlite3_stmt;

// Rows of one query. Values carry the type the column was declared with:
// int/qlonglong, double, bool (BOOLEAN), QDate (DATE, or an expression over a DATE column),
// QString, or a null QVariant.
struct CDbRows
{
    QStringList columns;
    QVector<QVariantList> rows;

    bool IsEmpty() const { return rows.isEmpty(); }
};

// One connection to a database file of the program. Every call that fails throws CDbError.
// Values are always bound: QDate binds as ISO text, bool as 0/1, a null QVariant as NULL.
class CDatabase
{
public:
    CDatabase();
    ~CDatabase();
    CDatabase(const CDatabase&) = delete;
    CDatabase& operator=(const CDatabase&) = delete;

    // Opens an existing file read-write; never creates one. connect is ";PWD=<password>",
    // checked against the password the file carries. A damaged file is refused unchanged.
    void Open(const QString& path, const QString& connect);
    // The same checks without write access, for looking into a file that must stay as it is.
    void OpenReadOnly(const QString& path, const QString& connect);
    void Close();
    bool IsOpen() const { return m_pDb != nullptr; }
    // True when the file could only be opened for reading (write-protected).
    bool IsReadOnly() const;
    const QString& Path() const { return m_strPath; }

    // sql is one statement; text with a second one is refused.
    void Execute(const QString& sql, const QVariantList& params = {});
    CDbRows Query(const QString& sql, const QVariantList& params = {});
    // Rows changed by the last Execute.
    int ChangedRows() const;

    void Begin();
    void Commit();
    void Rollback();

    bool HasTable(const QString& table);
    QStringList Tables();
    QStringList Columns(const QString& table);

    // Writes a compacted copy of the open database to a new file.
    void CompactInto(const QString& destination);

    // Creates a new, empty database file that carries the password of connect.
    static void Create(const QString& path, const QString& connect);
    // Sets the password of the open database.
    void SetPassword(const QString& connect);

    // Everything after "PWD=": a password may itself contain ";".
    static QString PasswordOf(const QString& connect);

    // A prepared statement and which of its result columns are expressions over date columns.
    struct SPrepared
    {
        sqlite3_stmt* pStmt = nullptr;
        QVector<bool> dateExpressions;
    };

private:
    void OpenWith(const QString& path, const QString& connect, int flags);
    void CheckPassword(const QString& connect);
    void QuickCheck();

    sqlite3* m_pDb = nullptr;
    QString m_strPath;
    QHash<QString, SPrepared> m_cache; // prepared statements by their SQL text
};

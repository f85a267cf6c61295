#include "db/Database.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <sqlite3.h>
#include <vector>

namespace {

// The password check lives in a table of its own (see docs/database-format.md).
const char* const kAccessTable = "vidovuzev_zugang";

QString HashPassword(const QString& salt, const QString& password)
{
    return QString::fromLatin1(
        QCryptographicHash::hash((salt + password).toUtf8(), QCryptographicHash::Sha256).toHex());
}

// Dates are stored as ISO text; the old engine's SQL reads them with year(), month(), DateValue().
QDate DateOf(sqlite3_value* value)
{
    if (sqlite3_value_type(value) == SQLITE_NULL)
        return {};
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)));
    QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    if (!date.isValid())
        date = QDate::fromString(text, QStringLiteral("d.M.yyyy"));
    return date;
}

void SqlYear(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const QDate date = DateOf(argv[0]);
    if (date.isValid())
        sqlite3_result_int(ctx, date.year());
    else
        sqlite3_result_null(ctx);
}

void SqlMonth(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const QDate date = DateOf(argv[0]);
    if (date.isValid())
        sqlite3_result_int(ctx, date.month());
    else
        sqlite3_result_null(ctx);
}

void SqlDateValue(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const QDate date = DateOf(argv[0]);
    if (!date.isValid()) {
        sqlite3_result_null(ctx);
        return;
    }
    const QByteArray iso = date.toString(Qt::ISODate).toLatin1();
    sqlite3_result_text(ctx, iso.constData(), iso.size(), SQLITE_TRANSIENT);
}

enum class EColumnKind { Plain, Integer, Real, Boolean, Date };

// Case-insensitive search without allocating: runs for every column of every query.
bool TypeContains(const char* type, const char* word)
{
    return sqlite3_strglob(word, type) == 0;
}

EColumnKind KindOf(const char* declType)
{
    if (!declType)
        return EColumnKind::Plain;
    char upper[64];
    size_t n = 0;
    for (; declType[n] && n + 1 < sizeof upper; ++n)
        upper[n] = (declType[n] >= 'a' && declType[n] <= 'z') ? char(declType[n] - 32) : declType[n];
    upper[n] = 0;
    if (TypeContains(upper, "*BOOL*") || TypeContains(upper, "BIT") || TypeContains(upper, "YESNO"))
        return EColumnKind::Boolean;
    if (TypeContains(upper, "*DATE*") || TypeContains(upper, "*TIME*"))
        return EColumnKind::Date;
    if (TypeContains(upper, "*INT*") || TypeContains(upper, "LONG") || TypeContains(upper, "BYTE")
        || TypeContains(upper, "COUNTER"))
        return EColumnKind::Integer;
    if (TypeContains(upper, "*REAL*") || TypeContains(upper, "*FLOA*") || TypeContains(upper, "*DOUB*")
        || TypeContains(upper, "*SINGLE*"))
        return EColumnKind::Real;
    return EColumnKind::Plain;
}

QVariant IntegerValue(sqlite3_stmt* stmt, int i)
{
    const sqlite3_int64 v = sqlite3_column_int64(stmt, i);
    if (v >= INT_MIN && v <= INT_MAX)
        return QVariant(static_cast<int>(v));
    return QVariant(static_cast<qlonglong>(v));
}

QVariant ColumnValue(sqlite3_stmt* stmt, int i, EColumnKind kind, bool declared)
{
    const int storage = sqlite3_column_type(stmt, i);
    if (storage == SQLITE_NULL)
        return {};
    switch (kind) {
    case EColumnKind::Boolean:
        return QVariant(sqlite3_column_int64(stmt, i) != 0);
    case EColumnKind::Date: {
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)));
        const QDate date = QDate::fromString(text.left(10), Qt::ISODate);
        return date.isValid() ? QVariant(date) : QVariant(text);
    }
    default:
        break;
    }
    switch (storage) {
    case SQLITE_INTEGER:
        return IntegerValue(stmt, i);
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, i));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, i)),
                                   sqlite3_column_bytes(stmt, i)));
    default: {
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)),
                                               sqlite3_column_bytes(stmt, i));
        // An expression over a date column (max(datum), a UNION) has no declared type.
        if (!declared && text.size() == 10 && text[4] == QLatin1Char('-')
            && text[7] == QLatin1Char('-')) {
            const QDate date = QDate::fromString(text, Qt::ISODate);
            if (date.isValid())
                return QVariant(date);
        }
        return QVariant(text);
    }
    }
}

// Finalises the statement on every path.
// Borrows the prepared statement of the connection's cache and resets it when done,
// so a statement run again and again is parsed once.
class CStatement
{
public:
    CStatement(sqlite3* db, QHash<QString, sqlite3_stmt*>& cache, const QString& sql) : m_pDb(db)
    {
        m_pStmt = cache.take(sql);
        if (!m_pStmt) {
            const QByteArray text = sql.toUtf8();
            if (sqlite3_prepare_v2(db, text.constData(), text.size(), &m_pStmt, nullptr) != SQLITE_OK)
                throw CDbError(QString::fromUtf8(sqlite3_errmsg(db)));
            if (!m_pStmt)
                throw CDbError(QStringLiteral("Leere SQL-Anweisung."));
        }
        m_pCache = &cache;
        m_strSql = sql;
    }
    ~CStatement()
    {
        sqlite3_reset(m_pStmt);
        sqlite3_clear_bindings(m_pStmt);
        // Only plain queries are kept; one-off statements (DDL, transactions) are dropped.
        if (m_pCache->size() < 200 && !m_pCache->contains(m_strSql))
            m_pCache->insert(m_strSql, m_pStmt);
        else
            sqlite3_finalize(m_pStmt);
    }

    void Bind(const QVariantList& params)
    {
        if (params.size() != sqlite3_bind_parameter_count(m_pStmt))
            throw CDbError(QStringLiteral("Falsche Anzahl von Parametern (%1 statt %2).")
                               .arg(params.size())
                               .arg(sqlite3_bind_parameter_count(m_pStmt)));
        for (int i = 0; i < params.size(); ++i)
            BindOne(i + 1, params[i]);
    }

    bool Step()
    {
        const int rc = sqlite3_step(m_pStmt);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        throw CDbError(QString::fromUtf8(sqlite3_errmsg(m_pDb)));
    }

    sqlite3_stmt* Handle() const { return m_pStmt; }

private:
    void BindOne(int index, const QVariant& value)
    {
        int rc = SQLITE_OK;
        if (value.isNull()) {
            rc = sqlite3_bind_null(m_pStmt, index);
        } else {
            switch (value.typeId()) {
            case QMetaType::Bool:
                rc = sqlite3_bind_int(m_pStmt, index, value.toBool() ? 1 : 0);
                break;
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Long:
            case QMetaType::LongLong:
            case QMetaType::Short:
            case QMetaType::UShort:
                rc = sqlite3_bind_int64(m_pStmt, index, value.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(m_pStmt, index, value.toDouble());
                break;
            case QMetaType::QDate: {
                const QDate date = value.toDate();
                if (!date.isValid()) {
                    rc = sqlite3_bind_null(m_pStmt, index);
                } else {
                    const QByteArray iso = date.toString(Qt::ISODate).toLatin1();
                    rc = sqlite3_bind_text(m_pStmt, index, iso.constData(), iso.size(), SQLITE_TRANSIENT);
                }
                break;
            }
            case QMetaType::QByteArray: {
                const QByteArray data = value.toByteArray();
                rc = sqlite3_bind_blob(m_pStmt, index, data.constData(), data.size(), SQLITE_TRANSIENT);
                break;
            }
            default: {
                const QByteArray text = value.toString().toUtf8();
                rc = sqlite3_bind_text(m_pStmt, index, text.constData(), text.size(), SQLITE_TRANSIENT);
                break;
            }
            }
        }
        if (rc != SQLITE_OK)
            throw CDbError(QString::fromUtf8(sqlite3_errmsg(m_pDb)));
    }

    sqlite3* m_pDb;
    sqlite3_stmt* m_pStmt = nullptr;
    QHash<QString, sqlite3_stmt*>* m_pCache = nullptr;
    QString m_strSql;
};

} // namespace

CDatabase::CDatabase() = default;

CDatabase::~CDatabase()
{
    Close();
}

QString CDatabase::PasswordOf(const QString& connect)
{
    const QString key = QStringLiteral("PWD=");
    for (const QString& part : connect.split(QLatin1Char(';'))) {
        if (part.startsWith(key, Qt::CaseInsensitive))
            return part.mid(key.size());
    }
    return {};
}

void CDatabase::Open(const QString& path, const QString& connect)
{
    Close();
    const QFileInfo info(path);
    if (!info.exists())
        throw CDbError(QStringLiteral("Die Datenbank \"%1\" wurde nicht gefunden.").arg(path));
    if (!info.isFile())
        throw CDbError(QStringLiteral("\"%1\" ist keine Datenbankdatei.").arg(path));

    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        const QString text = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
        sqlite3_close(db);
        throw CDbError(QStringLiteral("Die Datenbank \"%1\" kann nicht geöffnet werden: %2").arg(path, text));
    }
    m_pDb = db;
    m_strPath = path;
    try {
        sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
        sqlite3_busy_timeout(db, 5000);
        sqlite3_create_function(db, "year", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, SqlYear, nullptr, nullptr);
        sqlite3_create_function(db, "month", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, SqlMonth, nullptr, nullptr);
        sqlite3_create_function(db, "DateValue", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, SqlDateValue, nullptr, nullptr);
        Execute(QStringLiteral("PRAGMA foreign_keys=ON"));
        CheckPassword(connect);
    } catch (const CDbError& e) {
        Close();
        throw CDbError(QStringLiteral("Die Datenbank \"%1\" kann nicht geöffnet werden: %2").arg(path, e.Text()));
    }
}

void CDatabase::CheckPassword(const QString& connect)
{
    CDbRows rows;
    try {
        rows = Query(QStringLiteral("SELECT salz, hash FROM %1").arg(QLatin1String(kAccessTable)));
    } catch (const CDbError& e) {
        // A text file reads as "file is not a database"; a foreign SQLite file lacks the table.
        if (!HasTable(QLatin1String(kAccessTable)))
            throw CDbError(QStringLiteral("Die Datei ist keine Datenbank dieses Programms."));
        throw;
    }
    if (rows.rows.size() != 1
        || HashPassword(rows.rows[0][0].toString(), PasswordOf(connect)) != rows.rows[0][1].toString())
        throw CDbError(QStringLiteral("Ungültiges Kennwort."));
}

void CDatabase::Close()
{
    if (!m_pDb)
        return;
    for (sqlite3_stmt* stmt : std::as_const(m_cache))
        sqlite3_finalize(stmt);
    m_cache.clear();
    sqlite3_close_v2(m_pDb);
    m_pDb = nullptr;
    m_strPath.clear();
}

void CDatabase::Execute(const QString& sql, const QVariantList& params)
{
    if (!m_pDb)
        throw CDbError(QStringLiteral("Die Datenbank ist nicht geöffnet."));
    CStatement stmt(m_pDb, m_cache, sql);
    stmt.Bind(params);
    while (stmt.Step()) {
    }
}

int CDatabase::ChangedRows() const
{
    return m_pDb ? sqlite3_changes(m_pDb) : 0;
}

CDbRows CDatabase::Query(const QString& sql, const QVariantList& params)
{
    if (!m_pDb)
        throw CDbError(QStringLiteral("Die Datenbank ist nicht geöffnet."));
    CStatement stmt(m_pDb, m_cache, sql);
    stmt.Bind(params);
    CDbRows result;
    const int count = sqlite3_column_count(stmt.Handle());
    std::vector<EColumnKind> kinds(count);
    std::vector<bool> declared(count);
    for (int i = 0; i < count; ++i) {
        result.columns << QString::fromUtf8(sqlite3_column_name(stmt.Handle(), i));
        const char* declType = sqlite3_column_decltype(stmt.Handle(), i);
        kinds[i] = KindOf(declType);
        declared[i] = declType != nullptr;
    }
    while (stmt.Step()) {
        QVariantList row;
        row.reserve(count);
        for (int i = 0; i < count; ++i)
            row << ColumnValue(stmt.Handle(), i, kinds[i], declared[i]);
        result.rows << row;
    }
    return result;
}

void CDatabase::Begin()
{
    Execute(QStringLiteral("BEGIN IMMEDIATE"));
}

void CDatabase::Commit()
{
    Execute(QStringLiteral("COMMIT"));
}

void CDatabase::Rollback()
{
    if (m_pDb && !sqlite3_get_autocommit(m_pDb))
        Execute(QStringLiteral("ROLLBACK"));
}

bool CDatabase::HasTable(const QString& table)
{
    return !Query(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE"),
                  {table})
                .IsEmpty();
}

QStringList CDatabase::Tables()
{
    QStringList names;
    const CDbRows rows = Query(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%' "
                       "AND name<>? ORDER BY name"),
        {QLatin1String(kAccessTable)});
    for (const QVariantList& row : rows.rows)
        names << row[0].toString();
    return names;
}

QStringList CDatabase::Columns(const QString& table)
{
    QStringList names;
    const CDbRows rows = Query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
    for (const QVariantList& row : rows.rows)
        names << row[0].toString();
    return names;
}

void CDatabase::CompactInto(const QString& destination)
{
    Execute(QStringLiteral("VACUUM INTO ?"), {destination});
}

void CDatabase::Create(const QString& path, const QString& connect)
{
    if (QFileInfo::exists(path))
        throw CDbError(QStringLiteral("Die Datei \"%1\" besteht schon.").arg(path));
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        const QString text = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
        sqlite3_close(db);
        throw CDbError(QStringLiteral("Die Datei \"%1\" kann nicht angelegt werden: %2").arg(path, text));
    }
    CDatabase file;
    file.m_pDb = db;
    file.m_strPath = path;
    try {
        file.Execute(QStringLiteral("CREATE TABLE %1 (salz TEXT NOT NULL, hash TEXT NOT NULL)")
                         .arg(QLatin1String(kAccessTable)));
        file.Execute(QStringLiteral("INSERT INTO %1 VALUES ('', '')").arg(QLatin1String(kAccessTable)));
        file.SetPassword(connect);
    } catch (const CDbError& e) {
        file.Close();
        QFile::remove(path);
        throw CDbError(QStringLiteral("Die Datei \"%1\" kann nicht angelegt werden: %2").arg(path, e.Text()));
    }
}

void CDatabase::SetPassword(const QString& connect)
{
    const QString salt = QString::number(QRandomGenerator::system()->generate64(), 16);
    Execute(QStringLiteral("UPDATE %1 SET salz=?, hash=?").arg(QLatin1String(kAccessTable)),
            {salt, HashPassword(salt, PasswordOf(connect))});
}

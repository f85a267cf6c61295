/*
 * Wraps one SQLite connection to the program's own database files. Opening checks, in order, that
 * the file exists, that the password matches the salted SHA-256 hash in the access table, and that
 * the pages pass quick_check. Any failure closes the connection again. Execute and Query run
 * exactly one statement through CStatement, which borrows a prepared statement from the
 * connection's cache (m_cache) and returns it afterwards. Query turns each column into a QVariant
 * chosen from the declared type, and it turns untyped expressions over DATE columns into QDate.
 * Each connection gets year, month, DateValue and a Unicode-aware NOCASE before its first SQL, and
 * every failure throws CDbError.
 */
#include "db/Database.h"
#include "db/ErrorText.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <sqlite3.h>
#include <cstring>
#include <vector>

namespace {

// The password check lives in a table of its own (see docs/database-format.md).
const char* const kAccessTable = "vidovuzev_zugang";

// The German reason for the connection's last failure.
QString Reason(sqlite3* db)
{
    return EngineReason(sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)));
}

// The salt is put in front of the password, the UTF-8 bytes are hashed with SHA-256 and the result
// is 64 lower-case hex characters; CheckPassword and SetPassword both go through here, so the two
// always agree on the form.
QString HashPassword(const QString& salt, const QString& password)
{
    return QString::fromLatin1(
        QCryptographicHash::hash((salt + password).toUtf8(), QCryptographicHash::Sha256).toHex());
}

// Dates are stored as ISO text; the old engine's SQL reads them with year(), month(), DateValue().
QDate DateOf(sqlite3_value* value)
{
    // NULL yields an invalid date, which the SQL functions below turn into SQL NULL.
    if (sqlite3_value_type(value) == SQLITE_NULL)
        return {};
    // sqlite3_value_text renders a number as its text, so numeric values are parsed the same way
    // as text.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)));
    // Only the first ten characters are read, so ISO text followed by a time still yields the day.
    QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    if (!date.isValid())
        date = QDate::fromString(text, QStringLiteral("d.M.yyyy"));
    return date;
}

// An empty or unreadable date gives SQL NULL, so year() over it drops out of comparisons instead
// of yielding a number.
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
    // Both accepted forms come out as ISO text, so a day stored as d.M.yyyy compares equal to the
    // same day stored as ISO; SQLITE_TRANSIENT makes SQLite copy iso, which dies when the function
    // returns.
    const QByteArray iso = date.toString(Qt::ISODate).toLatin1();
    sqlite3_result_text(ctx, iso.constData(), iso.size(), SQLITE_TRANSIENT);
}

// Names of breeders, breeds and colours compare without regard to case in every letter, as the
// old engine did; SQLite's own NOCASE folds only A-Z, so "Ärmel" and "ärmel" would be two breeders.
// Pure ASCII keeps the built-in order, so indexes written before stay in order.
int CompareNoCase(void*, int n1, const void* p1, int n2, const void* p2)
{
    // Bytes are UTF-8, because the collation is registered with SQLITE_UTF8; in the ASCII part
    // only A-Z are folded, by adding 32. Example: "Abc" against "abd" compares 'c' (99) with 'd'
    // (100) and returns -1.
    const auto* a = static_cast<const unsigned char*>(p1);
    const auto* b = static_cast<const unsigned char*>(p2);
    const int n = n1 < n2 ? n1 : n2;
    int i = 0;
    for (; i < n; ++i) {
        // A byte of 0x80 or above starts a multibyte letter in either text; everything before
        // offset i is equal in both, so both rests from i on are handed to Qt's folding.
        if (a[i] >= 0x80 || b[i] >= 0x80)
            break;
        const int ca = (a[i] >= 'A' && a[i] <= 'Z') ? a[i] + 32 : a[i];
        const int cb = (b[i] >= 'A' && b[i] <= 'Z') ? b[i] + 32 : b[i];
        if (ca != cb)
            return ca - cb;
    }
    // i reaches n only when the loop met neither a difference nor a non-ASCII byte. Example: "ab"
    // (2 bytes) against "abc" (3) gives -1.
    if (i == n)
        return n1 - n2; // one is the other's start: the shorter comes first
    // From the first letter beyond ASCII on, both rests are case-folded; the folding goes letter
    // by letter, so this is the same order as folding the whole texts.
    const QByteArray fa = QString::fromUtf8(reinterpret_cast<const char*>(a + i), n1 - i).toCaseFolded().toUtf8();
    const QByteArray fb = QString::fromUtf8(reinterpret_cast<const char*>(b + i), n2 - i).toCaseFolded().toUtf8();
    const int m = fa.size() < fb.size() ? fa.size() : fb.size();
    // memcmp over UTF-8 bytes orders by code point; when one folded rest is the start of the
    // other, the size difference puts the shorter first.
    const int c = memcmp(fa.constData(), fb.constData(), size_t(m));
    return c != 0 ? c : fa.size() - fb.size();
}

void RegisterFunctions(sqlite3* db)
{
    // SQLITE_DETERMINISTIC lets SQLite use these functions in indexes and fold calls with constant
    // arguments; a connection without them cannot prepare SQL that names year(), month() or
    // DateValue().
    sqlite3_create_function(db, "year", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, SqlYear, nullptr, nullptr);
    sqlite3_create_function(db, "month", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, SqlMonth, nullptr, nullptr);
    sqlite3_create_function(db, "DateValue", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, SqlDateValue, nullptr, nullptr);
    // This NOCASE replaces the built-in one for this connection only, so it must be registered
    // before any statement compares with NOCASE; OpenWith and Create call this before their first
    // SQL.
    sqlite3_create_collation(db, "NOCASE", SQLITE_UTF8, nullptr, CompareNoCase);
}

// The conversion Query applies to a column, chosen from its declared type; Plain lets the stored
// value's storage class decide.
enum class EColumnKind { Plain, Integer, Real, Boolean, Date };

// Case-insensitive search without allocating: runs for every column of every query.
bool TypeContains(const char* type, const char* word)
{
    // sqlite3_strglob is case-sensitive and matches the whole text, so callers pass an upper-cased
    // type. "*INT*" finds INT anywhere, while a pattern without a star, such as "BIT", matches
    // only a type that is exactly BIT.
    return sqlite3_strglob(word, type) == 0;
}

EColumnKind KindOf(const char* declType)
{
    if (!declType)
        return EColumnKind::Plain;
    // The type is copied upper-cased into a 64-byte buffer; only a-z change, and a longer declared
    // type is cut at 63 characters.
    char upper[64];
    size_t n = 0;
    for (; declType[n] && n + 1 < sizeof upper; ++n)
        upper[n] = (declType[n] >= 'a' && declType[n] <= 'z') ? char(declType[n] - 32) : declType[n];
    upper[n] = 0;
    // The tests run in this order and the first match wins: "DATETIME" is a Date, "TINYINT" an
    // Integer and "DOUBLE PRECISION" a Real.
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
    // A value that fits in 32 bits comes back as int, a larger one as qlonglong: 3000000000
    // exceeds INT_MAX (2147483647) and yields a qlonglong.
    const sqlite3_int64 v = sqlite3_column_int64(stmt, i);
    if (v >= INT_MIN && v <= INT_MAX)
        return QVariant(static_cast<int>(v));
    return QVariant(static_cast<qlonglong>(v));
}

QVariant ColumnValue(sqlite3_stmt* stmt, int i, EColumnKind kind, bool dateExpression)
{
    // The storage class is checked first, so NULL becomes a null QVariant whatever the declared
    // kind.
    const int storage = sqlite3_column_type(stmt, i);
    if (storage == SQLITE_NULL)
        return {};
    switch (kind) {
    case EColumnKind::Boolean:
        // The value is read as an integer, and any non-zero value is true.
        return QVariant(sqlite3_column_int64(stmt, i) != 0);
    case EColumnKind::Date: {
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)));
        // Only the first ten characters are parsed; when they are no ISO date, the whole stored
        // text is returned as a QString rather than lost.
        const QDate date = QDate::fromString(text.left(10), Qt::ISODate);
        return date.isValid() ? QVariant(date) : QVariant(text);
    }
    default:
        break;
    }
    // For the Integer, Real and Plain kinds the stored value decides: a float held in an INTEGER
    // column comes back as a double.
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
        if (dateExpression && text.size() == 10 && text[4] == QLatin1Char('-')
            && text[7] == QLatin1Char('-')) {
            // Only the exact yyyy-mm-dd shape, with dashes at positions 4 and 7, is tried, and the
            // parsed date must be valid.
            const QDate date = QDate::fromString(text, Qt::ISODate);
            if (date.isValid())
                return QVariant(date);
        }
        return QVariant(text);
    }
    }
}

// The columns a statement reads, reported by the engine while it prepares the statement.
using CColumnReads = QVector<QPair<QByteArray, QByteArray>>; // table, column

// This is an authorizer callback, installed only while Prepare runs. It answers SQLITE_OK to
// everything, so it records reads and never refuses one; reads with an empty column name are not
// recorded.
int CollectReads(void* reads, int action, const char* table, const char* column, const char*, const char*)
{
    if (action == SQLITE_READ && table && column && *column)
        static_cast<CColumnReads*>(reads)->append(qMakePair(QByteArray(table), QByteArray(column)));
    return SQLITE_OK;
}

bool IsWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// The result expressions of the first SELECT as written; empty when sql starts otherwise.
QStringList ResultExpressions(const QString& sql)
{
    // These words end the result list only outside parentheses, so the FROM of a subquery such as
    // "(SELECT x FROM t)" does not end it.
    static const QStringList kEnds = {QStringLiteral("FROM"), QStringLiteral("WHERE"), QStringLiteral("GROUP"),
                                      QStringLiteral("ORDER"), QStringLiteral("LIMIT"), QStringLiteral("UNION"),
                                      QStringLiteral("EXCEPT"), QStringLiteral("INTERSECT"), QStringLiteral("WINDOW")};
    const QString text = sql.trimmed();
    // "SELECTED" or "SELECT_x" is refused, because the seventh character continues the same word.
    if (!text.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) || (text.size() > 6 && IsWordChar(text[6])))
        return {};
    QStringList expressions;
    QString current;
    int depth = 0;
    // Scanning starts right after SELECT and splits at top-level commas. Example: "SELECT
    // max(datum), name FROM t" yields " max(datum)" and " name", with their leading spaces.
    for (int i = 6; i < text.size();) {
        const QChar c = text[i];
        // A quoted string or identifier is copied whole, so a comma or keyword inside it is not
        // seen; an unclosed quote runs to the end of the text.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            int end = text.indexOf(close, i + 1);
            end = end < 0 ? text.size() : end + 1;
            current += text.mid(i, end - i);
            i = end;
            continue;
        }
        // A word is read whole before it is compared, so "FROMAGE" does not end the list as FROM
        // would.
        if (IsWordChar(c) && (i == 0 || !IsWordChar(text[i - 1]))) {
            int end = i;
            while (end < text.size() && IsWordChar(text[end]))
                ++end;
            const QString word = text.mid(i, end - i);
            if (depth == 0 && kEnds.contains(word, Qt::CaseInsensitive))
                break;
            current += word;
            i = end;
            continue;
        }
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        if (depth == 0 && c == QLatin1Char(',')) {
            expressions << current;
            current.clear();
        } else {
            current += c;
        }
        ++i;
    }
    // The last expression is added after the loop, so "SELECT 1" yields one expression.
    expressions << current;
    return expressions;
}

// Which result columns without a declared type are computed from a DATE column: only their
// ISO texts become dates, so a text that merely looks like one stays a text.
QVector<bool> DateExpressions(sqlite3* db, sqlite3_stmt* stmt, const QString& sql, const CColumnReads& reads)
{
    const int count = sqlite3_column_count(stmt);
    QVector<bool> flags(count, false);
    QStringList dateColumns;
    for (const auto& read : reads) {
        const char* declType = nullptr;
        // Each recorded read is looked up for its declared type; only the column name of a DATE
        // column is kept, lower-cased, to be matched against words of the expressions.
        if (sqlite3_table_column_metadata(db, nullptr, read.first.constData(), read.second.constData(), &declType,
                                          nullptr, nullptr, nullptr, nullptr) == SQLITE_OK
            && KindOf(declType) == EColumnKind::Date)
            dateColumns << QString::fromUtf8(read.second).toLower();
    }
    // When no DATE column is read, no flag can be set and the SQL text is not scanned.
    if (dateColumns.isEmpty())
        return flags;
    const QStringList expressions = ResultExpressions(sql);
    static const QRegularExpression kWord(QStringLiteral("[\\w]+"), QRegularExpression::UseUnicodePropertiesOption);
    for (int i = 0; i < count; ++i) {
        // A column with a declared type is converted through KindOf in Query, so it needs no flag.
        if (sqlite3_column_decltype(stmt, i))
            continue;
        if (expressions.size() != count) {
            // Result columns not told apart (a "*" over a subquery): any of them may be a date.
            flags[i] = true;
            continue;
        }
        // The words of the expression are compared lower-cased with the date column names.
        // Example: "max(datum) AS letzter" is flagged when datum is a DATE column.
        for (auto it = kWord.globalMatch(expressions[i]); it.hasNext();) {
            if (dateColumns.contains(it.next().captured().toLower())) {
                flags[i] = true;
                break;
            }
        }
    }
    return flags;
}

// Finalises the statement on every path.
// Borrows the prepared statement of the connection's cache and resets it when done,
// so a statement run again and again is parsed once.
class CStatement
{
public:
    CStatement(sqlite3* db, QHash<QString, CDatabase::SPrepared>& cache, const QString& sql) : m_pDb(db)
    {
        // take removes the entry, so a second CStatement for the same SQL made while this one
        // lives (a query run inside another's row loop) prepares its own statement instead of
        // sharing one that is mid-step.
        m_prepared = cache.take(sql);
        // If Prepare throws, the constructor fails and the destructor never runs, so nothing goes
        // into the cache.
        if (!m_prepared.pStmt)
            m_prepared = Prepare(db, sql);
        m_pCache = &cache;
        m_strSql = sql;
    }
    ~CStatement()
    {
        // Resetting and clearing the bindings readies the statement for its next borrower; the
        // destructor also runs during unwinding when Bind or Step threw.
        sqlite3_reset(m_prepared.pStmt);
        // The statement goes back into the cache unless the cache already holds 200 entries or
        // another copy of the same SQL was put back meanwhile; in that case it is finalised.
        sqlite3_clear_bindings(m_prepared.pStmt);
        // Only plain queries are kept; one-off statements (DDL, transactions) are dropped.
        if (m_pCache->size() < 200 && !m_pCache->contains(m_strSql))
            m_pCache->insert(m_strSql, m_prepared);
        else
            sqlite3_finalize(m_prepared.pStmt);
    }

    void Bind(const QVariantList& params)
    {
        // The count must match exactly: "WHERE a=? AND b=?" with one value throws before anything
        // runs.
        if (params.size() != sqlite3_bind_parameter_count(m_prepared.pStmt))
            throw CDbError(QStringLiteral("Falsche Anzahl von Parametern (%1 statt %2).")
                               .arg(params.size())
                               .arg(sqlite3_bind_parameter_count(m_prepared.pStmt)));
        // SQLite numbers parameters from 1.
        for (int i = 0; i < params.size(); ++i)
            BindOne(i + 1, params[i]);
    }

    bool Step()
    {
        // Any other result, such as SQLITE_BUSY after the busy timeout or a constraint failure,
        // becomes a CDbError carrying the connection's reason.
        const int rc = sqlite3_step(m_prepared.pStmt);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        throw CDbError(Reason(m_pDb));
    }

    sqlite3_stmt* Handle() const { return m_prepared.pStmt; }
    const QVector<bool>& DateExpressions() const { return m_prepared.dateExpressions; }

private:
    static CDatabase::SPrepared Prepare(sqlite3* db, const QString& sql)
    {
        const QByteArray text = sql.toUtf8();
        CColumnReads reads;
        CDatabase::SPrepared prepared;
        const char* tail = nullptr;
        // The authorizer is set only around this prepare, so CollectReads sees the reads of this
        // statement alone; it is removed before rc is checked, so a failed prepare does not leave
        // it installed.
        sqlite3_set_authorizer(db, &CollectReads, &reads);
        const int rc = sqlite3_prepare_v2(db, text.constData(), text.size(), &prepared.pStmt, &tail);
        sqlite3_set_authorizer(db, nullptr, nullptr);
        if (rc != SQLITE_OK)
            throw CDbError(Reason(db));
        if (!prepared.pStmt)
            throw CDbError(QStringLiteral("Leere SQL-Anweisung."));
        // Running only the first of several statements would report the rest as done.
        if (tail && tail < text.constData() + text.size()) {
            // The rest after the first statement is prepared as well. Whitespace or a comment
            // yields no statement and passes, while a second statement or text that does not
            // prepare is refused: "SELECT 1;" passes, "SELECT 1; SELECT 2" throws.
            sqlite3_stmt* next = nullptr;
            const int rcNext = sqlite3_prepare_v2(db, tail, int(text.constData() + text.size() - tail), &next, nullptr);
            const bool more = rcNext != SQLITE_OK || next;
            sqlite3_finalize(next);
            if (more) {
                sqlite3_finalize(prepared.pStmt);
                throw CDbError(QStringLiteral("Die SQL-Anweisung enthält mehr als eine Anweisung."));
            }
        }
        // The date flags are worked out once here and stay cached with the statement.
        prepared.dateExpressions = ::DateExpressions(db, prepared.pStmt, sql, reads);
        return prepared;
    }

    void BindOne(int index, const QVariant& value)
    {
        int rc = SQLITE_OK;
        // A null QVariant binds NULL, whatever type it holds.
        if (value.isNull()) {
            rc = sqlite3_bind_null(m_prepared.pStmt, index);
        } else {
            switch (value.typeId()) {
            case QMetaType::Bool:
                rc = sqlite3_bind_int(m_prepared.pStmt, index, value.toBool() ? 1 : 0);
                break;
            // All of the listed integer types bind as 64-bit integers.
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Long:
            case QMetaType::LongLong:
            case QMetaType::Short:
            case QMetaType::UShort:
                rc = sqlite3_bind_int64(m_prepared.pStmt, index, value.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(m_prepared.pStmt, index, value.toDouble());
                break;
            // An invalid QDate binds NULL; a valid one binds as yyyy-mm-dd text, the form DateOf
            // and ColumnValue read back.
            case QMetaType::QDate: {
                const QDate date = value.toDate();
                if (!date.isValid()) {
                    rc = sqlite3_bind_null(m_prepared.pStmt, index);
                } else {
                    const QByteArray iso = date.toString(Qt::ISODate).toLatin1();
                    // SQLITE_TRANSIENT makes SQLite copy the bytes, because iso is destroyed at
                    // the end of this block.
                    rc = sqlite3_bind_text(m_prepared.pStmt, index, iso.constData(), iso.size(), SQLITE_TRANSIENT);
                }
                break;
            }
            case QMetaType::QByteArray: {
                const QByteArray data = value.toByteArray();
                rc = sqlite3_bind_blob(m_prepared.pStmt, index, data.constData(), data.size(), SQLITE_TRANSIENT);
                break;
            }
            // Any other type, QString included, binds as the UTF-8 text of toString().
            default: {
                const QByteArray text = value.toString().toUtf8();
                rc = sqlite3_bind_text(m_prepared.pStmt, index, text.constData(), text.size(), SQLITE_TRANSIENT);
                break;
            }
            }
        }
        // A failed bind, for example an index out of range or a value too big, throws.
        if (rc != SQLITE_OK)
            throw CDbError(Reason(m_pDb));
    }

    sqlite3* m_pDb;
    CDatabase::SPrepared m_prepared;
    QHash<QString, CDatabase::SPrepared>* m_pCache = nullptr;
    QString m_strSql;
};

} // namespace

CDatabase::CDatabase() = default;

CDatabase::~CDatabase()
{
    // Close finalises the cached statements before it closes the connection.
    Close();
}

// Example: ";PWD=a;b" finds PWD= at 1, right after ';', and returns "a;b". "XPWD=1;PWD=2" skips
// the first match and returns "2". Without a match the result is an empty QString.
QString CDatabase::PasswordOf(const QString& connect)
{
    const QString key = QStringLiteral("PWD=");
    for (int at = connect.indexOf(key, 0, Qt::CaseInsensitive); at >= 0;
         at = connect.indexOf(key, at + 1, Qt::CaseInsensitive)) {
        // A match counts only at the start or directly after ';', so a key whose name merely ends
        // in PWD is skipped.
        if (at == 0 || connect[at - 1] == QLatin1Char(';'))
            return connect.mid(at + key.size());
    }
    return {};
}

bool CDatabase::IsReadOnly() const
{
    // sqlite3_db_readonly gives 1 for read-only, 0 for writable and -1 for an unknown database
    // name, and only 1 counts here. A connection asked for read-write falls back to read-only when
    // the file is write-protected.
    return m_pDb && sqlite3_db_readonly(m_pDb, "main") == 1;
}

void CDatabase::Open(const QString& path, const QString& connect)
{
    OpenWith(path, connect, SQLITE_OPEN_READWRITE);
}

void CDatabase::OpenReadOnly(const QString& path, const QString& connect)
{
    OpenWith(path, connect, SQLITE_OPEN_READONLY);
}

void CDatabase::OpenWith(const QString& path, const QString& connect, int flags)
{
    // Any earlier connection is closed first, and every failure below leaves the object closed.
    Close();
    const QFileInfo info(path);
    // Checked here because the open flags lack SQLITE_OPEN_CREATE, so a missing path or a
    // directory is refused with its own message instead of an engine error.
    if (!info.exists())
        throw CDbError(QStringLiteral("Die Datenbank \"%1\" wurde nicht gefunden.").arg(path));
    if (!info.isFile())
        throw CDbError(QStringLiteral("\"%1\" ist keine Datenbankdatei.").arg(path));

    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // sqlite3_open_v2 usually hands back a handle even when it fails; that handle carries the
        // reason and must be closed. A null handle means memory ran out.
        const QString text = db ? Reason(db) : EngineReason(SQLITE_NOMEM, QStringLiteral("out of memory"));
        sqlite3_close(db);
        throw CDbError(QStringLiteral("Die Datenbank \"%1\" kann nicht geöffnet werden: %2").arg(path, text));
    }
    // m_pDb is set before the setup steps because Execute and Query refuse a closed connection.
    m_pDb = db;
    m_strPath = path;
    try {
        // With these off, double-quoted text is only ever an identifier, so a misspelt "column"
        // errors instead of silently becoming a string literal.
        sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
        // A statement waits up to 5000 ms for another connection's lock before it fails as busy.
        sqlite3_busy_timeout(db, 5000);
        RegisterFunctions(db);
        // Foreign-key enforcement is a per-connection setting and is off in SQLite unless switched
        // on.
        Execute(QStringLiteral("PRAGMA foreign_keys=ON"));
        // The password is checked before quick_check, so a foreign file or a wrong password is
        // refused before the whole file is read.
        CheckPassword(connect);
        QuickCheck();
    } catch (const CDbError& e) {
        // The connection is closed so the object is not left half set up, and the reason is
        // wrapped with the path.
        Close();
        throw CDbError(QStringLiteral("Die Datenbank \"%1\" kann nicht geöffnet werden: %2").arg(path, e.Text()));
    }
}

void CDatabase::CheckPassword(const QString& connect)
{
    CDbRows rows;
    try {
        // A file that is not an SQLite database already fails here, as does a database without the
        // access table.
        rows = Query(QStringLiteral("SELECT salz, hash FROM %1").arg(QLatin1String(kAccessTable)));
    } catch (const CDbError& e) {
        if (sqlite3_errcode(m_pDb) == SQLITE_CORRUPT)
            throw CDbError(QStringLiteral("Die Datei ist beschädigt."));
        // A text file reads as "file is not a database"; a foreign SQLite file lacks the table.
        bool bOurs = false;
        try {
            // HasTable can itself throw on a file that is no database, and that also counts as not
            // ours.
            bOurs = HasTable(QLatin1String(kAccessTable));
        } catch (const CDbError&) {
        }
        if (!bOurs)
            throw CDbError(QStringLiteral("Die Datei ist keine Datenbank dieses Programms."));
        // The table exists, so the original error is passed on unchanged.
        throw;
    }
    // Exactly one row must exist, and its hash must equal HashPassword of its salt and the given
    // password; a connect string without PWD= is checked as an empty password.
    if (rows.rows.size() != 1
        || HashPassword(rows.rows[0][0].toString(), PasswordOf(connect)) != rows.rows[0][1].toString())
        throw CDbError(QStringLiteral("Ungültiges Kennwort."));
}

void CDatabase::QuickCheck()
{
    // A file with damaged pages would open with tables that look empty; reading changes nothing.
    bool ok = false;
    try {
        // quick_check returns a single row "ok" for a sound file and otherwise rows naming
        // problems; any other result, or an error, counts as damage.
        const CDbRows rows = Query(QStringLiteral("PRAGMA quick_check"));
        ok = rows.rows.size() == 1 && rows.rows[0].value(0).toString() == QLatin1String("ok");
    } catch (const CDbError&) {
    }
    if (!ok)
        throw CDbError(QStringLiteral("Die Datei ist beschädigt."));
}

void CDatabase::Close()
{
    if (!m_pDb)
        return;
    // Cached statements are finalised first, because sqlite3_close_v2 would otherwise keep the
    // connection alive until they were.
    for (const SPrepared& prepared : std::as_const(m_cache))
        sqlite3_finalize(prepared.pStmt);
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
    // Any rows are stepped through and dropped until SQLITE_DONE, so the statement runs to its
    // end.
    while (stmt.Step()) {
    }
}

int CDatabase::ChangedRows() const
{
    // sqlite3_changes counts the rows of the most recent INSERT, UPDATE or DELETE on this
    // connection; with no connection the result is 0.
    return m_pDb ? sqlite3_changes(m_pDb) : 0;
}

CDbRows CDatabase::Query(const QString& sql, const QVariantList& params)
{
    if (!m_pDb)
        throw CDbError(QStringLiteral("Die Datenbank ist nicht geöffnet."));
    CStatement stmt(m_pDb, m_cache, sql);
    stmt.Bind(params);
    CDbRows result;
    // Column names and kinds come from the prepared statement once, before the first step, and
    // apply to every row.
    const int count = sqlite3_column_count(stmt.Handle());
    std::vector<EColumnKind> kinds(count);
    // value(i) gives false for an index past the end of the flags.
    const QVector<bool>& dateExpressions = stmt.DateExpressions();
    for (int i = 0; i < count; ++i) {
        result.columns << QString::fromUtf8(sqlite3_column_name(stmt.Handle(), i));
        kinds[i] = KindOf(sqlite3_column_decltype(stmt.Handle(), i));
    }
    while (stmt.Step()) {
        QVariantList row;
        row.reserve(count);
        for (int i = 0; i < count; ++i)
            row << ColumnValue(stmt.Handle(), i, kinds[i], dateExpressions.value(i));
        result.rows << row;
    }
    return result;
}

void CDatabase::Begin()
{
    // IMMEDIATE takes the write lock at once, so a busy database fails at Begin, after the
    // timeout, rather than at a later write.
    Execute(QStringLiteral("BEGIN IMMEDIATE"));
}

void CDatabase::Commit()
{
    Execute(QStringLiteral("COMMIT"));
}

void CDatabase::Rollback()
{
    // With no open transaction (autocommit on), nothing runs, so calling Rollback after a failed
    // Begin or Commit does not throw for lack of a transaction.
    if (m_pDb && !sqlite3_get_autocommit(m_pDb))
        Execute(QStringLiteral("ROLLBACK"));
}

bool CDatabase::HasTable(const QString& table)
{
    // The comparison uses the registered NOCASE, so the table is found in any letter case.
    return !Query(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE"),
                  {table})
                .IsEmpty();
}

QStringList CDatabase::Tables()
{
    QStringList names;
    // SQLite's own tables and the password table are left out, and the names come sorted.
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
    // The target file name is bound as a parameter; SQLite writes the copy there and requires that
    // the file does not exist yet or is empty.
    Execute(QStringLiteral("VACUUM INTO ?"), {destination});
}

void CDatabase::Create(const QString& path, const QString& connect)
{
    // An existing file is never overwritten.
    if (QFileInfo::exists(path))
        throw CDbError(QStringLiteral("Die Datei \"%1\" besteht schon.").arg(path));
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        const QString text = db ? Reason(db) : EngineReason(SQLITE_NOMEM, QStringLiteral("out of memory"));
        sqlite3_close(db);
        throw CDbError(QStringLiteral("Die Datei \"%1\" kann nicht angelegt werden: %2").arg(path, text));
    }
    // Registered before the first table exists, so the new file is built with the same NOCASE and
    // date functions that OpenWith installs.
    RegisterFunctions(db);
    // The temporary object owns the handle, so Execute works on it and its destructor closes the
    // file when Create returns.
    CDatabase file;
    file.m_pDb = db;
    file.m_strPath = path;
    try {
        file.Execute(QStringLiteral("CREATE TABLE %1 (salz TEXT NOT NULL, hash TEXT NOT NULL)")
                         .arg(QLatin1String(kAccessTable)));
        // The single row starts empty and is filled by SetPassword, whose UPDATE has no WHERE.
        file.Execute(QStringLiteral("INSERT INTO %1 VALUES ('', '')").arg(QLatin1String(kAccessTable)));
        file.SetPassword(connect);
    } catch (const CDbError& e) {
        // A failed setup closes the handle and deletes the half-made file, so no unusable file is
        // left behind.
        file.Close();
        QFile::remove(path);
        throw CDbError(QStringLiteral("Die Datei \"%1\" kann nicht angelegt werden: %2").arg(path, e.Text()));
    }
}

void CDatabase::SetPassword(const QString& connect)
{
    // Each password change gets a fresh 64-bit salt from the system random source, written as 1 to
    // 16 hex digits.
    const QString salt = QString::number(QRandomGenerator::system()->generate64(), 16);
    // Every row of the access table is updated, and Create puts exactly one there; the stored hash
    // is HashPassword of the new salt and the password.
    Execute(QStringLiteral("UPDATE %1 SET salz=?, hash=?").arg(QLatin1String(kAccessTable)),
            {salt, HashPassword(salt, PasswordOf(connect))});
}

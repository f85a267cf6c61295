/*
 * Holds the open database with the program directory, connect string and version, and wraps
 * queries for the screens. Construction derives everything from the directory, opens the database
 * with a schema upgrade and makes the picture folder. The query helpers clear m_strLastError,
 * catch CDbError, log it through Discard and answer "-1", false or empty. QueryTable leaves its
 * result column by column in m_pResult, which QueryColumn and GetAnimal read right after; static
 * helpers turn values into text and split texts.
 */
#include "kit/VidovuzevDoc.h"
#include "store/AnimalStore.h"
#include "store/Backup.h"
#include "store/DateRules.h"
#include "store/NumText.h"
#include "store/StoreValues.h"
#include "kit/FailedRead.h"
#include "kit/ProgramSettings.h"
#include "db/SchemaUpgrade.h"

#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QTreeWidget>

#include <algorithm>

// Order matters: the connect string and database path are built from m_strProgDir, and
// OpenDatabase needs both; a CDbError from it leaves the constructor.
CVidovuzevDoc::CVidovuzevDoc(const QString& progDir)
{
    m_strVersion = QStringLiteral("5.7");
    m_strProgDir = ProgDirOf(progDir);
    m_strConnect = ConnectOf(m_strProgDir);
    m_nUser = 0;
    m_strDbPath = StartDbPath(m_strProgDir);
    OpenDatabase();

    // Picture names are matched without regard to case, so an existing "Bilder" serves too.
    QDir dir(m_strProgDir);
    if (!dir.exists(QStringLiteral("bilder")) && !dir.exists(QStringLiteral("Bilder")))
        dir.mkdir(QStringLiteral("bilder"));
}

QString CVidovuzevDoc::ProgDirOf(const QString& progDir)
{
    // An empty argument means the current directory; the result always ends with "/", e.g.
    // "/opt/zucht" becomes "/opt/zucht/".
    QString dir = QDir(progDir.isEmpty() ? QDir::currentPath() : progDir).absolutePath();
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

QString CVidovuzevDoc::StartDbPath(const QString& progDir)
{
    return ProgDirOf(progDir) + QStringLiteral("daten/tovik.mdb");
}

QString CVidovuzevDoc::ConnectOf(const QString& progDir)
{
    return QStringLiteral(";PWD=") + CProgramSettings::DatabasePassword(ProgDirOf(progDir));
}

CVidovuzevDoc::~CVidovuzevDoc()
{
    m_db.Close();
}

// Closing first lets the same call reopen after m_strDbPath changed; ResetFailedReads lets the
// first failed read of the newly opened database be told again.
void CVidovuzevDoc::OpenDatabase()
{
    m_db.Close();
    ResetFailedReads();
    m_db.Open(m_strDbPath, m_strConnect);
    try {
        UpgradeSchema();
    } catch (const CDbError&) {
        // A failed upgrade leaves no open database behind before the error reaches the caller.
        m_db.Close();
        throw;
    }
}

void CVidovuzevDoc::UpgradeSchema()
{
    CSchemaUpgrade::Run(m_db);
}

void CVidovuzevDoc::CompactAndReopen()
{
    CBackup(m_db, m_strProgDir, m_strConnect).Compact();
}

void CVidovuzevDoc::Discard(const CDbError& error, const QString& sql)
{
    m_strLastError = error.Text();
    qWarning().noquote() << "SQL:" << error.Text() << "in" << sql;
}

// No row and an error both answer "-1"; only m_strLastError, cleared here and set by Discard,
// tells them apart.
QString CVidovuzevDoc::QueryScalar(CDatabase& db, const QString& sql, const QVariantList& params)
{
    m_strLastError.clear();
    try {
        const CDbRows rows = db.Query(sql, params);
        if (rows.IsEmpty() || rows.rows[0].isEmpty())
            return QStringLiteral("-1");
        return VariantToString(rows.rows[0][0]);
    } catch (const CDbError& e) {
        Discard(e, sql);
        return QStringLiteral("-1");
    }
}

bool CVidovuzevDoc::ExecuteSql(CDatabase& db, const QString& sql, const QVariantList& params)
{
    m_strLastError.clear();
    try {
        db.Execute(sql, params);
        return true;
    } catch (const CDbError& e) {
        Discard(e, sql);
        return false;
    }
}

// Turns rows into columns: m_pResult[c][r] is column c of row r, so 2 rows of 3 columns give 3
// lists of 2. An error or no row returns false and leaves the previous m_pResult in place.
bool CVidovuzevDoc::QueryTable(CDatabase& db, const QString& sql, const QVariantList& params)
{
    m_strLastError.clear();
    CDbRows rows;
    try {
        rows = db.Query(sql, params);
    } catch (const CDbError& e) {
        Discard(e, sql);
        return false;
    }
    if (rows.IsEmpty())
        return false;
    const int columnCount = rows.columns.size();
    QVector<QStringList> result(columnCount);
    for (QStringList& column : result)
        column.reserve(rows.rows.size());
    for (const QVariantList& row : rows.rows) {
        for (int c = 0; c < columnCount; ++c)
            result[c] << VariantToString(row[c]);
    }
    m_pResult = std::move(result);
    return true;
}

// Only the first column is kept; out is empty on an error or when there is no row.
void CVidovuzevDoc::QueryColumn(CDatabase& db, QStringList& out, const QString& sql, const QVariantList& params)
{
    out.clear();
    if (QueryTable(db, sql, params))
        out = m_pResult[0];
}

// The box is cleared first, so a failed query leaves it empty.
void CVidovuzevDoc::FillComboBox(CDatabase& db, QComboBox* pBox, const QString& sql, const QVariantList& params)
{
    pBox->clear();
    QStringList entries;
    QueryColumn(db, entries, sql, params);
    pBox->addItems(entries);
}

// An animal not found, or a failed query, gives -1 from the text "-1".
qint64 CVidovuzevDoc::FindAnimalId(const QString& rechts, const QString& links, const QString& rasse)
{
    // Several rows with the same ears and breed: the oldest row counts.
    return QueryScalar(
               m_db, QStringLiteral("SELECT id FROM Vidovuzev WHERE rechts=? AND links=? AND rasse=? ORDER BY id LIMIT 1"),
               {rechts, links, rasse})
        .toLongLong();
}

qint64 CVidovuzevDoc::MaxAnimalId()
{
    // Callers add 1 for a new id, so an empty table starts at 2.
    try {
        return std::max<qint64>(1, CAnimalStore(m_db).MaxId());
    } catch (const CDbError& error) {
        // There is no SQL text here, so the log names the call instead; an error gives 1, as an
        // empty table does.
        Discard(error, QStringLiteral("MaxId"));
        return 1;
    }
}

// An empty name stores nothing and counts as success. The insert adds the name only when no row
// has it, so two calls add one row; the name is bound once per placeholder.
bool CVidovuzevDoc::AddBreederIfNew(const QString& name)
{
    if (name.isEmpty()) {
        m_strLastError.clear();
        return true;
    }
    return ExecuteSql(m_db,
                      QStringLiteral("INSERT INTO Adressen (name) SELECT ? WHERE NOT EXISTS "
                                     "(SELECT 1 FROM Adressen WHERE name=?)"),
                      {name, name});
}

// An unknown id or an error returns the default TIERDATEN. The indexes follow the SELECT's column
// order and read row 0, so changing the column list means changing them too.
TIERDATEN CVidovuzevDoc::GetAnimal(qint64 id)
{
    TIERDATEN animal;
    if (!QueryTable(m_db,
                    QString::fromUtf8("SELECT rechts, links, rasse, farbe, züchter, geburt, wurf, kurzbemerk, "
                                      "stammfarbe, vaterid, mutterid FROM Vidovuzev WHERE id=?"),
                    {id}))
        return animal;
    animal.rechts = m_pResult[0][0];
    animal.links = m_pResult[1][0];
    animal.rasse = m_pResult[2][0];
    animal.farbe = m_pResult[3][0];
    animal.züchter = m_pResult[4][0];
    animal.geburt = m_pResult[5][0];
    animal.wurf = m_pResult[6][0];
    animal.kurzbemerk = m_pResult[7][0];
    animal.stammfarbe = m_pResult[8][0];
    // A NULL parent id arrives as empty text from VariantToString and becomes -1.
    animal.vaterid = m_pResult[9][0].isEmpty() ? -1 : m_pResult[9][0].toLongLong();
    animal.mutterid = m_pResult[10][0].isEmpty() ? -1 : m_pResult[10][0].toLongLong();
    return animal;
}

// Integers come out as decimal digits, doubles through FormatFixed2, dates through FormatDate and
// booleans as "1" or "0"; NULL and types not listed, such as QDateTime, give empty text.
QString CVidovuzevDoc::VariantToString(const QVariant& value)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::Char:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        return QString::number(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return FormatFixed2(value.toDouble());
    case QMetaType::QDate:
        return FormatDate(value.toDate());
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        return {};
    }
}

QVariant CVidovuzevDoc::DateParam(const QString& text)
{
    return DateOrNull(text);
}

void CVidovuzevDoc::DeleteAllColumns(QTreeWidget* pList)
{
    pList->clear();
    pList->setColumnCount(0);
}

// E.g. {"3","7"} gives "(3,7)"; no entries give empty text rather than "()". The entries are
// joined as they are, without quotes.
QString CVidovuzevDoc::JoinInList(const QStringList& entries)
{
    if (entries.isEmpty())
        return {};
    return QLatin1Char('(') + entries.join(QLatin1Char(',')) + QLatin1Char(')');
}

// The separator is two spaces: "1A2  3B4" gives "1A2" and "3B4".
void CVidovuzevDoc::SplitTwo(const QString& text, QString& first, QString& second)
{
    const int p = text.indexOf(QStringLiteral("  "));
    if (p < 0) {
        first.clear();
        second = text.mid(1);
        return;
    }
    first = text.left(p);
    second = text.mid(p + 2);
}

void CVidovuzevDoc::SplitThree(const QString& text, QString& first, QString& second, QString& third)
{
    const int p1 = text.indexOf(QStringLiteral("  "));
    const int p2 = text.indexOf(QStringLiteral("  "), p1 + 1);
    if (p1 < 0 || p2 < 0) {
        // Fewer than two separators: what stands before the first is all there is.
        first = p1 < 0 ? text : text.left(p1);
        second = p1 < 0 ? QString() : text.mid(p1 + 2);
        third.clear();
        return;
    }
    first = text.left(p1);
    second = text.mid(p1 + 2, p2 - p1 - 2);
    third = text.mid(p2 + 2);
}

namespace {
// Only trailing whitespace goes; leading spaces stay, unlike with trimmed().
QString TrimRight(const QString& text)
{
    int end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return text.left(end);
}
}

void CVidovuzevDoc::SplitTwoLines(const QString& text, QString& first, QString& rest)
{
    // Qt's editors end lines with "\n"; older texts carry "\r\n". Both split alike.
    const int lf = text.indexOf(QLatin1Char('\n'));
    if (lf < 0) {
        first = TrimRight(text);
        rest.clear();
        return;
    }
    // E.g. "Name\r\nmehr\n": lf is 5 and the "\r" at 4 makes end 4, so first is "Name" and rest is
    // "mehr".
    const int end = (lf > 0 && text[lf - 1] == QLatin1Char('\r')) ? lf - 1 : lf;
    first = TrimRight(text.left(end));
    rest = end <= 0 ? QString() : TrimRight(text.mid(lf + 1));
}

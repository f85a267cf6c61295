/*
 * Reads and fills the tables of an export file (vidovuzev, Angora, bewertungen, Adressen, Rassen)
 * through a CDatabase. The Insert methods write rows as given. The readers clean up what a file
 * may hold: ids that are no number become -1, the doe flag may be a bool or a number, and dates
 * may be old "%d.%m.%Y" text. Each insert statement is built on first use and kept as text in a
 * function static, so it serves every CDatabase a store is made with.
 */
#include "store/ExportFileStore.h"
#include "store/StoreValues.h"
#include "db/Database.h"
#include "db/Schema.h"
#include "store/DateRules.h"
#include "store/NumText.h"

namespace {

const char* const kAnimalColumns =
    "id, status, geschlecht, rechts, links, rasse, farbe, züchter, geburt, wurf, kurzbemerk, vaterid, mutterid";
const char* const kBreederColumns = "name, straße, ort, telefon, fax, email, homepage, handy, verein";

// Files of older versions may carry a birth date as "%d.%m.%Y" text.
QString DateText(const QVariant& value)
{
    if (value.isNull() || value.typeId() == QMetaType::QDate)
        return TextValue(value);
    // Old text such as "5.3.2011" becomes "05.03.2011"; text that does not parse gives an empty
    // date.
    const QDate date = QDate::fromString(value.toString().trimmed(), QStringLiteral("d.M.yyyy"));
    return date.isValid() ? FormatDate(date) : QString();
}

QVariant TextOrNull(const QString& text)
{
    // An empty breeder is stored as NULL, not as empty text.
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// An id, or -1 (no animal) for a null or a text that is no number.
qint64 IdOf(const QVariant& value)
{
    bool bOk = false;
    // A null converts to empty text and fails to parse, so it gives -1; " 42 " gives 42.
    const qint64 id = value.toString().trimmed().toLongLong(&bOk);
    return bOk ? id : -1;
}

bool IsDoe(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    // Any other value counts as a doe when ToIntLeading of its text is not 0.
    return ToIntLeading(value.toString()) != 0;
}

// "INSERT INTO table (columns) VALUES (?, ...)", built once per table.
QString InsertSql(const QString& table, const QStringList& columns)
{
    // Needs at least one column; three columns give "?, ?, ?".
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, columns.join(QStringLiteral(", ")),
             QStringLiteral("?, ").repeated(columns.size() - 1) + QLatin1Char('?'));
}

QStringList Split(const char* columns)
{
    // Splits on ", " exactly, as the column constants are written.
    return QString::fromUtf8(columns).split(QStringLiteral(", "));
}

} // namespace

CExportFileStore::CExportFileStore(CDatabase& db) : m_db(db) {}

void CExportFileStore::InsertAnimal(const CExportAnimal& a)
{
    static const QString insert = InsertSql(QStringLiteral("vidovuzev"), Split(kAnimalColumns));
    // Thirteen values in the order of kAnimalColumns, with the flag written as 1 or 0.
    m_db.Execute(insert,
                 {a.id, a.status, a.bHaesin ? 1 : 0, a.rechts, a.links, a.rasse, a.farbe, TextOrNull(a.züchter),
                  DateOrNull(a.geburt), a.wurf, a.kurzbemerk, a.vaterid, a.mutterid});
}

void CExportFileStore::InsertAngora(const QVariantList& row)
{
    static const QString insert = InsertSql(QStringLiteral("Angora"), CSchema::Columns(QStringLiteral("Angora")));
    m_db.Execute(insert, row);
}

void CExportFileStore::InsertEvaluation(const QVariantList& row)
{
    static const QString insert =
        InsertSql(QStringLiteral("bewertungen"), CSchema::Columns(QStringLiteral("Bewertungen")));
    m_db.Execute(insert, row);
}

void CExportFileStore::InsertBreeder(const CBreederRecord& b)
{
    static const QString insert = InsertSql(QStringLiteral("Adressen"), Split(kBreederColumns));
    m_db.Execute(insert,
                 {b.name, b.straße, b.ort, b.telefon, b.fax, b.email, b.homepage, b.handy, b.verein});
}

void CExportFileStore::InsertBreed(const QString& rasse, const QString& kurz)
{
    m_db.Execute(QStringLiteral("INSERT INTO Rassen (rasse, kurz) VALUES (?, ?)"), {rasse, kurz});
}

QVector<CExportAnimal> CExportFileStore::Animals() const
{
    const CDbRows rows = m_db.Query(QStringLiteral("SELECT ") + QString::fromUtf8(kAnimalColumns)
                                    + QStringLiteral(" FROM vidovuzev ORDER BY id, rowid"));
    QVector<CExportAnimal> animals;
    animals.reserve(rows.rows.size());
    for (const QVariantList& r : rows.rows) {
        CExportAnimal a;
        a.id = IdOf(r.value(0));
        a.status = TextValue(r.value(1)).trimmed();
        a.bHaesin = IsDoe(r.value(2));
        a.rechts = TextValue(r.value(3));
        a.links = TextValue(r.value(4));
        a.rasse = TextValue(r.value(5));
        a.farbe = TextValue(r.value(6));
        a.züchter = TextValue(r.value(7));
        a.geburt = DateText(r.value(8));
        a.wurf = TextValue(r.value(9));
        a.kurzbemerk = TextValue(r.value(10));
        a.vaterid = IdOf(r.value(11));
        a.mutterid = IdOf(r.value(12));
        animals.append(a);
    }
    return animals;
}

QStringList CExportFileStore::AnimalTexts() const
{
    QStringList texts;
    const CDbRows rows = m_db.Query(QStringLiteral("SELECT rechts, links FROM vidovuzev ORDER BY rechts, links"));
    for (const QVariantList& r : rows.rows)
        texts << TextValue(r.value(0)) + QStringLiteral("  ") + TextValue(r.value(1));
    return texts;
}

QVector<QVariantList> CExportFileStore::AngoraRows() const
{
    QVector<QVariantList> rows =
        m_db.Query(QStringLiteral("SELECT ") + CSchema::Columns(QStringLiteral("Angora")).join(QStringLiteral(", "))
                   + QStringLiteral(" FROM Angora ORDER BY rowid"))
            .rows;
    for (QVariantList& row : rows)
        row[0] = IdOf(row[0]);
    return rows;
}

QVector<QVariantList> CExportFileStore::Evaluations() const
{
    QVector<QVariantList> rows =
        m_db.Query(QStringLiteral("SELECT ") + CSchema::Columns(QStringLiteral("Bewertungen")).join(QStringLiteral(", "))
                   + QStringLiteral(" FROM bewertungen ORDER BY id, nr"))
            .rows;
    for (QVariantList& row : rows) {
        // Column 1 is the animal id and column 2 the date; old date text becomes a date, or NULL
        // when it does not parse.
        row[1] = IdOf(row[1]);
        row[2] = DateOrNull(DateText(row[2]));
    }
    return rows;
}

QVector<CBreederRecord> CExportFileStore::Breeders() const
{
    QVector<CBreederRecord> breeders;
    // There is no ORDER BY, so breeders come in whatever order the database returns them.
    const CDbRows rows = m_db.Query(QStringLiteral("SELECT ") + QString::fromUtf8(kBreederColumns)
                                    + QStringLiteral(" FROM Adressen"));
    for (const QVariantList& r : rows.rows) {
        CBreederRecord b;
        b.name = TextValue(r.value(0));
        b.straße = TextValue(r.value(1));
        b.ort = TextValue(r.value(2));
        b.telefon = TextValue(r.value(3));
        b.fax = TextValue(r.value(4));
        b.email = TextValue(r.value(5));
        b.homepage = TextValue(r.value(6));
        b.handy = TextValue(r.value(7));
        b.verein = TextValue(r.value(8));
        breeders.append(b);
    }
    return breeders;
}

QVector<QPair<QString, QString>> CExportFileStore::Breeds() const
{
    QVector<QPair<QString, QString>> breeds;
    for (const QVariantList& r : m_db.Query(QStringLiteral("SELECT rasse, kurz FROM Rassen")).rows)
        breeds.append({TextValue(r.value(0)), TextValue(r.value(1))});
    return breeds;
}

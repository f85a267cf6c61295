#include "store/ExportFileStore.h"
#include "db/Database.h"
#include "db/Schema.h"
#include "store/DateRules.h"
#include "store/NumText.h"

namespace {

const char* const kAnimalColumns =
    "id, status, geschlecht, rechts, links, rasse, farbe, züchter, geburt, wurf, kurzbemerk, vaterid, mutterid";
const char* const kBreederColumns = "name, straße, ort, telefon, fax, email, homepage, handy, verein";

QString Text(const QVariant& value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDate)
        return FormatDate(value.toDate());
    return value.toString();
}

// Files of older versions may carry a birth date as "%d.%m.%Y" text.
QString DateText(const QVariant& value)
{
    if (value.isNull() || value.typeId() == QMetaType::QDate)
        return Text(value);
    const QDate date = QDate::fromString(value.toString().trimmed(), QStringLiteral("d.M.yyyy"));
    return date.isValid() ? FormatDate(date) : QString();
}

QVariant DateOrNull(const QString& text)
{
    const QDate date = QDate::fromString(text, QStringLiteral("d.M.yyyy"));
    return date.isValid() ? QVariant(date) : QVariant();
}

QVariant TextOrNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

qint64 IdOf(const QVariant& value)
{
    if (value.isNull())
        return -1;
    return value.typeId() == QMetaType::QString ? ToIntLeading(value.toString()) : value.toLongLong();
}

bool IsDoe(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    return ToIntLeading(value.toString()) != 0;
}

QString Placeholders(int count)
{
    QStringList marks;
    for (int i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

QString ColumnList(const QString& mainTable)
{
    return CSchema::Columns(mainTable).join(QStringLiteral(", "));
}

} // namespace

CExportFileStore::CExportFileStore(CDatabase& db) : m_db(db) {}

void CExportFileStore::InsertAnimal(const CExportAnimal& a)
{
    m_db.Execute(QStringLiteral("INSERT INTO vidovuzev (") + QString::fromUtf8(kAnimalColumns)
                     + QStringLiteral(") VALUES (") + Placeholders(13) + QLatin1Char(')'),
                 {a.id, a.status, a.bHaesin ? 1 : 0, a.rechts, a.links, a.rasse, a.farbe, TextOrNull(a.züchter),
                  DateOrNull(a.geburt), a.wurf, a.kurzbemerk, a.vaterid, a.mutterid});
}

void CExportFileStore::InsertAngora(const QVariantList& row)
{
    m_db.Execute(QStringLiteral("INSERT INTO Angora (") + ColumnList(QStringLiteral("Angora"))
                     + QStringLiteral(") VALUES (") + Placeholders(row.size()) + QLatin1Char(')'),
                 row);
}

void CExportFileStore::InsertEvaluation(const QVariantList& row)
{
    m_db.Execute(QStringLiteral("INSERT INTO bewertungen (") + ColumnList(QStringLiteral("Bewertungen"))
                     + QStringLiteral(") VALUES (") + Placeholders(row.size()) + QLatin1Char(')'),
                 row);
}

void CExportFileStore::InsertBreeder(const CBreederRecord& b)
{
    m_db.Execute(QStringLiteral("INSERT INTO Adressen (") + QString::fromUtf8(kBreederColumns)
                     + QStringLiteral(") VALUES (") + Placeholders(9) + QLatin1Char(')'),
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
        a.status = Text(r.value(1)).trimmed();
        a.bHaesin = IsDoe(r.value(2));
        a.rechts = Text(r.value(3));
        a.links = Text(r.value(4));
        a.rasse = Text(r.value(5));
        a.farbe = Text(r.value(6));
        a.züchter = Text(r.value(7));
        a.geburt = DateText(r.value(8));
        a.wurf = Text(r.value(9));
        a.kurzbemerk = Text(r.value(10));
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
        texts << Text(r.value(0)) + QStringLiteral("  ") + Text(r.value(1));
    return texts;
}

QVector<QVariantList> CExportFileStore::AngoraRows() const
{
    return m_db.Query(QStringLiteral("SELECT ") + ColumnList(QStringLiteral("Angora"))
                      + QStringLiteral(" FROM Angora ORDER BY rowid"))
        .rows;
}

QVector<QVariantList> CExportFileStore::Evaluations() const
{
    return m_db.Query(QStringLiteral("SELECT ") + ColumnList(QStringLiteral("Bewertungen"))
                      + QStringLiteral(" FROM bewertungen ORDER BY id, nr"))
        .rows;
}

QVector<CBreederRecord> CExportFileStore::Breeders() const
{
    QVector<CBreederRecord> breeders;
    const CDbRows rows = m_db.Query(QStringLiteral("SELECT ") + QString::fromUtf8(kBreederColumns)
                                    + QStringLiteral(" FROM Adressen"));
    for (const QVariantList& r : rows.rows) {
        CBreederRecord b;
        b.name = Text(r.value(0));
        b.straße = Text(r.value(1));
        b.ort = Text(r.value(2));
        b.telefon = Text(r.value(3));
        b.fax = Text(r.value(4));
        b.email = Text(r.value(5));
        b.homepage = Text(r.value(6));
        b.handy = Text(r.value(7));
        b.verein = Text(r.value(8));
        breeders.append(b);
    }
    return breeders;
}

QVector<QPair<QString, QString>> CExportFileStore::Breeds() const
{
    QVector<QPair<QString, QString>> breeds;
    for (const QVariantList& r : m_db.Query(QStringLiteral("SELECT rasse, kurz FROM Rassen")).rows)
        breeds.append({Text(r.value(0)), Text(r.value(1))});
    return breeds;
}

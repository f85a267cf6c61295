/*
 * Maps a buck's herd-book record to the Herdbuch table through one fixed column list. Columns
 * names the 33 columns after id, and Texts and FromTexts turn a record into texts and back in that
 * same order. Get reads one row per id and Save upserts it using those lists. The three must
 * change together, or values land in the wrong column.
 */
#include "store/HerdbookStore.h"
#include "db/Database.h"

QStringList CHerdbookRecord::Columns()
{
    QStringList columns{QStringLiteral("datum"), QStringLiteral("vfr"),   QStringLiteral("vfh"),
                        QStringLiteral("lp1"),   QStringLiteral("lp2"),   QStringLiteral("lp3"),
                        QStringLiteral("lp4"),   QStringLiteral("lpges"), QStringLiteral("re1"),
                        QStringLiteral("li1"),   QStringLiteral("re2"),   QStringLiteral("li2"),
                        QStringLiteral("prbew")};
    // Adds b11 to b18 and b21 to b28, the scores of each doe's young: 13 + 16 + 4 = 33 columns.
    for (int doe = 1; doe <= 2; ++doe) {
        for (int i = 1; i <= 8; ++i)
            columns << QStringLiteral("b%1%2").arg(doe).arg(i);
    }
    columns << QStringLiteral("anz1") << QStringLiteral("anz2") << QStringLiteral("durch1")
            << QStringLiteral("durch2");
    return columns;
}

QStringList CHerdbookRecord::Texts() const
{
    QStringList texts{datum, vfr, vfh, lp1, lp2, lp3, lp4, lpges, re1, li1, re2, li2, prbew};
    for (const QString& score : b1)
        texts << score;
    for (const QString& score : b2)
        texts << score;
    texts << anz1 << anz2 << durch1 << durch2;
    return texts;
}

// texts.value gives an empty text past the end, so a list that is too short leaves the remaining
// fields empty instead of failing.
CHerdbookRecord CHerdbookRecord::FromTexts(const QStringList& texts)
{
    CHerdbookRecord r;
    int i = 0;
    const auto next = [&] { return texts.value(i++); };
    r.datum = next();
    r.vfr = next();
    r.vfh = next();
    r.lp1 = next();
    r.lp2 = next();
    r.lp3 = next();
    r.lp4 = next();
    r.lpges = next();
    r.re1 = next();
    r.li1 = next();
    r.re2 = next();
    r.li2 = next();
    r.prbew = next();
    for (QString& score : r.b1)
        score = next();
    for (QString& score : r.b2)
        score = next();
    r.anz1 = next();
    r.anz2 = next();
    r.durch1 = next();
    r.durch2 = next();
    return r;
}

CHerdbookStore::CHerdbookStore(CDatabase& db) : m_db(db) {}

std::optional<CHerdbookRecord> CHerdbookStore::Get(qint64 id) const
{
    const CDbRows rows = m_db.Query(
        QStringLiteral("SELECT ") + CHerdbookRecord::Columns().join(QStringLiteral(", ")) + QStringLiteral(" FROM Herdbuch WHERE id=?"),
        {id});
    // No row for the id gives nothing; a null value becomes an empty text through toString.
    if (rows.IsEmpty())
        return std::nullopt;
    QStringList texts;
    for (const QVariant& value : rows.rows[0])
        texts << value.toString();
    return CHerdbookRecord::FromTexts(texts);
}

void CHerdbookStore::Save(qint64 id, const CHerdbookRecord& record)
{
    const QStringList columns = CHerdbookRecord::Columns();
    QStringList assignments;
    for (const QString& column : columns)
        assignments << column + QStringLiteral("=excluded.") + column;
    QVariantList values{id};
    for (const QString& text : record.Texts())
        values << text;
    // Upsert: the first save inserts the row, and later saves replace every column with its new
    // value through excluded. One "?" for id plus one per column matches the values list, which is
    // id followed by the 33 texts.
    m_db.Execute(QStringLiteral("INSERT INTO Herdbuch (id, ") + columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (?")
                     + QStringLiteral(", ?").repeated(int(columns.size())) + QStringLiteral(") ON CONFLICT(id) DO UPDATE SET ")
                     + assignments.join(QStringLiteral(", ")),
                 values);
}

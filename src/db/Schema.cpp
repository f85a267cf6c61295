/*
 * Holds the column lists of every table of the main database and of the export file as static
 * tables, and builds CREATE TABLE, index and id-counter statements from them. Find matches table
 * names without regard to case, so callers may pass "bewertungen" for "Bewertungen". Export tables
 * with an empty list reuse the main definition, and PlainType strips keys and relations for them.
 * CreateMainTemplate and CreateExportTemplate run these statements on an empty file inside one
 * CTransaction, so a failing statement leaves nothing half built.
 */
#include "db/Schema.h"
#include "db/Database.h"
#include "db/Transaction.h"

#include <vector>

namespace {

// Both members point at text that lives for the whole run: string literals, or names kept in
// Numbered's static store.
struct SColumn
{
    const char* name;
    const char* type; // declared type with its constraints
};

// The order of columns is the order of the columns in the file's table.
struct STable
{
    const char* name;
    std::vector<SColumn> columns;
};

// Texts that identify animals, breeds and breeders compare without regard to case.
#define NOCASE_TEXT "TEXT COLLATE NOCASE"

// Makes count columns of one type named stem1 to stemN; Numbered("bew", 7, "TEXT") gives bew1 to
// bew7.
std::vector<SColumn> Numbered(const char* stem, int count, const char* type)
{
    static std::vector<QByteArray> names; // the column names must outlive the table list
    std::vector<SColumn> columns;
    for (int i = 1; i <= count; ++i) {
        names.push_back(QByteArray(stem) + QByteArray::number(i));
        // The name stays null here and is set in the second loop, once every name of this call is
        // in the store.
        columns.push_back({nullptr, type});
    }
    for (int i = 0; i < count; ++i)
        columns[i].name = names[names.size() - count + i].constData();
    return columns;
}

// Concatenates the parts in the order given, so a table's column order is the order of the lists
// written in it.
std::vector<SColumn> Join(std::initializer_list<std::vector<SColumn>> parts)
{
    std::vector<SColumn> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

const std::vector<STable>& MainTableList()
{
    // Built once on first use. Angora has 43 columns (10, 7 bew, 3, 12 schur/jwe/wrz, 1, 3 lp, 7);
    // the upgrade recognises the older 42-column layout without besitzer by that count.
    static const std::vector<STable> tables = {
        {"Vidovuzev",
         {{"id", "INTEGER PRIMARY KEY"}, {"status", "TEXT"}, {"geschlecht", "BOOLEAN"},
          {"rechts", NOCASE_TEXT}, {"links", NOCASE_TEXT}, {"sortlinks", "INTEGER"},
          {"rasse", NOCASE_TEXT}, {"farbe", NOCASE_TEXT}, {"züchter", NOCASE_TEXT},
          {"geburt", "DATE"}, {"wurf", "TEXT"}, {"kurzbemerk", "TEXT"}, {"stallnummer", "TEXT"},
          {"vaterid", "INTEGER"}, {"mutterid", "INTEGER"}, {"notiz", "TEXT"},
          {"ausblenden", "BOOLEAN"}, {"ausblendgrund", "TEXT"}, {"stammfarbe", "INTEGER"},
          {"verkaufzüchter", NOCASE_TEXT}}},
        {"Angora",
         Join({{{"id", "INTEGER"}, {"name", "TEXT"},
                {"besitzer", NOCASE_TEXT " REFERENCES Adressen(name) ON UPDATE CASCADE ON DELETE CASCADE"},
                {"llbnr", "TEXT"}, {"pruefstelle", "TEXT"}, {"von", "TEXT"}, {"bis", "TEXT"},
                {"ort", "TEXT"}, {"am", "TEXT"}, {"richter", "TEXT"}},
               Numbered("bew", 7, "TEXT"),
               {{"bewges", "TEXT"}, {"bewbemerk", "TEXT"}, {"intervall", "INTEGER"}},
               Numbered("schur", 4, "TEXT"), Numbered("jwe", 4, "TEXT"), Numbered("wrz", 4, "TEXT"),
               {{"gewicht", "TEXT"}},
               Numbered("lp", 3, "TEXT"),
               {{"ejwe", "TEXT"}, {"ewrz", "TEXT"}, {"gjwe", "TEXT"}, {"gwrz", "TEXT"},
                {"leistpkt", "TEXT"}, {"gespkt", "TEXT"}, {"notestr", "TEXT"}}})},
        {"Bewertungen",
         Join({{{"nr", "INTEGER"}, {"id", "INTEGER"}, {"datum", "DATE"}, {"art", "TEXT"},
                {"bemerkung", "TEXT"}, {"preis", "TEXT"}},
               Numbered("pkt", 7, "TEXT"), Numbered("text", 7, "TEXT"),
               {{"gesamtpkt", "TEXT"}, {"prädikat", "TEXT"}}})},
        {"Herdbuch",
         Join({{{"id", "INTEGER PRIMARY KEY REFERENCES Vidovuzev(id) ON UPDATE CASCADE ON DELETE CASCADE"},
                {"datum", "TEXT"}, {"vfr", "TEXT"}, {"vfh", "TEXT"}},
               Numbered("lp", 4, "TEXT"),
               {{"lpges", "TEXT"}, {"re1", "TEXT"}, {"li1", "TEXT"}, {"re2", "TEXT"}, {"li2", "TEXT"},
                {"prbew", "TEXT"}},
               Numbered("b1", 8, "TEXT"), Numbered("b2", 8, "TEXT"),
               {{"anz1", "TEXT"}, {"anz2", "TEXT"}, {"durch1", "TEXT"}, {"durch2", "TEXT"}}})},
        {"Adressen",
         {{"name", NOCASE_TEXT " PRIMARY KEY"}, {"straße", "TEXT"}, {"ort", "TEXT"},
          {"telefon", "TEXT"}, {"fax", "TEXT"}, {"email", "TEXT"}, {"homepage", "TEXT"},
          {"notiz", "TEXT"}, {"handy", "TEXT"}, {"verein", "TEXT"}}},
        {"Deckliste",
         {{"ramid", "INTEGER"}, {"hasid", "INTEGER"}, {"datum", "DATE"}, {"rasse", NOCASE_TEXT},
          {"bemerkung", "TEXT"}}},
        {"Bilanz",
         {{"datum", "DATE"}, {"vorgang", "TEXT"}, {"einnahme", "REAL"}, {"ausgabe", "REAL"}}},
        {"Gewichtsliste", {{"id", "INTEGER"}, {"datum", "DATE"}, {"gewicht", "TEXT"}}},
        {"Impfliste",
         Join({{{"id", "INTEGER"}}, Numbered("datum", 5, "DATE")})},
        {"Impfnamen", Join({{{"id", "INTEGER PRIMARY KEY"}}, Numbered("name", 5, "TEXT")})},
        {"Einstellungen",
         {{"id", "INTEGER PRIMARY KEY"}, {"rechts", NOCASE_TEXT}, {"züchter", NOCASE_TEXT},
          {"rasse", NOCASE_TEXT}, {"angora", "INTEGER"}, {"angorafarbe", "INTEGER"},
          {"hbnr", "TEXT"}, {"landesv", "TEXT"}, {"notiz", "TEXT"}}},
        {"Rassen_Standard", {{"rasse", NOCASE_TEXT " PRIMARY KEY"}, {"kurz", "TEXT"}}},
        {"Rassen_Persönlich", {{"rasse", NOCASE_TEXT}, {"kurz", "TEXT"}}},
    };
    return tables;
}

const std::vector<STable>& ExportTableList()
{
    // Entries with an empty column list take the main table's columns under the same name;
    // vidovuzev has its own shorter list.
    static const std::vector<STable> tables = {
        {"vidovuzev",
         {{"id", "INTEGER"}, {"status", "TEXT"}, {"geschlecht", "INTEGER"}, {"rechts", NOCASE_TEXT},
          {"links", NOCASE_TEXT}, {"rasse", NOCASE_TEXT}, {"farbe", "TEXT"}, {"züchter", NOCASE_TEXT},
          {"geburt", "DATE"}, {"wurf", "TEXT"}, {"kurzbemerk", "TEXT"}, {"vaterid", "INTEGER"},
          {"mutterid", "INTEGER"}}},
        // Same columns as the main table, without the relation to Adressen.
        {"Angora", {}},
        {"bewertungen", {}},
        {"Adressen",
         {{"name", NOCASE_TEXT}, {"straße", "TEXT"}, {"ort", "TEXT"}, {"telefon", "TEXT"},
          {"fax", "TEXT"}, {"email", "TEXT"}, {"homepage", "TEXT"}, {"handy", "TEXT"},
          {"verein", "TEXT"}}},
        {"Rassen", {{"rasse", NOCASE_TEXT}, {"kurz", "TEXT"}}},
    };
    return tables;
}

// Linear search with a case-insensitive compare; returns the first match, or null when no table of
// that name is listed.
const STable* Find(const std::vector<STable>& tables, const QString& name)
{
    for (const STable& table : tables) {
        if (name.compare(QString::fromUtf8(table.name), Qt::CaseInsensitive) == 0)
            return &table;
    }
    return nullptr;
}

// Cuts the type at a key or relation clause but keeps the collation: "TEXT COLLATE NOCASE
// REFERENCES Adressen(name) ..." becomes "TEXT COLLATE NOCASE", "INTEGER PRIMARY KEY REFERENCES
// ..." becomes "INTEGER".
QString PlainType(const SColumn& column)
{
    QString type = QString::fromUtf8(column.type);
    for (const char* cut : {" PRIMARY KEY", " REFERENCES"}) {
        const int at = type.indexOf(QLatin1String(cut));
        if (at >= 0)
            type.truncate(at);
    }
    return type;
}

QString BuildCreate(const QString& name, const std::vector<SColumn>& columns, bool withConstraints)
{
    QStringList parts;
    for (const SColumn& column : columns) {
        // Export files carry plain columns: no keys, no relations.
        const QString type = withConstraints ? QString::fromUtf8(column.type) : PlainType(column);
        parts << QString::fromUtf8(column.name) + QLatin1Char(' ') + type;
    }
    // Example: "CREATE TABLE Bilanz (datum DATE, vorgang TEXT, einnahme REAL, ausgabe REAL)".
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(name, parts.join(QStringLiteral(", ")));
}

// The breeds of the German rabbit standard, with the short names used on forms.
const char* const kStandardBreeds[][2] = {
    {"Alaska", "Al"},
    {"Angora", "Ang"},
    {"Blaue Wiener", "BlW"},
    {"Blaugraue Wiener", "BgW"},
    {"Blauweiße Wiener", "BwW"},
    {"Burgunder", "Bu"},
    {"Castorrex", "CRex"},
    {"Chinchilla", "Ch"},
    {"Deilenaar", "De"},
    {"Deutsche Großsilber", "DGS"},
    {"Deutsche Kleinwidder", "DKW"},
    {"Deutsche Riesen", "DR"},
    {"Deutsche Riesenschecken", "DRS"},
    {"Deutsche Widder", "DW"},
    {"Dreifarbenschecken", "DfS"},
    {"Dreifarben-Holländer", "DfH"},
    {"Dreifarbige Zwergschecken", "DfZS"},
    {"Englische Schecken", "ESch"},
    {"Englische Widder", "EW"},
    {"Farbenzwerge", "FZw"},
    {"Fehfarbige Marder", "FM"},
    {"Feh", "Feh"},
    {"Französische Widder", "FW"},
    {"Graue Wiener", "GrW"},
    {"Großchinchilla", "GCh"},
    {"Hasenkaninchen", "Has"},
    {"Havanna", "Hav"},
    {"Helle Großsilber", "HGS"},
    {"Hermelin", "Her"},
    {"Holländer", "Ho"},
    {"Japaner", "Ja"},
    {"Kalifornier", "Ka"},
    {"Kastanienbraune Lothringer", "KbL"},
    {"Klein-Chinchilla", "KCh"},
    {"Kleinsilber", "KS"},
    {"Kleinschecken", "KSch"},
    {"Lohkaninchen", "Loh"},
    {"Löwenköpfchen", "LK"},
    {"Luxkaninchen", "Lux"},
    {"Marburger Feh", "MF"},
    {"Marderkaninchen", "Ma"},
    {"Meißner Widder", "MW"},
    {"Mecklenburger Schecken", "MSch"},
    {"Neuseeländer Rote", "NR"},
    {"Neuseeländer Weiße", "NW"},
    {"Perlfeh", "Pf"},
    {"Rexe", "Rex"},
    {"Rhönkaninchen", "Rhö"},
    {"Rheinische Schecken", "RhSch"},
    {"Rote Wiener", "RW"},
    {"Russen", "Ru"},
    {"Sachsengold", "SG"},
    {"Satin", "Sa"},
    {"Schwarze Wiener", "SW"},
    {"Separator", "Sep"},
    {"Siamesen", "Si"},
    {"Sallander", "Sal"},
    {"Thüringer", "Th"},
    {"Weiße Hotot", "WH"},
    {"Weiße Wiener", "WW"},
    {"Weißgrannen", "Wgr"},
    {"Zwerg-Rexe", "ZRex"},
    {"Zwergwidder", "ZwW"},
    {"Zwergschecken", "ZwSch"},
    {"Zwerg-Löwenköpfchen", "ZLK"},
    {"Angora-Zwerge", "AngZ"},
    {"Fuchskaninchen", "Fu"},
    {"Zwerg-Fuchs", "ZFu"},
    {"Mittelrex", "MRex"},
    {"Zwerg-Satin", "ZSa"},
    {"Hotot-Zwerge", "HZw"},
};

} // namespace

QString CSchema::CreateSql(const QString& table)
{
    const STable* def = Find(MainTableList(), table);
    // An unknown table yields an empty string; the name written is the list's spelling, whatever
    // case the caller used.
    return def ? BuildCreate(QString::fromUtf8(def->name), def->columns, true) : QString();
}

QString CSchema::CreateExportSql(const QString& table)
{
    const STable* def = Find(ExportTableList(), table);
    if (!def)
        return {};
    // Angora and bewertungen carry the main table's columns in the same order.
    const STable* columnsFrom = def->columns.empty() ? Find(MainTableList(), table) : def;
    // columnsFrom is never null here: both borrowed names, Angora and bewertungen, exist in the
    // main list.
    return BuildCreate(QString::fromUtf8(def->name), columnsFrom->columns, false);
}

QStringList CSchema::Columns(const QString& table)
{
    QStringList names;
    // An unknown table yields an empty list.
    if (const STable* def = Find(MainTableList(), table)) {
        for (const SColumn& column : def->columns)
            names << QString::fromUtf8(column.name);
    }
    return names;
}

QString CSchema::ColumnType(const QString& table, const QString& column)
{
    if (const STable* def = Find(MainTableList(), table)) {
        for (const SColumn& c : def->columns) {
            if (column.compare(QString::fromUtf8(c.name), Qt::CaseInsensitive) == 0)
                return PlainType(c);
        }
    }
    // An unknown table or column falls back to TEXT.
    return QStringLiteral("TEXT");
}

QStringList CSchema::IndexSql()
{
    // Each statement names its table between " ON " and the next space; the upgrade's Indexes and
    // Rebuild and CreateMainTemplate select statements by that form.
    return {
        QStringLiteral("CREATE INDEX IF NOT EXISTS vidovuzev_ohren ON Vidovuzev (rechts, links, rasse)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS vidovuzev_vater ON Vidovuzev (vaterid)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS vidovuzev_mutter ON Vidovuzev (mutterid)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS vidovuzev_rasse ON Vidovuzev (rasse, status)"),
        QString::fromUtf8("CREATE INDEX IF NOT EXISTS vidovuzev_zuechter ON Vidovuzev (züchter)"),
        QString::fromUtf8("CREATE INDEX IF NOT EXISTS vidovuzev_verkauf ON Vidovuzev (verkaufzüchter)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS bewertungen_id ON Bewertungen (id)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS angora_id ON Angora (id)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS deckliste_datum ON Deckliste (datum)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS gewichtsliste_id ON Gewichtsliste (id)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS impfliste_id ON Impfliste (id)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS bilanz_datum ON Bilanz (datum)"),
    };
}

QStringList CSchema::IdCounterSql()
{
    // An id is never given twice, so a deleted animal's records never pass to a new one.
    return {
        QStringLiteral("CREATE TABLE IF NOT EXISTS vidovuzev_tiernummer (letzte INTEGER NOT NULL)"),
        QStringLiteral("INSERT INTO vidovuzev_tiernummer (letzte) SELECT (SELECT ifnull(max(id), 1) FROM Vidovuzev) "
                       "WHERE NOT EXISTS (SELECT 1 FROM vidovuzev_tiernummer)"),
    };
}

QStringList CSchema::MainTables()
{
    QStringList names;
    // Names in list order, which is the order CreateMainTemplate creates the tables in.
    for (const STable& table : MainTableList())
        names << QString::fromUtf8(table.name);
    return names;
}

QStringList CSchema::ExportTables()
{
    QStringList names;
    for (const STable& table : ExportTableList())
        names << QString::fromUtf8(table.name);
    return names;
}

void CSchema::CreateMainTemplate(CDatabase& db)
{
    // A throwing statement leaves before Commit, and the transaction's destructor rolls every
    // statement back.
    CTransaction transaction(db);
    for (const QString& table : MainTables()) {
        if (table != QLatin1String("Bilanz") && table != QLatin1String("Herdbuch"))
            db.Execute(CreateSql(table));
    }
    for (const QString& sql : IndexSql()) {
        // The upgrade indexes the tables it adds itself.
        if (!sql.contains(QStringLiteral(" ON Bilanz ")) && !sql.contains(QStringLiteral(" ON Herdbuch ")))
            db.Execute(sql);
    }
    for (const QString& sql : IdCounterSql())
        db.Execute(sql);
    // The settings row and the vaccination-names row both take id 1.
    db.Execute(QStringLiteral("INSERT INTO Einstellungen (id, rechts, züchter, rasse, angora, angorafarbe, "
                              "hbnr, landesv, notiz) VALUES (1, '', '', '', 0, 0, '', '', '')"));
    db.Execute(QStringLiteral("INSERT INTO Impfnamen (id, name1, name2, name3, name4, name5) VALUES (1, ?, ?, ?, ?, ?)"),
               {QStringLiteral("RHD-1"), QStringLiteral("RHD-2"), QStringLiteral("Myxomatose"),
                QStringLiteral("Pasteurellose"), QStringLiteral("Kaninchenschnupfen")});
    // One row per entry of the standard breed table, both values bound as parameters.
    for (const auto& breed : kStandardBreeds)
        db.Execute(QStringLiteral("INSERT INTO Rassen_Standard (rasse, kurz) VALUES (?, ?)"),
                   {QString::fromUtf8(breed[0]), QString::fromUtf8(breed[1])});
    transaction.Commit();
}

void CSchema::CreateExportTemplate(CDatabase& db)
{
    CTransaction transaction(db);
    // Angora and bewertungen get the main columns; every export table is created without keys or
    // relations.
    for (const QString& table : ExportTables())
        db.Execute(CreateExportSql(table));
    transaction.Commit();
}

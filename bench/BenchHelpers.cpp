// The helper layer against plain sqlite3 on the same statement and file.
#include "app/Installation.h"
#include "kit/VidovuzevDoc.h"
#include "db/Transaction.h"
#include "BenchSupport.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// Compares CVidovuzevDoc's QueryTable and GetAnimal with bare sqlite3 loops that read the same
// database file. The fixture inserts 10,000 animals once, in one transaction. The plain variants
// open a second, read-only connection to the file named by m_strDbPath. This SELECT is shared: the
// helper gets it as a QString, sqlite3 as the raw UTF-8 bytes.
const char* const kSelect =
    "SELECT id, status, geschlecht, rechts, links, sortlinks, rasse, farbe, züchter, geburt, wurf, "
    "kurzbemerk, vaterid, mutterid FROM Vidovuzev";

struct SFixture
{
    QTemporaryDir dir;
    std::unique_ptr<CVidovuzevDoc> doc;

    SFixture()
    {
        CInstallation::MakeProgramDir(dir.path(), QStringLiteral("bench"), QStringLiteral("bench"));
        doc = std::make_unique<CVidovuzevDoc>(dir.path());
        CTransaction transaction(doc->m_db);
        // Ids 2 to 10001 make 10,000 rows. Ids above 3 point their parent ids at lower ids, and
        // ids 2 and 3 get -1. sortlinks is simply the id.
        for (int id = 2; id < 10002; ++id) {
            doc->m_db.Execute(
                QString::fromUtf8("INSERT INTO Vidovuzev (id, status, geschlecht, rechts, links, sortlinks, rasse, farbe, "
                                  "züchter, geburt, wurf, kurzbemerk, vaterid, mutterid) "
                                  "VALUES (?, 'E', ?, ?, ?, ?, 'Alaska', 'schwarz', 'Meier', ?, '8/6', 'gut', ?, ?)"),
                {id, id % 2 == 1, QStringLiteral("T%1").arg(id % 97), QStringLiteral("3%1").arg(id % 1000),
                 id, QDate(2010, 1 + id % 12, 1 + id % 28), id > 3 ? (id - 1) / 2 : -1, id > 3 ? id / 2 : -1});
        }
        // Committed before any benchmark opens the file read-only.
        transaction.Commit();
    }
};

SFixture& Fixture()
{
    return AppFixture<SFixture>();
}

void QueryTableHelper(benchmark::State& state)
{
    CVidovuzevDoc& doc = *Fixture().doc;
    const QString sql = QString::fromUtf8(kSelect);
    for (auto _ : state) {
        // QueryTable leaves its result in doc.m_pResult, so that member is what DoNotOptimize
        // keeps alive.
        doc.QueryTable(doc.m_db, sql);
        benchmark::DoNotOptimize(doc.m_pResult);
    }
}
BENCHMARK(QueryTableHelper)->Unit(benchmark::kMillisecond);

// The same rows read as text by a bare sqlite3 loop.
void QueryTablePlain(benchmark::State& state)
{
    sqlite3* db = nullptr;
    // A separate read-only connection on the same file; it is closed after the loop.
    sqlite3_open_v2(QFile::encodeName(Fixture().doc->m_strDbPath).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        // Preparing inside the loop puts statement compilation into each timed query; a length of
        // -1 reads the SQL up to its terminating zero.
        sqlite3_prepare_v2(db, kSelect, -1, &stmt, nullptr);
        const int columns = sqlite3_column_count(stmt);
        // The result is held column by column: one string list per column, each filled row after
        // row.
        QVector<QStringList> result(columns);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c)
                result[c] << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)));
        }
        // The statement is finalized every iteration, matching the prepare at the top of the loop.
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(result);
    }
    sqlite3_close(db);
}
BENCHMARK(QueryTablePlain)->Unit(benchmark::kMillisecond);

void GetAnimal63(benchmark::State& state)
{
    CVidovuzevDoc& doc = *Fixture().doc;
    for (auto _ : state) {
        // 63 consecutive ids from the middle of the table, looked up one at a time.
        for (int id = 5000; id < 5063; ++id)
            benchmark::DoNotOptimize(doc.GetAnimal(id));
    }
}
BENCHMARK(GetAnimal63)->Unit(benchmark::kMicrosecond);

// The same look-ups through one prepared sqlite3 statement.
void GetAnimal63Plain(benchmark::State& state)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(Fixture().doc->m_strDbPath).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    // Prepared once outside the loop, so only binding, stepping and resetting are timed.
    sqlite3_prepare_v2(db,
                       "SELECT rechts, links, rasse, farbe, züchter, geburt, wurf, kurzbemerk, stammfarbe, vaterid, "
                       "mutterid FROM Vidovuzev WHERE id=?",
                       -1, &stmt, nullptr);
    for (auto _ : state) {
        for (int id = 5000; id < 5063; ++id) {
            // Binding replaces the single parameter for each id. sqlite3_reset at the end rewinds
            // the statement for the next id and keeps the binding.
            sqlite3_bind_int(stmt, 1, id);
            QStringList fields;
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                // 11 matches the column count of the SELECT above.
                for (int c = 0; c < 11; ++c)
                    fields << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)));
            }
            sqlite3_reset(stmt);
            benchmark::DoNotOptimize(fields);
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}
BENCHMARK(GetAnimal63Plain)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}

// Export of 1,000 chosen animals with three generations of ancestors each (15,000 animals,
// 4,000 evaluations) into an export file, and its import into a new user's database.
#include "app/Installation.h"
#include "db/Database.h"
#include "db/Schema.h"
#include "db/Transaction.h"
#include "store/AnimalExchange.h"
#include "store/AnimalStore.h"
#include "store/EvaluationStore.h"
#include "BenchSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>

namespace {

// Builds one shared database of 1,000 family trees and times exporting their 1,000 root animals
// into an export file and importing that file into a new database. Each tree has 15 animals: a
// root, its parents, grandparents and great-grandparents. Each tree also has 4 evaluations, so the
// database holds 15,000 animals and 4,000 evaluations. The fixture is made once, on first use,
// through AppFixture. Each timed run starts from fresh copies of two template files, copied while
// timing is paused, so no run sees the previous run's data.
constexpr int kChosen = 1000;

struct SFixture
{
    QTemporaryDir dir;
    // Connection suffix carrying the random password; the benchmark opens the copied export and
    // target files with this same string.
    QString strConnect;
    CDatabase main;
    // Ids of the 1,000 root animals in insertion order; this is the selection handed to Export.
    QVector<qint64> chosen;

    SFixture()
    {
        // A fresh random password per run, passed as both password arguments of MakeProgramDir.
        const QString password = QUuid::createUuid().toString(QUuid::WithoutBraces);
        strConnect = QStringLiteral(";PWD=") + password;
        CInstallation::MakeProgramDir(dir.path(), password, password);
        main.Open(Path(QStringLiteral("daten/tovik.mdb")), strConnect);
        // A single transaction around all inserts, committed once at the end of the constructor.
        CTransaction transaction(main);
        CAnimalStore animals(main);
        CEvaluationStore evaluations(main);
        // One evaluation row sized to the column count of Bewertungen. Only indices 1 to 3 are
        // ever set, and the row is reused for every insert, with indices 1 and 2 overwritten each
        // time.
        QVariantList evaluation(CSchema::Columns(QStringLiteral("Bewertungen")).size());
        evaluation[3] = QStringLiteral("Kreisschau");
        for (int i = 0; i < kChosen; ++i) {
            // Heap order: great-grandparents first, so every parent has its id before its offspring.
            qint64 ids[15];
            // Node n has its father at 2n+1 and its mother at 2n+2. Counting down from 14 fills
            // both slots before node n is inserted; node 6, for example, takes ids[13] and
            // ids[14].
            for (int node = 14; node >= 0; --node) {
                CAnimalRecord r;
                // Only the root becomes a parent animal; the other 14 nodes of its tree are stored
                // as ancestors.
                r.status = node == 0 ? EStatus::Elterntier : EStatus::Ahne;
                // The even positions above 0 are the 2n+2 mother slots, so these are the ones
                // flagged. The root at 0 is not flagged.
                r.bHaesin = node % 2 == 0 && node > 0;
                r.rechts = QStringLiteral("T%1").arg(i);
                // All animals of tree i share the rechts value "T<i>" and differ in links, e.g.
                // node 14 gets "3114".
                r.links = QString::number(3100 + node);
                r.rasse = QStringLiteral("Rex");
                r.farbe = QStringLiteral("blau");
                // Breeder names repeat every 50 trees.
                r.züchter = QStringLiteral("Züchter %1").arg(i % 50);
                r.geburt = QStringLiteral("01.03.2011");
                // Nodes 7 to 14, the great-grandparents, get no parent ids.
                if (node < 7) {
                    r.vaterid = ids[2 * node + 1];
                    r.mutterid = ids[2 * node + 2];
                }
                ids[node] = animals.Insert(r);
                // The root and its two parents each get one evaluation, dated 1, 2 and 3 May 2012.
                if (node < 3) {
                    evaluation[1] = ids[node];
                    evaluation[2] = QDate(2012, 5, 1 + node);
                    evaluations.InsertRows({evaluation});
                }
            }
            // A second evaluation for the root, dated 1 June 2012, brings each tree to four.
            evaluation[1] = ids[0];
            evaluation[2] = QDate(2012, 6, 1);
            evaluations.InsertRows({evaluation});
            chosen << ids[0];
        }
        transaction.Commit();
    }

    // Resolves a path relative to the temporary program directory.
    QString Path(const QString& relative) const { return QDir(dir.path()).filePath(relative); }
};

SFixture& Fixture()
{
    return AppFixture<SFixture>();
}

void BM_ExportImport1000(benchmark::State& state)
{
    SFixture& f = Fixture();
    const QString exportPath = f.Path(QStringLiteral("export.tvk"));
    const QString targetPath = f.Path(QStringLiteral("daten/tovik2.mdb"));
    CExchangeOptions options;
    qint64 nImported = 0;
    for (auto _ : state) {
        // QFile::copy does not overwrite an existing file, so the previous run's files are removed
        // before the templates are copied again; none of this is timed.
        state.PauseTiming();
        QFile::remove(exportPath);
        QFile::remove(targetPath);
        QFile::copy(f.Path(QStringLiteral("daten/export.mdb")), exportPath);
        QFile::copy(f.Path(QStringLiteral("daten/neu.mdb")), targetPath);
        state.ResumeTiming();

        CDatabase file;
        // The export file stays open after the export, because the import below reads from it.
        file.Open(exportPath, f.strConnect);
        {
            // The export runs in its own transaction on the export file and is committed before
            // the import reads that file.
            CTransaction transaction(file);
            CAnimalExchange(f.main).Export(file, f.chosen, options);
            transaction.Commit();
        }
        CDatabase target;
        target.Open(targetPath, f.strConnect);
        CTransaction transaction(target);
        // The callback answers true to every call. The size of Import's result is kept for the
        // counter.
        nImported = CAnimalExchange(target).Import(file, options, [](const QString&) { return true; }).Size();
        transaction.Commit();
    }
    // The counter reports the count from the last of the runs.
    state.counters["animals"] = double(nImported);
}
// Each run copies files and writes two databases, so the count is fixed at three.
BENCHMARK(BM_ExportImport1000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}

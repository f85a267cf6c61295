// Pedigrees on a database of 20,000 animals in ten breeds: the page (15 positions) and
// the large view (63 positions) of an animal with five full ancestor generations.
#include "app/Installation.h"
#include "kit/VidovuzevDoc.h"
#include "db/Transaction.h"
#include "register/Abstammung.h"
#include "register/AbstammungGross.h"
#include "BenchSupport.h"

#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Builds 20,000 filler animals in ten breeds plus one 63-animal tree, and times loading animal 1's
// pedigree into the pedigree page and into the large pedigree view. Ids 1000 to 20999 are inserted
// in one statement through a recursive CTE, and their distinct breeder names are copied into
// Adressen. In the tree, animal i up to 31 has father 2i and mother 2i+1, while 32 to 63 have no
// parents. Animal 1 therefore has five full generations, 62 ancestors. The page takes its animal
// through m_nTierId, the large view through its constructor, and each counter subtracts the animal
// itself.
struct SFixture
{
    QTemporaryDir dir;
    std::unique_ptr<CVidovuzevDoc> doc;

    SFixture()
    {
        const QString password = QUuid::createUuid().toString(QUuid::WithoutBraces);
        CInstallation::MakeProgramDir(dir.path(), password, password);
        doc = std::make_unique<CVidovuzevDoc>(dir.path());
        CTransaction transaction(doc->m_db);
        // The CTE counts from 1000 to 20999, giving 20,000 rows, with ten breeds, 40 colours and
        // 300 breeders.
        doc->m_db.Execute(QString::fromUtf8(
            "WITH RECURSIVE n(i) AS (SELECT 1000 UNION ALL SELECT i + 1 FROM n WHERE i < 20999) "
            "INSERT INTO Vidovuzev (id, status, geschlecht, rechts, links, rasse, farbe, züchter) "
            "SELECT i, 'E', i % 2, 'M' || (i % 97), i, 'Rasse ' || (i % 10), 'Farbe ' || (i % 40), "
            "'Züchter ' || (i % 300) FROM n"));
        // One address row per distinct breeder, 300 in all.
        doc->m_db.Execute(QString::fromUtf8("INSERT INTO Adressen (name) SELECT DISTINCT züchter FROM Vidovuzev"));
        const QString insert = QStringLiteral("INSERT INTO Vidovuzev (id, status, geschlecht, rechts, links, rasse, "
                                              "vaterid, mutterid) VALUES (?, 'E', 0, 'R', ?, 'Rex', ?, ?)");
        // Animals 1 to 31 point to 2 to 63; animals 32 to 63 get -1 as father and mother.
        for (int i = 1; i <= 63; ++i)
            doc->m_db.Execute(insert, {i, QString::number(i), i <= 31 ? 2 * i : -1, i <= 31 ? 2 * i + 1 : -1});
        transaction.Commit();
    }
};

SFixture& Fixture()
{
    return AppFixture<SFixture>();
}

void PedigreePageLoad(benchmark::State& state)
{
    SFixture& f = Fixture();
    CAbstammung page(f.doc.get());
    // Set once before the loop; each LoadPedigree call reads it.
    page.m_nTierId = 1;
    for (auto _ : state)
        page.LoadPedigree();
    // One is subtracted for the animal itself.
    state.counters["ancestors"] = double(page.m_Tiere.size() - 1);
}

void FiveGenerationsLoad(benchmark::State& state)
{
    SFixture& f = Fixture();
    CAbstammungGross view(f.doc.get(), 1);
    for (auto _ : state)
        view.LoadPedigree();
    state.counters["ancestors"] = double(view.m_Tiere.size() - 1);
}

} // namespace

BENCHMARK(PedigreePageLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(FiveGenerationsLoad)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}

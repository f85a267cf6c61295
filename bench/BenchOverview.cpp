// The overview on a database of 50,000 animals: one breed holds 5,000 parent animals.
#include "app/Installation.h"
#include "store/TattooRules.h"
#include "kit/VidovuzevDoc.h"
#include "db/Transaction.h"
#include "register/VidovuzevUebersicht.h"
#include "BenchSupport.h"

#include <QDate>
#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Fills a database of 50,000 animals and times the overview widget in three ways: refilling one
// list, switching between three list modes, and switching between two breeds. Ids 1 to 5,000 are
// kBreed parents. Ids 5,001 to 9,000 are kBreed animals of mixed status. Ids 9,001 to 14,000 are
// kOther parents, and the rest spread over 19 numbered breeds. The overview is made only after the
// commit, then sized and refreshed, and the fixture's Show selects what it lists.
const QString kBreed = QStringLiteral("Deutsche Riesen");
const QString kOther = QStringLiteral("Alaska");

struct SFixture
{
    QTemporaryDir dir;
    std::unique_ptr<CVidovuzevDoc> doc;
    std::unique_ptr<CVidovuzevUebersicht> overview;

    SFixture()
    {
        const QString password = QUuid::createUuid().toString(QUuid::WithoutBraces);
        CInstallation::MakeProgramDir(dir.path(), password, password);
        doc = std::make_unique<CVidovuzevDoc>(dir.path());
        CTransaction transaction(doc->m_db);
        const QString insert = QString::fromUtf8(
            "INSERT INTO Vidovuzev (id, status, geschlecht, rechts, links, sortlinks, rasse, farbe, züchter, "
            "geburt, kurzbemerk, mutterid, stammfarbe) VALUES (?, ?, ?, ?, ?, ?, ?, 'grau', 'Meier', ?, ?, ?, ?)");
        // Picked by id % 6, so half of the cycled animals get "J".
        const char* const statuses[] = {"J", "J", "J", "A", "M", "E"};
        for (int id = 1; id <= 50000; ++id) {
            QString status;
            QString rasse;
            if (id <= 5000) { // the parents of the breed under test, a few of them young animals taken over
                // Every 50th id, 100 of the 5,000, gets the taken-over status.
                status = id % 50 == 0 ? QString::fromUtf8("Ü") : QStringLiteral("E");
                rasse = kBreed;
            } else if (id <= 9000) { // its young animals and ancestors
                status = QString::fromLatin1(statuses[id % 6]);
                rasse = kBreed;
            } else { // 20 other breeds, the first of them with 5,000 parents too
                status = id <= 14000 ? QStringLiteral("E") : QString::fromLatin1(statuses[id % 6]);
                rasse = id <= 14000 ? kOther : QStringLiteral("Rasse %1").arg(id % 19);
            }
            // Years 2006 to 2013. Days stay within 1 to 28, so every month gives a valid date.
            const QDate birth(2006 + id % 8, 1 + id % 12, 1 + id % 28);
            const QString geburt = birth.toString(QStringLiteral("dd.MM.yyyy"));
            // links is a month digit, the year's last digit and id % 100 as two digits. October
            // keeps "10"; other months use month % 10. For id 1234 the birth is 03.11.2008, so
            // links is "1" + "8" + "34" = "1834".
            const QString links = QStringLiteral("%1%2%3").arg(birth.month() == 10 ? 10 : birth.month() % 10)
                                      .arg(birth.year() % 10).arg(id % 100, 2, 10, QLatin1Char('0'));
            // Values bind in the order of the columns. mutterid cycles over ids 1 to 4,000, all
            // kBreed parents, and every seventh id gets a nonzero stammfarbe.
            doc->m_db.Execute(insert, {id, status, id % 2, QStringLiteral("T%1").arg(id % 97), links,
                                       LeftTattooSortKey(links, geburt), rasse, birth,
                                       QStringLiteral("Bemerkung %1\nzweite Zeile").arg(id), 1 + (id / 8) % 4000,
                                       id % 7 == 0 ? 0xC00000 : 0});
        }
        transaction.Commit();
        overview = std::make_unique<CVidovuzevUebersicht>(doc.get());
        overview->resize(330, 800);
        overview->RefreshView();
    }

    // The int is cast to EListMode, so the benchmarks' 0, 1 and 2 must be valid list modes.
    void Show(int mode, const QString& rasse, const QString& jahr = QString())
    {
        overview->ShowList(static_cast<EListMode>(mode), rasse, jahr);
    }
};

SFixture& Fixture()
{
    return AppFixture<SFixture>();
}

void FillListParents(benchmark::State& state)
{
    SFixture& f = Fixture();
    // The list is chosen once, outside the loop, so only Refill is timed.
    f.Show(0, kBreed);
    for (auto _ : state)
        f.overview->Refill();
    state.counters["rows"] = double(f.overview->Rows().size());
}

void SwitchMode(benchmark::State& state)
{
    SFixture& f = Fixture();
    int mode = 0;
    for (auto _ : state) {
        // Steps through modes 1, 2, 0 and repeats, always with kBreed and the year "2010".
        mode = (mode + 1) % 3;
        f.Show(mode, kBreed, QStringLiteral("2010"));
    }
}

void SwitchBreed(benchmark::State& state)
{
    SFixture& f = Fixture();
    bool bOther = false;
    for (auto _ : state) {
        // Alternates between the two breeds that each hold 5,000 parents, beginning with kOther.
        bOther = !bOther;
        f.Show(0, bOther ? kOther : kBreed);
    }
}

} // namespace

BENCHMARK(FillListParents)->Unit(benchmark::kMillisecond);
BENCHMARK(SwitchMode)->Unit(benchmark::kMillisecond);
BENCHMARK(SwitchBreed)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}

// The weight list of 500 animals, each weighed on 48 days.
#include "app/Installation.h"
#include "controls/GewichtGrid.h"
#include "db/Transaction.h"
#include "kit/VidovuzevDoc.h"
#include "records/Gewichtsliste.h"
#include "register/VidovuzevUebersicht.h"
#include "BenchSupport.h"

#include <QDate>
#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Builds 500 parent animals of one breed, each weighed weekly on 48 days, and times refreshing the
// weight list screen. The screen takes its rows from an overview in parent mode and its weights
// from Gewichtsliste. It is linked to the overview, sized and shown before timing starts, so each
// refresh also triggers a repaint. The counters report the grid's data rows and whether a 48th
// date column was filled.
const QString kBreed = QStringLiteral("Deutsche Riesen");

struct SFixture
{
    QTemporaryDir dir;
    std::unique_ptr<CVidovuzevDoc> doc;
    std::unique_ptr<CVidovuzevUebersicht> overview;
    std::unique_ptr<CGewichtsliste> screen;

    SFixture()
    {
        const QString password = QUuid::createUuid().toString(QUuid::WithoutBraces);
        CInstallation::MakeProgramDir(dir.path(), password, password);
        doc = std::make_unique<CVidovuzevDoc>(dir.path());
        CTransaction transaction(doc->m_db);
        for (int id = 1; id <= 500; ++id) {
            doc->m_db.Execute(QStringLiteral("INSERT INTO Vidovuzev (id, status, geschlecht, rechts, links, rasse) "
                                             "VALUES (?, 'E', ?, ?, ?, ?)"),
                              {id, id % 2, QStringLiteral("T%1").arg(id % 97), QStringLiteral("%1").arg(id), kBreed});
            // Weighing days run weekly from 4 January 2010. Weights use a decimal comma, e.g. id 3
            // on day 10 gives "5,10".
            for (int day = 0; day < 48; ++day)
                doc->m_db.Execute(QStringLiteral("INSERT INTO Gewichtsliste (id, datum, gewicht) VALUES (?, ?, ?)"),
                                  {id, QDate(2010, 1, 4).addDays(7 * day), QStringLiteral("%1,%2").arg(2 + id % 5).arg(day)});
        }
        transaction.Commit();
        overview = std::make_unique<CVidovuzevUebersicht>(doc.get());
        overview->RefreshView();
        overview->ShowList(EListMode::Elterntiere, kBreed);
        screen = std::make_unique<CGewichtsliste>(doc.get());
        // The overview must be linked before the screen shows, because the rows come from it.
        screen->SetOverview(overview.get());
        screen->resize(1000, 700);
        screen->show();
    }
};

SFixture& Fixture()
{
    return AppFixture<SFixture>();
}

// Showing the screen: the rows from the overview, the weights from the table, one repaint.
void FillWeightGrid(benchmark::State& state)
{
    SFixture& f = Fixture();
    for (auto _ : state) {
        f.screen->RefreshView();
        // Processes the queued events inside the timed part, so the repaint is measured.
        QCoreApplication::processEvents();
    }
    // Minus one for the header row.
    state.counters["rows"] = double(f.screen->m_grid->Rows() - 1);
    // Only the header cell of column 48 is checked, so the counter reads either 48 or 0.
    state.counters["dates"] = double(f.screen->m_grid->GetTextMatrix(0, 48).isEmpty() ? 0 : 48);
}

} // namespace

BENCHMARK(FillWeightGrid)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}

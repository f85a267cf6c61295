// The overview's animal and notes lists of 2,000 parent animals with known parents, to PDF.
#include "app/Installation.h"
#include "store/TattooRules.h"
#include "kit/VidovuzevDoc.h"
#include "db/Transaction.h"
#include "register/OverviewPrints.h"
#include "register/VidovuzevUebersicht.h"
#include "report/ReportUi.h"
#include "BenchSupport.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Builds 400 ancestors and 2,000 parent animals of one breed, each parent pointing to an ancestor
// father and mother. It times printing the overview's animal list and notes list to PDF. The two
// list projects are copied into the program directory's listen folder before the document is made.
// The overview is fixed in parent mode for kBreed. ListToPdf takes the print method as a
// member-function template argument and installs a CPdfUi for the whole run, so each print goes
// straight to a PDF file.
const QString kBreed = QStringLiteral("Deutsche Riesen");
constexpr int kAnimals = 2000;
constexpr int kAncestors = 400;

struct SFixture
{
    QTemporaryDir dir;
    std::unique_ptr<CVidovuzevDoc> doc;
    std::unique_ptr<CVidovuzevUebersicht> overview;

    SFixture()
    {
        const QString password = QUuid::createUuid().toString(QUuid::WithoutBraces);
        CInstallation::MakeProgramDir(dir.path(), password, password);
        // The list project files come from the source tree's listen folder.
        for (const char* name : {"vidovuzevliste.lst", "notizenliste.lst"})
            QFile::copy(QStringLiteral(VIDOVUZEV_SOURCE_DIR "/listen/") + QLatin1String(name),
                        dir.filePath(QStringLiteral("listen/")) + QLatin1String(name));
        doc = std::make_unique<CVidovuzevDoc>(dir.path());
        CTransaction transaction(doc->m_db);
        const QString insert = QStringLiteral(
            "INSERT INTO Vidovuzev (id, status, geschlecht, rechts, links, sortlinks, rasse, farbe, geburt, "
            "kurzbemerk, vaterid, mutterid, notiz) VALUES (?, ?, ?, ?, ?, ?, ?, 'grau', ?, ?, ?, ?, ?)");
        // Ids 2 to 401 are the ancestors; ids 402 to 2401 are the parent animals.
        for (int id = 2; id < 2 + kAncestors + kAnimals; ++id) {
            const bool bAncestor = id < 2 + kAncestors;
            const QDate birth(2006 + id % 8, 1 + id % 12, 1 + id % 28);
            const QString geburt = birth.toString(QStringLiteral("dd.MM.yyyy"));
            // Here a month simply gives month % 10, so October becomes "0".
            const QString links = QStringLiteral("%1%2%3").arg(birth.month() % 10).arg(birth.year() % 10)
                                      .arg(id % 100, 2, 10, QLatin1Char('0'));
            // The father is always an even ancestor id between 2 and 400, and the mother is the
            // odd id after it. Id 402 gives 402 % 200 = 2, so its father is 6 and its mother 7;
            // ancestors get -1.
            const int father = bAncestor ? -1 : 2 + 2 * (id % (kAncestors / 2));
            // kurzbemerk holds an embedded newline and notiz a CR-LF pair, so both lists print
            // two-line texts.
            doc->m_db.Execute(insert, {id, bAncestor ? QStringLiteral("A") : QStringLiteral("E"), id % 2,
                                       QStringLiteral("T%1").arg(id % 97), links, LeftTattooSortKey(links, geburt),
                                       kBreed, birth, QStringLiteral("Bemerkung %1\nzweite Zeile").arg(id),
                                       father, bAncestor ? -1 : father + 1,
                                       QStringLiteral("Notiz zu Tier %1\r\nzweite Zeile").arg(id)});
        }
        transaction.Commit();
        overview = std::make_unique<CVidovuzevUebersicht>(doc.get());
        overview->RefreshView();
        // Every print in the benchmark works on this parent-mode list.
        overview->ShowList(EListMode::Elterntiere, kBreed);
    }
};

SFixture& Fixture()
{
    return AppFixture<SFixture>();
}

// Print is the COverviewPrints member to call; the two registrations at the end choose the animal
// list and the notes list.
template <void (COverviewPrints::*Print)()>
void ListToPdf(benchmark::State& state)
{
    SFixture& f = Fixture();
    // The PDF is written to the same path on every iteration.
    CPdfUi ui(f.dir.filePath(QStringLiteral("liste.pdf")));
    SetReportUi(&ui);
    for (auto _ : state)
        (COverviewPrints(f.doc.get(), f.overview.get()).*Print)();
    // The report UI is cleared once the loop ends.
    SetReportUi(nullptr);
    state.counters["rows"] = double(f.overview->Rows().size());
}

} // namespace

BENCHMARK_TEMPLATE(ListToPdf, &COverviewPrints::PrintAnimalList)->Name("AnimalListToPdf")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(ListToPdf, &COverviewPrints::PrintNotesList)->Name("NotesListToPdf")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}

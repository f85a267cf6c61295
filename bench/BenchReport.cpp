// A 1,000-row list laid out and written to PDF through the print job, as a list print runs.
#include "kit/PrintJob.h"
#include "report/ReportUi.h"
#include "BenchSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Times a 1,000-row list laid out and written to PDF through CPrintJob. The JSON project is
// written to a temporary file, and a CPdfUi is installed so StartPrint's options dialog answers
// with a PDF path. Each iteration builds a job, defines the variable and the six fields, starts a
// list print, and redefines the fields for every row inside PrintRows' callback before EndPrint.
// The column texts name exactly the fields defined below, and the title uses the rasse variable.
const char* const kProject = R"({
  "type": "list",
  "page": { "width": 210, "height": 297, "margins": { "left": 15, "top": 12, "right": 15, "bottom": 12 } },
  "font": { "family": "DejaVu Sans", "size": 9 },
  "objects": [
    { "type": "text", "x": 0, "y": 0, "width": 180, "height": 8, "text": "Tierliste {rasse}",
      "font": { "size": 15, "bold": true } },
    { "type": "line", "x1": 0, "y1": 14, "x2": 180, "y2": 14 },
    { "type": "text", "x": 90, "y": 267, "width": 90, "height": 5, "align": "right", "text": "Seite {#}" } ],
  "table": { "y": 17, "bottom": 264, "header": { "fill": "#dde4ea" },
    "columns": [
      { "title": "Geschl.", "width": 14, "text": "{gesch}", "align": "center" },
      { "title": "Kennzeichen", "width": 30, "text": "{kennzeichen}" },
      { "title": "Vater", "width": 28, "text": "{vater}" },
      { "title": "Mutter", "width": 28, "text": "{mutter}" },
      { "title": "Geburt", "width": 22, "text": "{geburt}" },
      { "title": "Bemerkung", "width": 58, "text": "{bemerkung}", "wrap": true } ] } })";

void ListToPdf(benchmark::State& state)
{
    QTemporaryDir dir;
    // The project is written once, before the loop, and every job reads the same file.
    const QString strProject = dir.filePath(QStringLiteral("liste.lst"));
    QFile file(strProject);
    file.open(QIODevice::WriteOnly);
    file.write(kProject);
    file.close();
    CPdfUi ui(dir.filePath(QStringLiteral("liste.pdf")));
    SetReportUi(&ui);
    // The row count comes from Arg(1000) in the registration.
    const int nRows = int(state.range(0));
    const QStringList fields{"gesch", "kennzeichen", "vater", "mutter", "geburt", "bemerkung"};
    for (auto _ : state) {
        // A new job per iteration, so setup and teardown are timed along with the rows.
        CPrintJob job(strProject, QStringLiteral("5.7"));
        job.DefineVariable(QStringLiteral("rasse"), QStringLiteral("Marburger Feh"));
        // Every field is defined, empty, before StartPrint; the callback only overwrites values.
        for (const QString& field : fields)
            job.DefineField(field, QString());
        job.StartPrint(nullptr, CPrintJob::ListProject, false);
        // The callback gets the row index and sets this row's fields on the job before the row is
        // laid out.
        job.PrintRows(nRows, [&](int i) {
            job.DefineField(QStringLiteral("gesch"), i % 2 ? QStringLiteral("0,1") : QStringLiteral("1,0"));
            job.DefineField(QStringLiteral("kennzeichen"), QStringLiteral("A%1  %2.5").arg(i % 97).arg(i));
            job.DefineField(QStringLiteral("vater"), QStringLiteral("B12  3.4"));
            job.DefineField(QStringLiteral("mutter"), QStringLiteral("C7  11.2"));
            job.DefineField(QStringLiteral("geburt"), QStringLiteral("01.04.2006"));
            // Every fifth row, starting with row 0, gets the long text, which the wrapped
            // Bemerkung column must break.
            job.DefineField(QStringLiteral("bemerkung"), i % 5 ? QStringLiteral("gut")
                : QStringLiteral("sehr gutes Tier aus einem starken Wurf, breite Brust"));
        });
        job.EndPrint(nullptr);
    }
    SetReportUi(nullptr);
    // Items are the rows printed over all iterations.
    state.SetItemsProcessed(state.iterations() * nRows);
}

} // namespace

BENCHMARK(ListToPdf)->Arg(1000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}

#include "records/ShowEntryPrint.h"
#include "kit/PrintJob.h"
#include "store/ShowEntry.h"

void PrintShowEntry(QWidget* parent, const CVidovuzevDoc& doc, const CShowEntry& entry)
{
    // The sample and the entry give the same names in the same order.
    const CShowEntry sample = ShowEntrySample();
    const auto samples = ShowEntryVariables(sample);
    const auto values = ShowEntryVariables(entry);
    CPrintValues variables;
    for (int v = 0; v < int(samples.size()); ++v)
        variables.push_back({samples[v].first, samples[v].second, values[v].second});
    const auto sampleFields = ShowEntryFields(sample.tiere[0]);
    CPrintValues fields;
    for (int f = 0; f < int(sampleFields.size()); ++f)
        fields.push_back({sampleFields[f].first, sampleFields[f].second,
                          [&entry, f](int i) { return ShowEntryFields(entry.tiere[i])[f].second; }});
    CPrintJob job(doc, QStringLiteral("anmeldebogen.lst"));
    job.Declare(std::move(variables), std::move(fields));
    if (job.StartPrint(parent, CPrintJob::ListProject, false) && job.PrintRows(kShowEntryAnimals))
        job.EndPrint(parent);
}

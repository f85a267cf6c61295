/*
 * Prints the show entry form. Variables and fields are first declared with the values of a sample
 * entry, then the job starts. The variables are then redefined with the real entry, and each table
 * row redefines the fields from that row's animal.
 */
#include "records/ShowEntryPrint.h"
#include "kit/PrintJob.h"
#include "store/ShowEntry.h"

void PrintShowEntry(QWidget* parent, const CVidovuzevDoc& doc, const CShowEntry& entry)
{
    CPrintJob job(doc, QStringLiteral("anmeldebogen.lst"));
    const CShowEntry sample = ShowEntrySample();
    // The sample values declare every name before StartPrint, with the first sample animal
    // standing for the table row.
    for (const auto& variable : ShowEntryVariables(sample))
        job.DefineVariable(variable.first, variable.second);
    for (const auto& field : ShowEntryFields(sample.tiere[0]))
        job.DefineField(field.first, field.second);
    if (!job.StartPrint(parent, CPrintJob::ListProject, false))
        return;

    for (const auto& variable : ShowEntryVariables(entry))
        job.DefineVariable(variable.first, variable.second);
    // Before row i prints, its fields are set from animal i. The entry must hold kShowEntryAnimals
    // animals.
    const bool bPrinted = job.PrintRows(kShowEntryAnimals, [&](int i) {
        for (const auto& field : ShowEntryFields(entry.tiere[i]))
            job.DefineField(field.first, field.second);
    });
    if (bPrinted)
        job.EndPrint(parent);
}

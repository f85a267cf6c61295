#pragma once

#include "kit/PrintValue.h"
#include "store/AnimalStore.h"

#include <QHash>
#include <QString>

#include <functional>

class CVidovuzevDoc;
class CVidovuzevUebersicht;

// The prints started from the overview: the animal, notes and sales lists of the
// rows it shows, the list of all breeders, and the pedigree certificate of the
// focused animal. Lives on the stack of the command that starts a print:
//
//   COverviewPrints(m_pDoc, this).PrintAnimalList();
class COverviewPrints
{
public:
    // Neither pointer is owned; the overview is also the parent of the print's windows.
    COverviewPrints(CVidovuzevDoc* pDoc, CVidovuzevUebersicht* pOverview);

    // "listen/vidovuzevliste.lst": every row of the overview with parents and birth date.
    void PrintAnimalList();
    // "listen/notizenliste.lst": every row of the overview with its notes.
    void PrintNotesList();
    // "listen/tierverkaufliste.lst": the young animals listed and whom they were sold to.
    void PrintSalesList();
    // "listen/züchterliste.lst": every address of the address book; nothing when it is empty.
    void PrintBreederList();
    // The certificate dialog for the focused animal; asks for a row when none is focused.
    void ShowPedigreeCertificate();

private:
    // The text of the overview's list mode; the young animals' one gets the year appended.
    QString ModeText(const QString& strParents, const QString& strYoung, const QString& strAncestors) const;
    // One print of nRows rows; load runs once the user chose to print and reads
    // what the values need.
    void Print(const QString& strProject, int nRows, CPrintValues variables, CPrintValues fields,
               const std::function<void()>& load = {});
    int RowCount() const;
    // Fields of the overview's rows: a column as shown, the tattoo (bUnknownBlank
    // leaves out a left ear still "unbek."), and a detail read for the print.
    CPrintValue Column(const char* name, const QString& sample, int nColumn) const;
    CPrintValue TattooField(bool bUnknownBlank) const;
    CPrintValue DetailField(const char* name, const QString& sample, QString CAnimalPrintDetails::*member) const;
    // Parents, birth date and notes of the overview's animals in one query.
    void LoadAnimalDetails();

    CVidovuzevDoc* m_pDoc;
    CVidovuzevUebersicht* m_pOverview;
    QHash<qint64, CAnimalPrintDetails> m_details;
};

#pragma once

#include "kit/PrintValue.h"

#include <QString>

#include <memory>

class CReportJob;
class CVidovuzevDoc;
class QWidget;

// One print of one project in "listen": opens the report job, starts it with
// the options dialog "Druck Einstellungen" and, at the end, shows the preview
// when it was chosen. The row and page loops of every print live here.
//
//   CPrintJob job(*m_pDoc, "vidovuzevliste.lst");
//   job.Declare({{"rasse", "Marburger Feh", [&] { return m_strRasse; }}},      // name, sample, value
//               {{"kennzeichen", "1A2  3B4", [&](int i) { return rows[i]; }}});
//   if (!job.StartPrint(this, CPrintJob::ListProject, false))
//       return;
//   if (!job.PrintRows(n))
//       return;                                              // cancelled
//   job.EndPrint(this);
class CPrintJob
{
public:
    static constexpr int LabelProject = 1;
    static constexpr int ListProject = 2;

    // strProject: full path of the project file; strVersion: the program's
    // version text for the report variable "version".
    CPrintJob(const QString& strProject, const QString& strVersion);
    // The project strFileName in the document's "listen" folder.
    CPrintJob(const CVidovuzevDoc& doc, const QString& strFileName);
    ~CPrintJob();
    CPrintJob(const CPrintJob&) = delete;
    CPrintJob& operator=(const CPrintJob&) = delete;

    // The print's variables and fields, each named once; defines their samples
    // at once, so it comes before StartPrint. The values are asked for while printing.
    void Declare(CPrintValues variables, CPrintValues fields = {});

    // Loads the project, offers the outputs (the spreadsheet only when asked)
    // and runs the options dialog. False: nothing is printed and the job is
    // closed; a missing or damaged project was reported as "Error While Printing".
    bool StartPrint(QWidget* parent, int nProjectType, bool bOfferSpreadsheet);

    // The table of a list: the variables' values, then nRows rows of the
    // fields' values, page after page up to the last chosen page. False when
    // the user cancelled in the progress box: the job is then closed and the
    // print must end.
    bool PrintRows(int nRows);
    // Forms and labels: nCount pages (one label each on a label sheet), each
    // with the variables' values of its page or label. False as above.
    bool PrintPages(int nCount);

    // Finishes the table, writes the output and shows the preview when chosen.
    void EndPrint(QWidget* parent);

    bool IsOpen() const { return m_pJob != nullptr; }
    // The engine, for a print that needs more than the loops above; null when closed.
    CReportJob* Job() const { return m_pJob.get(); }
    // "Druck: <printer> <port>", valid after StartPrint.
    const QString& ProgressText() const { return m_strProgress; }

    QString m_strProject;
    QString m_strOutput;    // the chosen output's code, "PRV" for the preview

private:
    void DefineVariables(int i);
    void DefineFields(int i);
    void Close();
    bool Cancelled(int nPercent);
    void Failed(QWidget* parent, const QString& reason);

    std::unique_ptr<CReportJob> m_pJob;
    CPrintValues m_variables;
    CPrintValues m_fields;
    QString m_strVersion;
    QString m_strProgress;
    QWidget* m_pParent = nullptr;
};

#pragma once

#include <QString>

#include <functional>
#include <memory>

class CReportJob;
class CVidovuzevDoc;
class QWidget;

// One print of one project in "listen": opens the report job, starts it with
// the options dialog "Druck Einstellungen" and, at the end, shows the preview
// when it was chosen. The row and page loops of every print live here.
//
//   CPrintJob job(*m_pDoc, "vidovuzevliste.lst");
//   job.DefineVariable("rasse", "Marburger Feh");           // samples: the names
//   job.DefineField("kennzeichen", "1A2  3B4");
//   if (!job.StartPrint(this, CPrintJob::ListProject, false))
//       return;
//   job.DefineVariable("rasse", m_strRasse);                 // real values
//   if (!job.PrintRows(n, [&](int i) { job.DefineField("kennzeichen", rows[i]); }))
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

    // Before StartPrint with sample values (they name what the print offers),
    // afterwards with the real ones.
    void DefineVariable(const QString& name, const QString& value);
    void DefineField(const QString& name, const QString& value);

    // Loads the project, offers the outputs (the spreadsheet only when asked)
    // and runs the options dialog. False: nothing is printed and the job is
    // closed; a missing or damaged project was reported as "Error While Printing".
    bool StartPrint(QWidget* parent, int nProjectType, bool bOfferSpreadsheet);

    // The table of a list: nRows rows, page after page up to the last chosen
    // page; defineRow(i) sets the fields of row i. False when the user cancelled
    // in the progress box: the job is then closed and the print must end.
    bool PrintRows(int nRows, const std::function<void(int)>& defineRow);
    // Forms and labels: nCount pages of variables (one label each on a label
    // sheet); defineVariables(i) sets them for page or label i. False as above.
    bool PrintPages(int nCount, const std::function<void(int)>& defineVariables);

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
    void Close();
    bool Cancelled(int nPercent);
    void Failed(QWidget* parent, const QString& reason);

    std::unique_ptr<CReportJob> m_pJob;
    QString m_strVersion;
    QString m_strProgress;
    QWidget* m_pParent = nullptr;
};

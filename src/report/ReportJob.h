#pragma once

#include "report/PrintOptions.h"
#include "report/ReportComposer.h"
#include "report/ReportDocument.h"
#include "report/ReportPage.h"
#include "report/ReportProject.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

class QTemporaryDir;
class QWidget;

// One print of one project. Variables (one value per print) and fields (one
// value per table row) are defined by name; the print lays its pages out once
// into a CReportDocument, and EndPrint replays them to the chosen output.
//
// A print: define the names -> StartPrint -> RunOptionsDialog -> set values and
// PrintObjects / PrintRow / FinishTable -> EndPrint (-> ShowPreview, DeletePreview).
class CReportJob
{
public:
    enum class Result {
        Ok,         // printed
        PageFull,   // the row (or the rest of the table) belongs on the next page
        Cancelled,  // the user pressed cancel in the progress box
        Failed      // called out of order or on the wrong kind of project
    };

    CReportJob();
    ~CReportJob();

    // Begin... forgets every name of its kind; Define... adds a name or sets its value.
    void BeginVariables();
    void DefineVariable(const QString& name, const QString& value);
    void BeginFields();
    void DefineField(const QString& name, const QString& value);

    // Loads the project and checks that it uses only defined names. On failure
    // ErrorText() tells why in German and the job stays unprinted.
    bool StartPrint(CReportProject::Kind kind, const QString& strProject, QWidget* parent,
                    const QString& strBoxTitle);
    const QString& ErrorText() const { return m_strError; }

    void SetOfferedOutputs(const QList<EReportOutput>& outputs);
    // The options dialog; false when the user cancelled it.
    bool RunOptionsDialog(QWidget* parent, const QString& caption);
    const CPrintOptions& Options() const { return m_options; }
    QString PrinterName() const { return m_options.strPrinter; }
    // Printers of this system are reached by name; there is no port to tell.
    QString PrinterPort() const { return QString(); }

    // The page being filled (1 before the first) and the last page to print.
    int CurrentPage() const;
    int LastPage() const { return m_options.nLastPage; }

    // Lists: starts the next page with its objects and the table header.
    // Labels: prints one label into the next cell, starting a sheet when full.
    Result PrintObjects();
    // Prints the table row from the fields' current values.
    Result PrintRow();
    // Ends the table: prints its footer, PageFull when that needs a new page
    // (call again). A list without rows still gets its first page here.
    Result FinishTable();
    // Progress box; Cancelled when the user pressed its cancel button.
    Result SetProgress(const QString& text, int nPercent);

    // Ends the print and writes the pages to the chosen output (the preview is
    // shown by ShowPreview). False when the output failed; the user was told
    // with FailureText.
    bool EndPrint();
    // Ends the print and throws the pages away.
    void Abort();
    void ShowPreview(QWidget* parent);
    void DeletePreview();

    const CReportDocument& Document() const { return m_document; }

    // The text of the box that tells a print failed: "Error While Printing" and
    // the German reason below it.
    static QString FailureText(const QString& reason);

private:
    enum class State { Open, Printing, Ended };

    QString Value(const QString& name, bool bFieldsFirst) const;
    bool InRange(int nPage) const;
    void FlushPage();
    void BeginPage();
    double TableLeft() const;
    double TableBottom() const;
    QRectF Area() const;
    void PlaceHeader();
    void PlaceFooter();
    void CloseProgress();
    bool WriteOutput(QString& error);

    State m_state = State::Open;
    QString m_strError;
    QHash<QString, QString> m_variables;
    QHash<QString, QString> m_fields;
    CReportProject m_project;
    QString m_strProject;
    CReportComposer m_composer;
    CReportDocument m_document;
    CPrintOptions m_options;

    QWidget* m_pParent = nullptr;
    QString m_strBoxTitle;
    bool m_bProgressOpen = false;

    int m_nPage = 0;                        // 0: no page begun yet
    std::optional<CReportPage> m_page;      // the page being filled
    double m_dNextRowY = 0;                 // top of the next table row
    int m_nRowsOnPage = 0;
    bool m_bTableFull = false;              // the last row did not fit
    bool m_bFooterPending = false;          // the footer asked for a new page
    bool m_bTableFinished = false;
    int m_nLabel = 0;                       // next free label cell on the sheet

    std::unique_ptr<QTemporaryDir> m_pPreviewDir;
};

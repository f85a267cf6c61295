#pragma once

#include "controls/XFormView.h"

#include <QString>
#include <QVector>

class CAnimalReceiver;
class CEigenschaften;
class CQuickList;
class CRechts;
class QComboBox;
class QLabel;
class QRadioButton;
struct QLITEMDATA;

// One row of the overview list; a separator row has id -1 and five empty texts.
struct UEBERSICHTZEILE
{
    // Column 0 sex ("1,0" buck, "0,1" doe, empty for left ear "unbek." and separators),
    // 1 rechts, 2 links, 3 farbe, 4 first line of kurzbemerk.
    bool IsAnimalRow() const;

    int id = -1;
    QString cols[5];
    int stammfarbe = 0; // text colour of the row, an RGB value (0xRRGGBB)
};

// The left pane: the animals of one breed as parent animals, young animals of one
// breeding year or ancestors, with the counts of bucks and does. Picking a row loads
// the animal into the property sheet or hands it to the collecting screen on show.
class CVidovuzevUebersicht : public CXFormView
{
    Q_OBJECT

public:
    explicit CVidovuzevUebersicht(CVidovuzevDoc* pDoc, QWidget* parent = nullptr);

    // The right pane, not owned; set by the main frame when it builds the splitter.
    void SetRechts(CRechts* pRechts) { m_pRechts = pRechts; }

    // First show: columns, breed of the settings, first fill.
    void RefreshView() override;
    // Rebuilds m_rows and the list for the current breed, mode and year (one query).
    void FillList();
    // Breeds that have animals of the current mode; selects the first.
    void FillBreedCombo();
    // Birth and mating years and the current year; selects the current year.
    void FillYearCombo();
    // Refills both combos keeping breed and year where they still exist, and recounts.
    void UpdateCounts();
    // The overview's part of the refill after the property sheet saved an animal.
    void RefreshAfterSave();

    // Data exchange between the members and the controls.
    void ShowMembers();
    void ReadControls();

    // The list's focused row, -1 when none.
    int FocusedRow() const;
    // A focused row with a sex (no separator, no animal with left ear "unbek.").
    bool IsAnimalSelected() const;
    // The list holds at least one row (separators count): the animal list and notes list prints.
    bool HasRows() const { return !m_rows.isEmpty(); }
    // Young animals listed and at least one row: the sales list print.
    bool CanPrintSalesList() const { return m_nListMode == 1 && HasRows(); }

    // Status condition of a list mode, e.g. "(status='E' OR status='Ü')".
    static QString StatusCondition(int nListMode);

    QVector<UEBERSICHTZEILE> m_rows; // index = list row
    CRechts* m_pRechts = nullptr;

    CQuickList* m_list = nullptr;
    QComboBox* m_cbRasse = nullptr;
    QComboBox* m_cbJahr = nullptr;
    QString m_strRasse;
    int m_nListMode = 0; // 0 parent animals, 1 young animals of a breeding year, 2 ancestors
    QString m_strJahr;   // breeding year, four digits
    int m_nRammler = 0;
    int m_nHaesinnen = 0;
    int m_nInsgesamt = 0;

private slots:
    void OnGetItemData(QLITEMDATA* pData);
    void OnListItemChanged(int row);
    void OnListClick(int row);
    void OnFilterChanged();
    void OnBreedChanged();

private:
    void RefreshAfterFilterChange();
    CAnimalReceiver* Receiver(int nScreen) const;
    CEigenschaften* Sheet() const;
    void LoadIntoSheet(const UEBERSICHTZEILE& row);
    static void SelectEqual(QComboBox* pBox, const QString& text);
    int Count(int nGeschlecht);

    QRadioButton* m_pModeButtons[3] = {};
    QLabel* m_pRammler = nullptr;
    QLabel* m_pHaesinnen = nullptr;
    QLabel* m_pInsgesamt = nullptr;
    bool m_bCountsFailed = false; // a count query failed: the counts show nothing
};

#pragma once

#include "controls/XFormView.h"
#include "store/AnimalStatus.h"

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

    qint64 id = -1;
    QString cols[5];
    int stammfarbe = 0; // text colour of the row, an RGB value (0xRRGGBB)
};

// The left pane: the animals of one breed as parent animals, young animals of one
// breeding year or ancestors, with the counts of bucks and does. Picking a row loads
// the animal into the property sheet or hands it to the collecting screen on show.
// Screens switch it with ShowList and hear of every refill through Refilled.
class CVidovuzevUebersicht : public CXFormView
{
    Q_OBJECT

public:
    explicit CVidovuzevUebersicht(CVidovuzevDoc* pDoc, QWidget* parent = nullptr);

    // The right pane, not owned; set by the main frame when it builds the splitter.
    void SetRechts(CRechts* pRechts) { m_pRechts = pRechts; }

    // First show: columns, breed of the settings, first fill.
    void RefreshView() override;
    // Shows a list: the combos are refilled, breed and year chosen where they exist
    // (an empty year keeps the one shown), the list and counts refilled.
    void ShowList(EListMode mode, const QString& rasse, const QString& jahr = QString());
    // Refills list, combos and counts for what is shown, without Refilled: for the
    // screen on show, which refreshes itself.
    void Refill();

    // Data exchange between the members and the controls.
    void ShowMembers();
    void ReadControls();

    EListMode ListMode() const { return m_listMode; }
    const QString& Breed() const { return m_strRasse; }
    const QString& Year() const { return m_strJahr; }
    const QVector<UEBERSICHTZEILE>& Rows() const { return m_rows; }
    int BuckCount() const { return m_nRammler; }
    int DoeCount() const { return m_nHaesinnen; }
    int TotalCount() const { return m_nInsgesamt; }
    CQuickList* List() const { return m_list; }
    QComboBox* BreedCombo() const { return m_cbRasse; }
    QComboBox* YearCombo() const { return m_cbJahr; }

    // The list's focused row, -1 when none.
    int FocusedRow() const;
    // A focused row with a sex (no separator, no animal with left ear "unbek.").
    bool IsAnimalSelected() const;
    // The list holds at least one row (separators count): the animal list and notes list prints.
    bool HasRows() const { return !m_rows.isEmpty(); }
    // Young animals listed and at least one row: the sales list print.
    bool CanPrintSalesList() const { return m_listMode == EListMode::Jungtiere && HasRows(); }

signals:
    // The list was refilled; the right pane refreshes the screen on show.
    void Refilled();

private slots:
    void OnGetItemData(QLITEMDATA* pData);
    void OnListItemChanged(int row);
    void OnListClick(int row);
    void OnFilterChanged();
    void OnBreedChanged();

private:
    void FillList();
    void FillBreedCombo();
    void FillYearCombo();
    void UpdateCounts();
    CEigenschaften* Sheet() const;
    static void SelectEqual(QComboBox* pBox, const QString& text);

    QVector<UEBERSICHTZEILE> m_rows; // index = list row
    CRechts* m_pRechts = nullptr;
    CQuickList* m_list = nullptr;
    QComboBox* m_cbRasse = nullptr;
    QComboBox* m_cbJahr = nullptr;
    QString m_strRasse;
    EListMode m_listMode = EListMode::Elterntiere;
    QString m_strJahr;   // breeding year, four digits
    int m_nRammler = 0;
    int m_nHaesinnen = 0;
    int m_nInsgesamt = 0;
    QRadioButton* m_pModeButtons[3] = {};
    QLabel* m_pRammler = nullptr;
    QLabel* m_pHaesinnen = nullptr;
    QLabel* m_pInsgesamt = nullptr;
    bool m_bCountsFailed = false; // a count query failed: the counts show nothing
};

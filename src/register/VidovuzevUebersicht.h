#pragma once

#include "kit/Overview.h"
#include "store/AnimalStatus.h"

#include <QString>
#include <QVector>

class CQuickList;
class CVidovuzevDoc;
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
    EStatus status = EStatus::Elterntier;
    QString cols[5];
    int stammfarbe = 0; // text colour of the row, an RGB value (0xRRGGBB)
};

// The left pane: the animals of one breed as parent animals, young animals of one
// breeding year or ancestors, with the counts of bucks and does. A focused or clicked
// animal row becomes a pick, which the shell hands to the property sheet or to the
// collecting screen on show. Screens switch it with ShowList and hear of every refill
// through Refilled.
class CVidovuzevUebersicht : public COverview
{
    Q_OBJECT

public:
    explicit CVidovuzevUebersicht(CVidovuzevDoc* pDoc, QWidget* parent = nullptr);

    // First show: columns, breed of the settings, first fill.
    void RefreshView() override;
    // Shows a list: the combos are refilled, breed and year chosen where they exist
    // (an empty year keeps the one shown), the list and counts refilled.
    void ShowList(EListMode mode, const QString& rasse, const QString& jahr = QString()) override;
    // Refills list, combos and counts for what is shown, without Refilled: for the
    // screen on show, which refreshes itself.
    void Refill() override;
    void FocusAnimal(std::optional<qint64> id) override;

    // Data exchange between the members and the controls.
    void ShowMembers();
    void ReadControls();

    EListMode ListMode() const override { return m_listMode; }
    QString Breed() const override { return m_strRasse; }
    QString Year() const override { return m_strJahr; }
    QVector<CAnimalPick> Animals() const override;
    QVector<std::optional<CAnimalPick>> ListRows() const override;
    QVector<CAnimalPick> Litter(const CAnimalPick& pick) const override;
    std::optional<CAnimalPick> FocusedAnimal() const override;
    // The pick of list row nRow; none for a separator or a row out of range.
    std::optional<CAnimalPick> PickOfRow(int nRow) const;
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
    static void SelectEqual(QComboBox* pBox, const QString& text);

    QVector<UEBERSICHTZEILE> m_rows; // index = list row
    CVidovuzevDoc* m_pDoc; // not owned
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

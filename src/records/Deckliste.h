#pragma once

#include "kit/Screen.h"

#include <QString>
#include <QStringList>

#include <optional>

class QButtonGroup;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

// Screen 8: which buck covered which doe on which day, for the overview's breed.
// While it is shown the overview lists parent animals, the source of its buck and
// doe lists. A mating becomes a litter entry 31 days later.
class CDeckliste : public CScreen
{
    Q_OBJECT

public:
    explicit CDeckliste(CVidovuzevDoc* pDoc, QWidget* parent = nullptr);

    void RefreshView() override;
    // A date or remark typed and not added yet; a row loaded by a click and left as it
    // was is no input.
    bool HasUnsavedInput() const override;
    // Adds the mating as "Paarung hinzufügen" does, with its checks.
    bool SaveInput() override { return OnAddMating(); }
    void DiscardInput() override;

    // Data exchange between the members and the controls.
    void ShowMembers();
    void ReadControls();

    void FillMatingList();
    // True when the mating was stored (added, or its remark replaced).
    bool OnAddMating();
    // True when the chosen mating was deleted.
    bool OnDeleteMating();
    void OnMatingToLitter();
    void OnPrintMatingList();

    int m_nFilter = 0;              // 0 all, 1 breeding year, 2 marked doe, 3 marked buck
    QString m_strDeckdatum;
    QString m_strBemerkung;

    QTreeWidget* m_listDeckliste = nullptr; // 1014
    QButtonGroup* m_pFilter = nullptr;      // 1050, 1055, 1051, 1052
    QListWidget* m_lbRammler = nullptr;     // 1053
    QListWidget* m_lbHaesin = nullptr;      // 1054
    QLineEdit* m_pDeckdatum = nullptr;      // 1207
    QPlainTextEdit* m_pBemerkung = nullptr; // 1031

private:
    void OnKillFocusDate();
    void OnParentSelChange();
    void OnMatingItemChanged();
    void FillParentLists();
    // The entry selected in a list box, empty when there is none.
    static QString SelectedText(const QListWidget* pList);
    // The id of the animal behind the selected entry, taken from the overview's row.
    static std::optional<qint64> SelectedId(const QListWidget* pList);
    static void SelectEqual(QListWidget* pList, const QString& text);
    QStringList EntryTexts() const;
    void MarkEntryShown() { m_shownEntry = EntryTexts(); }

    bool m_bUpdating = false; // lists being filled: no selection handler runs
    // The date and remark as last shown (empty, or a chosen row), to tell typed input from them.
    QStringList m_shownEntry;
};

#pragma once

#include "kit/Screen.h"

#include <QStringList>
#include <QVector>

class CMsflexgrid1;
class QLineEdit;

// Screen 6: up to five vaccination dates per animal of the overview. A click (or
// the space key) on a cell sets it to the date of the date field, or empties it.
class CImpfliste : public CScreen
{
    Q_OBJECT

public:
    explicit CImpfliste(CVidovuzevDoc* pDoc, QWidget* parent = nullptr);

    void RefreshView() override;
    bool HasUnsavedInput() const override;
    bool SaveInput() override;
    void DiscardInput() override;

    void ShowMembers();
    void ReadControls();

    void OnKillFocusDate();
    // Toggles the current cell between empty and the date of the date field.
    void OnGridClick();
    // True when every animal's dates were stored.
    bool OnSave();
    void OnImpfnamen();
    void OnPrint();

    QVector<qint64> m_aIds;       // animal of grid row r + 1, kSeparatorId for an empty row
    QStringList m_aLabels;
    QString m_strRasse;           // of the animals in the grid
    QString m_strDatum;           // 1207
    CMsflexgrid1* m_grid;         // 1052
    QLineEdit* m_pDatum;

private:
    void FillGrid();
    void LoadNames();
    void LoadDates();

    bool m_bDirty = false;
};

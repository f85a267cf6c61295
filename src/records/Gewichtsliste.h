#pragma once

#include "kit/Screen.h"

#include <QDate>
#include <QStringList>
#include <QVector>

class CGewichtGrid;

// Screen 7: the weights of the overview's animals, one row per animal and one
// column per weighing date. A new date goes into the first free column of row 0,
// the weights below it.
class CGewichtsliste : public CScreen
{
    Q_OBJECT

public:
    explicit CGewichtsliste(CVidovuzevDoc* pDoc, QWidget* parent = nullptr);

    void RefreshView() override;
    bool HasUnsavedInput() const override;
    bool SaveInput() override;
    void DiscardInput() override;

    // True when the weights were stored; a refused or failed save keeps the input.
    bool OnSave();
    // The list as shown, or (blank) an empty form for weighing by hand.
    void PrintList(bool blank);

    const int m_nCols = 50;       // animal labels, 48 dates and one free column
    QVector<qint64> m_aIds;       // animal of grid row r + 1, kSeparatorId for an empty row
    QStringList m_aLabels;
    QString m_strRasse;           // of the animals in the grid
    CGewichtGrid* m_grid;         // 1052

private:
    void FillGrid();
    void LoadWeights();

    QVector<QDate> m_aLoadedDates;        // of columns 1 to m_nCols - 1 when filled
    QVector<QStringList> m_aLoadedCells;  // the weight cells when filled
    bool m_bDirty = false;
};

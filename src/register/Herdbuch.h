#pragma once

#include "controls/UnsavedInput.h"
#include "kit/DocDialog.h"
#include "store/HerdbookStore.h"

#include <QVector>

#include <array>

class QLineEdit;
class QPushButton;

// Tab 4 of the property sheet: a buck's herd-book selection in four sections
// (ancestry, the young animals of two does, the judge's verdict) with its
// performance points, kept in one row of Herdbuch per buck and printed as a form.
// Derived texts (counts, averages, sum) are recomputed when a field is left.
class CHerdbuch : public CDocDialog, public CUnsavedInput
{
    Q_OBJECT

public:
    explicit CHerdbuch(QWidget* parent = nullptr, CVidovuzevDoc* pDoc = nullptr);

    void ShowMembers();
    void ReadControls();

    // The page is offered for bucks only; an animal that cannot be read counts as one.
    bool IsBuck() const;
    // Loads the row of m_nTierId, or empties the page when there is none. The sheet
    // asks for unsaved input before.
    void LoadRecord();
    bool IsModified() const { return m_bModified; }

    // Typed input not stored yet for the record shown (CUnsavedInput).
    bool HasUnsavedInput() const override { return m_bModified && m_nRecordId >= 0; }
    bool SaveInput() override { return Save(m_nRecordId); }
    void DiscardInput() override;

    // Empties all fields; the stored row stays until the next save.
    void ClearFields();
    // True when the row was written.
    bool OnSave();
    void OnPrint();

    // Leaving a field: score texts get their comma form, the doe's count and
    // average and the sum of the points follow.
    void OnKillFocusYoungScore(int nDoe, int nIndex);
    void OnKillFocusJudgeScore();
    void OnKillFocusPoints();
    void OnKillFocusDate();

    qint64 m_nTierId = -1;
    CHerdbookRecord m_record;

    QPushButton* m_pBtnSpeichern;
    QPushButton* m_pBtnDrucken;
    QPushButton* m_pBtnLoeschen;

protected:
    void reject() override;        // Escape does nothing on this page

private:
    void UpdateDoeAverage(int nDoe);
    void SumPoints();
    bool Save(qint64 nId);

    // In the column order of Herdbuch, for the data exchange.
    QVector<QLineEdit*> m_edits;
    QLineEdit* m_pDatum;
    QLineEdit* m_pPrbew;
    std::array<QLineEdit*, 4> m_pLp;
    std::array<QLineEdit*, 8> m_pB1;
    std::array<QLineEdit*, 8> m_pB2;
    qint64 m_nRecordId = -1;         // the animal whose record the fields hold
    bool m_bModified = false;      // typed since the last load or save
};

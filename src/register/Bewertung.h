#pragma once

#include "controls/InputSnapshot.h"
#include "controls/UnsavedInput.h"
#include "kit/DocDialog.h"

#include <QString>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// The show evaluations page of the property sheet: the animal's evaluations by date
// above the judges' form for one of them (date, kind of show, prize, remark, the seven
// positions with their names and points, total and grade).
class CBewertung : public CDocDialog, public CUnsavedInput
{
    Q_OBJECT

public:
    static constexpr int kPositions = 7;

    explicit CBewertung(CVidovuzevDoc* pDoc, QWidget* parent = nullptr);

    // Lists the evaluations of m_nTierId and empties the form.
    void LoadEvaluations();
    // Shows the stored evaluation nr in the form, as the template of a change or of a new one.
    void LoadEvaluation(qint64 nr);
    // "Hinzufügen": stores the form as the animal's evaluation of its date, a new one when
    // the animal has none of that date; true when stored. A refused or failed save keeps
    // the input.
    bool OnAdd();
    // "Löschen": asks, then deletes the animal's evaluation of the date shown.
    void OnDelete();
    // A click in the list loads the evaluation of the focused row, after asking for typed input.
    void OnClickList();

    // Typed input not stored yet (CUnsavedInput).
    bool HasUnsavedInput() const override;
    bool SaveInput() override;
    void DiscardInput() override;
    // What the page shows now counts as stored.
    void MarkUnchanged();

    void ShowMembers();
    void ReadControls();

    qint64 m_nTierId = -1;
    QString m_strDatum;
    QString m_strArt;
    QString m_strPreis;
    QString m_strBemerkung;
    std::array<QString, kPositions> m_strPkt;
    std::array<QString, kPositions> m_strText;
    QString m_strGesamtpkt;
    QString m_strPraedikatText; // shown under the total
    QString m_strPraedikat;     // stored, shown nowhere

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnKillFocusDate();
    // A point or total text that holds no points is refused with a message; the input stays.
    bool CheckPoints(QLineEdit* pField);
    bool HoldsPoints(const QLineEdit* pField) const;
    void OnKillFocusPoints(QString& strPoints);
    void ComputeGrade();
    void ClearForm();
    // Makes the row of evaluation nr the list's current row; none for another nr.
    void SelectRow(qint64 nr);

    QTreeWidget* m_pList = nullptr;
    QLineEdit* m_pDatum = nullptr;
    QComboBox* m_pArt = nullptr;
    QLineEdit* m_pPreis = nullptr;
    QLineEdit* m_pBemerkung = nullptr;
    std::array<QLineEdit*, kPositions> m_pPkt{};
    std::array<QLineEdit*, kPositions> m_pText{};
    QLineEdit* m_pGesamtpkt = nullptr;
    QLabel* m_pPraedikat = nullptr;
    QPushButton* m_pAdd = nullptr;
    QPushButton* m_pDelete = nullptr;

    qint64 m_nShownNr = -1; // the evaluation in the form, -1 for none
    CInputSnapshot m_snapshot;
};

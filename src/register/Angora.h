#pragma once

#include "kit/DocDialog.h"
#include "store/AngoraRecord.h"
#include "store/TierDaten.h"

#include <QPair>
#include <QVector>

class CAngoraStore;
class CAnimalStore;
class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPushButton;

// The wool performance record of one animal ("Angora Leistungsnachweis"): test data,
// the judge's evaluation, the shear results with their annual values, the points of
// the animal and its ancestors, the overall points and grade, and its print.
//
//   CAngora::Run(this, m_pDoc, id);
class CAngora : public CDocDialog
{
    Q_OBJECT

public:
    explicit CAngora(CVidovuzevDoc* pDoc = nullptr, QWidget* parent = nullptr);

    // Runs the record of the animal nTierId modally; an animal not stored yet
    // (-1) is asked to be saved first.
    static void Run(QWidget* pOpener, CVidovuzevDoc* pDoc, qint64 nTierId);

    // Reads the animal, its record and its ancestors and shows them; exec() runs it first.
    void OnInitDialog();
    int exec() override;

    void ShowMembers();
    void ReadControls();

    // Derives every computed field from the typed ones and shows them.
    void Recalculate();
    void OnKillFocusDate(QLineEdit* pField);
    void OnKillFocusScore(QLineEdit* pField);
    // Stores the record and closes; a refused number or a failed save keeps the input.
    bool OnSave();
    void OnPrint();

    qint64 m_nTierId = -1;
    CAngoraRecord m_record;       // the fields of the form
    QString m_strUrteil;          // "Preisrichter-Urteil": a copy of bewges, not stored
    // The animal, read when the dialog opens.
    QString m_strGeschlecht;      // "1,0" or "0,1"
    QString m_strRechts;
    QString m_strLinks;
    QString m_strRasse;
    QString m_strWurf;
    QString m_strGeburt;
    QString m_strZuechter;
    QVector<TIERDATEN> m_Tiere;          // the animal and three generations in heap order
    QVector<AngoraSummary> m_Summaries;  // the ancestors' records, parallel to m_Tiere

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadRecord(CAnimalStore& animals, CAngoraStore& records);
    void LoadAncestors(CAnimalStore& animals, CAngoraStore& records);
    // Scores: the comma form, then the sum of the seven criteria when all are given.
    void NormalizeScore(QLineEdit* pField);
    // The typed weights and gram totals as numbers; false (and said so) when one is none.
    bool CheckNumbers();
    bool IsWhiteWool();

    QComboBox* m_pBesitzer;
    QButtonGroup* m_pIntervall;
    QPushButton* m_pSave;
    // Every edit with the text it shows.
    QVector<QPair<QLineEdit*, QString*>> m_fields;
    QVector<QLineEdit*> m_dates;
    QVector<QLineEdit*> m_scores;
    QVector<QLineEdit*> m_recalculating;
};

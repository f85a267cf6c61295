#pragma once

#include "store/TierDaten.h"
#include "kit/DocDialog.h"

#include <QVector>

class QCheckBox;
class QLineEdit;
class QPushButton;

// The pedigree certificate of one animal: date, place and whether the sire-line
// colours are printed, then "Drucken" prints "listen/abstammung.lbl" with the
// animal and three generations of its ancestors.
class CAbstNachweis : public CDocDialog
{
    Q_OBJECT

public:
    // nTierId -1 prints an empty pedigree. Presets today's date and the town of the
    // breeder named in the settings.
    CAbstNachweis(CVidovuzevDoc* pDoc, qint64 nTierId, QWidget* parent = nullptr);

    // Loads the pedigree from the database and prints it; the dialog stays open.
    void Print();

    qint64 m_nTierId;
    QVector<TIERDATEN> m_Tiere;
    QString m_strDatum;
    QString m_strOrt;
    bool m_bStammfarbe = false;

private:
    void ShowMembers();
    void ReadControls();
    void OnDateKillFocus();

    QLineEdit* m_pDatum = nullptr;
    QLineEdit* m_pOrt = nullptr;
    QCheckBox* m_pStammfarbe = nullptr;
    QPushButton* m_pPrint = nullptr;
    QPushButton* m_pCancel = nullptr;
};

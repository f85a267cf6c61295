#pragma once

#include "store/TierDaten.h"
#include "kit/DocDialog.h"

#include <QVector>

class CClrButton;
class QLabel;
class QPushButton;

// The pedigree over five generations as 62 coloured position buttons, read from the
// database each time it opens; repeated ancestors share a colour. Nothing is edited here.
class CAbstammungGross : public CDocDialog
{
    Q_OBJECT

public:
    // nTierId -1 shows an empty pedigree.
    CAbstammungGross(CVidovuzevDoc* pDoc, qint64 nTierId, QWidget* parent = nullptr);

    void LoadPedigree();
    // "listen/abstammung.lst": the animal and its 62 ancestors as loaded.
    void Print();

    // Position n's button (1-62).
    CClrButton* Button(int n) const { return m_buttons[n - 1]; }

    qint64 m_nTierId;
    QVector<TIERDATEN> m_Tiere;

private:
    void ColourPositions();

    QLabel* m_pTitle = nullptr;
    QVector<CClrButton*> m_buttons; // index = position - 1
    QPushButton* m_pPrint = nullptr;
    QPushButton* m_pClose = nullptr;
};

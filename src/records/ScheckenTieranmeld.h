#pragma once

#include "kit/Screen.h"
#include "kit/AnimalCollector.h"
#include "store/LitterForms.h"

#include <QString>
#include <QVector>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

// Screen 5: the registration of a spotted-breed litter with the breeding register,
// printed only. The litter is clicked in the overview's young-animal list; each young
// is marked spotted or solid-coloured by double click.
class CScheckenTieranmeld : public CScreen, public CAnimalCollector
{
    Q_OBJECT

public:
    explicit CScheckenTieranmeld(CVidovuzevDoc* pDoc, QWidget* parent = nullptr);

    // Clears the list only; litter size, raised, mating date and the parents' marks stay.
    void RefreshView() override;
    // Only a click in the young-animal list takes a litter.
    void TakeAnimal(const CAnimalPick& pick) override;

    // Switches the mark of the current young between spotted and solid (a double click).
    void OnToggleMark();

    // Controls the tests drive; they keep their numeric object names.
    QTreeWidget* m_listJungtiere = nullptr; // 1014
    QRadioButton* m_pVater[2] = {};         // 1050, 1051
    QLineEdit* m_pWurfstaerke = nullptr;    // 1122
    QLineEdit* m_pAufgezogen = nullptr;     // 1262
    QPushButton* m_pDrucken = nullptr;      // 1058

private:
    void ShowMembers();
    void ReadControls();
    void TakeLitter(const CAnimalPick& pick);
    // Head and rows of the form; false (after a message) when no litter was taken.
    bool GatherRegistration();
    void OnPrint();

    QString m_strWurfstaerke;
    QString m_strAufgezogen;
    QString m_strDeckdatum;
    int m_nVater = 0;   // 0 "gescheckt", 1 "einfarbig"
    int m_nMutter = 0;

    QVector<SCHZMLIST> m_arZeilen;
    SCHKOPF m_kopf;

    QRadioButton* m_pMutter[2] = {};        // 1052, 1053
    QLineEdit* m_pDeckdatum = nullptr;      // 1073
};

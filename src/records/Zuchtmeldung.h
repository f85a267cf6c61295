#pragma once

#include "kit/Screen.h"
#include "kit/AnimalCollector.h"
#include "store/LitterForms.h"

#include <QString>
#include <QVector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

// Screen 12: the litter report for the breeding register, printed only. Mode 0 takes
// a litter clicked in the overview's young-animal list, mode 1 makes one row per
// young of a litter not yet tattooed from typed counts.
class CZuchtmeldung : public CScreen, public CAnimalCollector
{
    Q_OBJECT

public:
    explicit CZuchtmeldung(CVidovuzevDoc* pDoc, QWidget* parent = nullptr);

    void RefreshView() override;
    // Only a click in the young-animal list takes a litter.
    void TakeAnimal(const CAnimalPick& pick) override;

    // Controls the tests drive; they keep their numeric object names.
    QRadioButton* m_pModus[2] = {};       // 1050, 1064
    QTreeWidget* m_listJungtiere = nullptr; // 1014
    QComboBox* m_cbVater = nullptr;       // 1062
    QComboBox* m_cbMutter = nullptr;      // 1063
    QCheckBox* m_pVereinskennzeichen = nullptr; // 1065
    QLineEdit* m_pFarbe = nullptr;        // 1068
    QLineEdit* m_pAnzRammler = nullptr;   // 1123
    QLineEdit* m_pAnzHaesinnen = nullptr; // 1124
    QLineEdit* m_pWurfstaerke = nullptr;  // 1122
    QLineEdit* m_pAufgezogen = nullptr;   // 1262
    QRadioButton* m_pSeitenmodus[3] = {}; // 1054, 1066, 1055
    QPushButton* m_pDrucken = nullptr;    // 1058

private:
    void ShowMembers();
    void ReadControls();
    void OnModeChanged();
    void UpdatePrintChoice();
    void TakeLitter(const CAnimalPick& pick);
    // Head and rows of the report; false (after a message) when something is missing.
    bool GatherReport();
    void OnPrint();
    void NormalizeDateField(QLineEdit* pField, QString& strDate);
    int YoungOnForm() const;

    int m_nModus = 0;                 // 0 litter in the register, 1 not yet tattooed
    QString m_strVater;
    QString m_strMutter;
    QString m_strWurfstaerke;
    QString m_strTot;
    QString m_strAufgezogen;
    QString m_strRammlerBesitzer;
    QString m_strHaesinBesitzer;
    QString m_strDeckdatum;
    QString m_strKennzeichnung;
    QString m_strZuchtbuch;
    QString m_strAnzRammler;
    QString m_strAnzHaesinnen;
    bool m_bVereinskennzeichen = false;
    int m_nSeitenmodus = 0;           // 0 without blank form, 1 with blank form, 2 twice
    QString m_strWurfdatum;
    QString m_strFarbe;
    bool m_bSeitenwahl = true;        // at most ten young: the page mode may be chosen
    qint64 m_nTierId = -1;            // the litter's first animal

    QVector<ZMLIST> m_arZeilen;
    ZMKOPF m_kopf;

    QLineEdit* m_pWurfdatum = nullptr;    // 1067
    QLineEdit* m_pTot = nullptr;          // 1254
    QComboBox* m_cbRammlerBesitzer = nullptr; // 1052
    QComboBox* m_cbHaesinBesitzer = nullptr;  // 1053
    QLineEdit* m_pDeckdatum = nullptr;    // 1207
    QLineEdit* m_pKennzeichnung = nullptr; // 1256
    QLineEdit* m_pZuchtbuch = nullptr;    // 1257
    bool m_bUpdating = false; // controls being filled: no reaction to their signals
};

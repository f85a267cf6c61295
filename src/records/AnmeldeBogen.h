#pragma once

#include "kit/AnimalCollector.h"
#include "kit/Screen.h"
#include "store/ShowEntry.h"

#include <QString>

#include <array>

class CEditGrid;
class CPreisEdit;
class QCheckBox;
class QLineEdit;
class QPushButton;

// Screen 11: the entry form for a rabbit show with the show, the exhibitor, up to
// twelve animals clicked in the overview or typed, the fees and an optional direct
// debit, printed and never stored. Everything stays while the program runs; only a
// change of the overview's breed empties the animal rows.
class CAnmeldeBogen : public CScreen, public CAnimalCollector
{
    Q_OBJECT

public:
    explicit CAnmeldeBogen(CVidovuzevDoc* pDoc, QWidget* parent = nullptr);

    // Headings of the grid and the overview's breed into "Rasse:"; the rest stays.
    void RefreshView() override;
    // Writes the animal into the current row of the grid (row 1 when none is chosen)
    // and moves on; the twelfth row is overwritten by further animals.
    void TakeAnimal(const CAnimalPick& pick) override;
    // Animals of the previous breed leave the form.
    void OverviewBreedChanged() override;

    void AddAnimal(const QString& sex, const QString& rechts, const QString& links, const QString& farbe);
    // The sums and the total from the counts and prices as they are typed.
    void ComputeFees();
    void OnLastschrift();
    // Refused with a message while a price cannot be read.
    void OnPrint();

    void ShowMembers();
    void ReadControls();

    QString m_strAm;
    QString m_strIn;
    QString m_strArt;
    QString m_strLokal;
    QString m_strAussteller;
    QString m_strWohnort;
    QString m_strStrasse;
    QString m_strVerein;
    QString m_strTelefon;
    QString m_strRasse;
    QString m_strFarbe;
    bool m_bLastschrift = false;
    QString m_strKonto;
    QString m_strBlz;
    QString m_strBank;
    QString m_strKontoinhaber;
    QString m_strMeldeschluss;
    QString m_strInfoAussteller;
    std::array<QString, kFeeRows> m_strAnzahl;
    std::array<QString, kFeeRows> m_strPreis;
    std::array<QString, kFeeRows> m_strGesamt;
    QString m_strTotal;

    CEditGrid* m_grid;
    std::array<CPreisEdit*, kFeeRows> m_editPreis;
    QPushButton* m_pBtnDrucken;

private:
    void SetColumnWidths();
    void EnableBankFields();
    CShowEntry Entry() const;

    QLineEdit* m_pAm;
    QLineEdit* m_pIn;
    QLineEdit* m_pArt;
    QLineEdit* m_pLokal;
    QLineEdit* m_pAussteller;
    QLineEdit* m_pWohnort;
    QLineEdit* m_pStrasse;
    QLineEdit* m_pVerein;
    QLineEdit* m_pTelefon;
    QLineEdit* m_pRasse;
    QLineEdit* m_pFarbe;
    QCheckBox* m_pLastschrift;
    QLineEdit* m_pKonto;
    QLineEdit* m_pBlz;
    QLineEdit* m_pBank;
    QLineEdit* m_pKontoinhaber;
    QLineEdit* m_pMeldeschluss;
    QLineEdit* m_pInfoAussteller;
    std::array<QLineEdit*, kFeeRows> m_pAnzahl;
    std::array<QLineEdit*, kFeeRows> m_pGesamt;
    QLineEdit* m_pTotal;
};

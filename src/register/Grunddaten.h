#pragma once

#include "controls/InputSnapshot.h"
#include "controls/UnsavedInput.h"
#include "kit/DocDialog.h"

#include <QColor>

class CClrButton;
class CTenYears;
class CXTabCtrl;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// Tab 0 of the property sheet: master data of one animal, its status changes and
// the identity of the current animal for the whole sheet (ears and breed, or the
// picked row's id when m_bByStoredId is set).
class CGrunddaten : public CDocDialog, public CUnsavedInput
{
    Q_OBJECT

public:
    explicit CGrunddaten(QWidget* parent = nullptr, CVidovuzevDoc* pDoc = nullptr);

    void ShowMembers();
    void ReadControls();

    // Refills the lists, resets the line colour and the colour, shows "Angora" when set up.
    void InitControls();
    // Refills the breed and breeder lists and shows "Angora" when set up; the animal shown stays.
    void RefreshLists();
    // Empties the page for a new parent animal with the settings' club mark, breeder and breed.
    void NewAnimal();
    // Loads the master data of the animal the page identifies.
    void LoadAnimal();
    void FillColourCombo();
    // Id of the animal the page identifies, -1 when none.
    qint64 CurrentAnimalId();
    // The animal picked in a list or the pedigree: its id (-1 when unknown), ears and breed.
    // bByStoredId: the id alone identifies it and its left ear may be typed.
    void Pick(qint64 id, const QString& rechts, const QString& links, const QString& rasse, bool bByStoredId);

    // Both return true when something was stored.
    bool OnSave();
    bool OnDelete();
    bool OnMoveToParents();
    void OnAngora();
    void OnLineColour();
    void OnDateKillFocus();

    // Typed input not stored yet (CUnsavedInput).
    bool HasUnsavedInput() const override;
    bool SaveInput() override;
    void DiscardInput() override;
    // What the page shows now counts as stored.
    void MarkUnchanged();

    CXTabCtrl* m_pTab = nullptr;
    int m_nPageMode = 1;           // 1 an existing animal is shown, 2 a new animal is entered
    bool m_bByStoredId = false;
    qint64 m_nStoredId = -1;

    int m_nGeschlecht = 0;         // 0 "Rammler", 1 "Häsin"
    QString m_strRechts;
    QString m_strLinks;
    QString m_strRasse;
    QString m_strFarbe;
    QString m_strZuechter;
    QString m_strWurf;
    QString m_strKurzbemerk;
    QString m_strStallnummer;
    QString m_strGeburt;
    bool m_bAusblenden = false;
    QString m_strAusblendgrund;
    int m_nStammfarbe = 0;         // RGB 0xRRGGBB, 0 black

    QPushButton* m_pBtnSpeichern;
    QPushButton* m_pBtnLoeschen;
    QPushButton* m_pBtnAngora;
    QPushButton* m_pBtnElterntier;

signals:
    void AnimalChanged();
    void AnimalInserted();

protected:
    void reject() override;        // Escape does nothing on this page

private:
    // CurrentAnimalId that throws CDbError when the look-up fails.
    qint64 IdentifiedAnimal() const;
    void ShowLineColour();
    void ClearAnimal();
    // The action buttons ("Speichern", "Vidovuzev löschen", "als Elterntier abspeichern",
    // "Angora") act only on an animal shown or begun.
    void EnableActions(bool bEnable);

    // Ears and breed of the animal picked by id.
    QString m_strPickedRechts;
    QString m_strPickedLinks;
    QString m_strPickedRasse;

    QButtonGroup* m_pGeschlecht;
    QRadioButton* m_pRammler;
    QRadioButton* m_pHaesin;
    QLineEdit* m_pRechts;
    QLineEdit* m_pLinks;
    QComboBox* m_pRasse;
    QComboBox* m_pFarbe;
    QComboBox* m_pZuechter;
    QLineEdit* m_pGeburt;
    QLineEdit* m_pWurf;
    QPlainTextEdit* m_pKurzbemerk;
    QLineEdit* m_pStallnummer;
    QCheckBox* m_pAusblenden;
    QComboBox* m_pAusblendgrund;
    CClrButton* m_pStammfarbe;

    CInputSnapshot m_snapshot;
};

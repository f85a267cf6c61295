#pragma once

#include "store/TierDaten.h"
#include "controls/UnsavedInput.h"
#include "kit/DocDialog.h"

#include <QVector>

class CClrButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The pedigree page of the property sheet: the animal's three ancestor generations
// as 14 coloured position buttons, one position edited at a time in the fields
// below, and "Speichern" storing every ancestor as an animal of its own.
class CAbstammung : public CDocDialog, public CUnsavedInput
{
    Q_OBJECT

public:
    explicit CAbstammung(CVidovuzevDoc* pDoc, QWidget* parent = nullptr);

    // Shows the pedigree of m_nTierId from the database; unsaved edits are dropped.
    void LoadPedigree();

    // Show position n (1-14) in the fields.
    void SelectPosition(int n);
    // Copies position n (1-14) into the current position; other values do nothing.
    void CopyPosition(int n);
    // Asks, then asks the sheet to load the current position's animal on the master-data page.
    void LoadIntoMasterData();
    // Stores every complete position as an animal, parents before children, in one
    // transaction; true when stored. A failure is reported and stores nothing.
    bool Save();

    // Typed input not stored yet (CUnsavedInput).
    bool HasUnsavedInput() const override;
    bool SaveInput() override;
    void DiscardInput() override;
    // What the page shows now counts as stored.
    void MarkUnchanged();
    // The Angora record of the animal in the fields; it must be stored already.
    void OpenAngora();

    qint64 m_nTierId = -1;
    QVector<TIERDATEN> m_Tiere;
    int m_nPosition = 0;

signals:
    // The sheet puts these ears and breed into the master-data page, identifies the
    // animal by them (not by a stored id), loads it and then the current tab.
    void LoadAnimalRequested(const QString& rechts, const QString& links, const QString& rasse);

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowMembers();
    void ReadControls();
    void StorePosition();
    void LookupPosition();
    void FillColourCombo();
    void ColourPositions();
    void OnDateKillFocus();
    void OnEarKillFocus();

    QVector<CClrButton*> m_buttons; // index = position - 1
    QLabel* m_pTitle = nullptr;
    QComboBox* m_pCopyFrom = nullptr;
    QComboBox* m_pRasse = nullptr;
    QComboBox* m_pFarbe = nullptr;
    QComboBox* m_pZuechter = nullptr;
    QLineEdit* m_pRechts = nullptr;
    QLineEdit* m_pLinks = nullptr;
    QLineEdit* m_pGeburt = nullptr;
    QLineEdit* m_pWurf = nullptr;
    QPlainTextEdit* m_pKurzbemerk = nullptr;
    QPushButton* m_pSave = nullptr;
    QPushButton* m_pAngora = nullptr;
    QPushButton* m_pLarge = nullptr;

    QString m_strTitle;
    QString m_strRechts;
    QString m_strLinks;
    QString m_strRasse;
    QString m_strFarbe;
    QString m_strZuechter;
    QString m_strGeburt;
    QString m_strWurf;
    QString m_strKurzbemerk;

    // The positions as loaded or saved, to tell a position changed and left.
    QStringList PositionTexts() const;
    QStringList m_loadedPositions;
};

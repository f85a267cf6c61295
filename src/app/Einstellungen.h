#pragma once

#include "kit/Screen.h"

#include <QString>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

// Screen 3: the breeder's settings row (Einstellungen, id 1) and the personal
// breed list that every breed combo of the program offers.
class CEinstellungen : public CScreen
{
    Q_OBJECT

public:
    explicit CEinstellungen(CVidovuzevDoc* pDoc, QWidget* parent = nullptr);

    void RefreshView() override;

    void FillBreeds();
    void LoadSettings();
    void ShowMembers();
    void ReadControls();

    // Typed settings not stored yet; the breed list's own fields count apart.
    bool HasUnsavedInput() const override;
    bool SaveInput() override { return OnSave(); }
    void DiscardInput() override { LoadSettings(); }

    // Button and list actions, public so tests can drive them. OnSave: true when stored.
    bool OnSave();
    void OnAddBreed();
    void OnDeleteBreed();
    void OnRenameBreed();

    QString m_strRechts;
    QString m_strZuechter;
    QString m_strRasse;
    bool m_bAngora = false;
    int m_nAngoraFarbe = 0;
    QString m_strHbNr;
    QString m_strLandesv;
    QString m_strNeueRasse;
    QString m_strKurz;

    QLineEdit* m_pRechts = nullptr;      // 1126
    QComboBox* m_pZuechter = nullptr;    // 1029
    QComboBox* m_pRasse = nullptr;       // 1027
    QCheckBox* m_pAngora = nullptr;      // 1016
    QRadioButton* m_pWeiss = nullptr;    // 1050
    QRadioButton* m_pFarbig = nullptr;   // 1068
    QLineEdit* m_pHbNr = nullptr;        // 1074
    QLineEdit* m_pLandesv = nullptr;     // 1013
    QPushButton* m_pSave = nullptr;      // 1035
    QListWidget* m_pStandard = nullptr;  // 1020
    QTreeWidget* m_pBreeds = nullptr;    // 1022
    QLineEdit* m_pNeueRasse = nullptr;   // 1028
    QLineEdit* m_pKurz = nullptr;        // 1300
    QPushButton* m_pAdd = nullptr;       // 1191
    QPushButton* m_pDelete = nullptr;    // 1034

private:
    void OnAngoraClicked();
    void OnStandardSelChanged();
    void OnBreedItemChanged();
    void EnableAngoraFields();

    QButtonGroup* m_pFarbeGroup = nullptr;

private:
    // The settings as the fields show them, and as last loaded or saved.
    QStringList SettingsTexts() const;
    QStringList m_stored;
};

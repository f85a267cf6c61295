#pragma once

#include "controls/InputSnapshot.h"
#include "kit/Screen.h"

#include <QString>
#include <QStringList>

class CVidovuzevUebersicht;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// Screen 10: a litter in one step. Every raised young animal gets its left ear
// (proposed), colour, remark and hutch number; saving stores them with status "J".
class CJungtier : public CScreen
{
    Q_OBJECT

public:
    explicit CJungtier(CVidovuzevDoc* pDoc, QWidget* parent = nullptr);

    void RefreshView() override;
    // A litter is entered with known tattoos unless the box is ticked again.
    void HandOver() override { m_bTaetoUnbekannt = false; }
    // A litter of a mating: the parents as their lists name them ("rechts links") and
    // the litter date preset.
    void SelectParents(const QString& vater, const QString& mutter, const QString& wurfdatum);

    void ShowMembers();
    void ReadControls();
    void FillParentLists();
    void RebuildYoungList();
    void OnNext();
    // True when the litter was stored; false leaves the input as it was.
    bool Save();

    // A litter or young animals typed and not stored yet.
    bool HasUnsavedInput() const override;
    bool SaveInput() override { return Save(); }
    void DiscardInput() override;

    QString m_strZuechter;
    QString m_strVater;
    QString m_strMutter;
    QString m_strWurfdatum;
    QString m_strRechts;
    QString m_strWurfstaerke;
    QString m_strRammler;
    QString m_strHaesinnen;
    QString m_strRasse;
    QString m_strLinks;
    QString m_strFarbe;
    QString m_strKurzbemerk;
    QString m_strStallnummer;
    bool m_bTaetoUnbekannt = false;

    QStringList m_astrLinks;
    QStringList m_astrFarbe;
    QStringList m_astrKurzbemerk;
    QStringList m_astrStall;

    QLineEdit* m_pWurfdatum = nullptr;     // 1207
    QLineEdit* m_pRechts = nullptr;        // 1127
    QLineEdit* m_pWurfstaerke = nullptr;   // 1122
    QLineEdit* m_pRammler = nullptr;       // 1123
    QLineEdit* m_pHaesinnen = nullptr;     // 1124
    QComboBox* m_pRasse = nullptr;         // 1027
    QComboBox* m_pVater = nullptr;         // 1140
    QComboBox* m_pMutter = nullptr;        // 1139
    QCheckBox* m_pTaeto = nullptr;         // 1152
    QListWidget* m_pYoung = nullptr;       // 1158
    QLineEdit* m_pLinks = nullptr;         // 1029
    QComboBox* m_pFarbe = nullptr;         // 1030
    QPlainTextEdit* m_pKurzbemerk = nullptr; // 1031
    QLineEdit* m_pStall = nullptr;         // 1206
    QPushButton* m_pNext = nullptr;        // 1039
    QPushButton* m_pSave = nullptr;        // 1024

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnDateKillFocus();
    void OnYoungSelChange();
    QString ProposeLeftEarFor(const QString& date);
    // Empties the litter and its young animals for the breed the overview shows.
    void NewLitter();
    // What the screen shows now counts as nothing typed.
    void MarkUnchanged();
    // The four arrays of the young animals, one after the other.
    QStringList YoungAnimals() const;

    QGroupBox* m_pAnimalFrame = nullptr;   // 1157 with the per-animal fields
    bool m_bUpdating = false;              // controls being filled: no rebuild
    CInputSnapshot m_snapshot;
    QStringList m_shownYoung;              // YoungAnimals() when the snapshot was taken
};

#pragma once

#include "kit/Screen.h"
#include "kit/AnimalCollector.h"

#include <QPair>
#include <QString>
#include <QVector>

#include <array>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Screen 17: the certificate of a buck's or doe's herd-book selection, filled from
// an animal clicked in the overview or typed, and printed. Nothing of it is stored;
// the fields survive hiding the screen, only the breed and breeder lists are refilled.
class CKoerschein : public CScreen, public CAnimalCollector
{
    Q_OBJECT

public:
    explicit CKoerschein(CVidovuzevDoc* pDoc, QWidget* parent = nullptr);

    // Refills the breed and breeder lists, which leaves both without a choice.
    void RefreshView() override;
    // Sex, ears, breed and breeder of the clicked animal; points, grades, date and
    // remark stay. A row without a sex (a separator) changes nothing.
    void TakeAnimal(const CAnimalPick& pick) override;

    void ShowMembers();
    void ReadControls();

    // Empties the animal and the evaluation; breed, breeder and Wollleistung stay.
    void ClearFields();
    void OnPrint();
    void OnKillFocusDate();
    void OnKillFocusScore(QLineEdit* pEdit);

    int m_nGeschlecht = 0;          // 0 "Rammler", 1 "Häsin"
    QString m_strZuechter;
    QString m_strRechts;
    QString m_strLinks;
    QString m_strDatum;
    std::array<QString, 7> m_strPu; // the judge's points of the seven criteria
    QString m_strPuges;
    QString m_strPunote;
    std::array<QString, 5> m_strBh; // herd-book points: ancestry, heredity, body, evenness, wool
    QString m_strBhges;
    QString m_strHbnote;
    QString m_strBemerkung;

    QComboBox* m_cbRasse;           // 1030, the breed is its chosen entry
    QComboBox* m_cbZuechter;        // 1032
    QPushButton* m_pBtnDrucken;
    QPushButton* m_pBtnLoeschen;

private:
    // The print's variables after "version", in the order they are defined.
    QVector<QPair<QString, QString>> PrintVariables(const QString& landesv, const QString& rasse,
                                                    const QString& zuchter, const QString& besitzer) const;

    QButtonGroup* m_pGeschlecht;
    QLineEdit* m_pDatum;
    QLineEdit* m_pRechts;
    QLineEdit* m_pLinks;
    std::array<QLineEdit*, 7> m_pPu;
    QLineEdit* m_pPuges;
    QComboBox* m_cbPunote;
    std::array<QLineEdit*, 5> m_pBh;
    QLineEdit* m_pBhges;
    QComboBox* m_cbHbnote;
    QPlainTextEdit* m_pBemerkung;
};

#pragma once

#include "kit/AnimalCollector.h"
#include "kit/Screen.h"
#include "store/HutchCards.h"

#include <QStringList>
#include <QVector>

class QButtonGroup;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

// Screen 14: the animals clicked in the overview become hutch cards, each with its
// own remark, printed as labels in one of five formats. Nothing is stored; the cards,
// their remarks and the format survive hiding the screen.
class CStallKarte : public CScreen, public CAnimalCollector
{
    Q_OBJECT

public:
    explicit CStallKarte(CVidovuzevDoc* pDoc, QWidget* parent = nullptr);

    // Appends a card; its remark starts as the animal's short remark. The new card
    // does not take the focus, so the remark field edits the focused card only.
    void TakeAnimal(const CAnimalPick& pick) override;

    void ShowMembers();
    void ReadControls();

    void OnClickList();
    void OnChangeBemerkung();
    void OnRemove();
    void OnPrint();

    // The cards as listed, with their remarks.
    QVector<CHutchCard> Cards() const;

    QTreeWidget* m_listTiere;       // 1014: sex, right ear, left ear, breed; the id as data
    QStringList m_aBemerkungen;     // the remark of card i at index i
    QString m_strBemerkung;
    int m_nFormat = 0;              // index into HutchCardFormats()

    QPlainTextEdit* m_editBemerkung;
    QPushButton* m_pBtnDrucken;
    QPushButton* m_pBtnEntfernen;

private:
    int ChosenCard() const;

    QButtonGroup* m_pFormat;
    bool m_bShowing = false;        // the field is being filled, not typed into
};

#pragma once

#include "kit/Screen.h"

#include <QString>

class QComboBox;

// Screen 19: the offspring of a buck, of a doe or of a pair, printed straight
// away as "nachkommenliste.lst"; the screen keeps no list of its own.
class CNachkommen : public CScreen
{
    Q_OBJECT

public:
    explicit CNachkommen(CVidovuzevDoc* pDoc, QWidget* parent = nullptr);

    // Takes the overview's breed and refills the breed and parent lists.
    void RefreshView() override;
    // The bucks and does of the breed, each list with an empty entry on top chosen.
    void FillParentLists();
    // Searches the offspring of the chosen parents and prints them.
    void PrintOffspring();

    void ShowMembers();
    void ReadControls();

    QString m_strRasse;
    QString m_strVater;  // right ear, two blanks, left ear; empty for none
    QString m_strMutter;

    QComboBox* m_pRasse;  // 1027
    QComboBox* m_pVater;  // 1140
    QComboBox* m_pMutter; // 1139
};

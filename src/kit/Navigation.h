#pragma once

#include "kit/ScreenId.h"

#include <QString>

struct CAnimalPick;

// The requests a screen may make of the shell; the shell alone knows every screen.
class CNavigation
{
public:
    virtual ~CNavigation() = default;

    virtual void ShowScreen(EScreen screen) = 0;
    // The property sheet with the animal loaded.
    virtual void ShowAnimal(const CAnimalPick& pick) = 0;
    // The litter entry of breed rasse with the parents (as the mating list names them,
    // "rechts links") and the litter date preset; the overview lists its young animals.
    virtual void EnterLitter(const QString& rasse, const QString& vater, const QString& mutter,
                             const QString& wurfdatum) = 0;
    virtual void StartImport() = 0;
    virtual void StartExport() = 0;
};

// The shell's navigation; until one is set, requests do nothing (tests of a single screen).
CNavigation& Navigation();
// pNavigation is not owned; nullptr restores the one that does nothing.
void SetNavigation(CNavigation* pNavigation);

/*
 * Keeps one process-wide navigation pointer that starts at a do-nothing instance, so Navigation()
 * never yields null. SetNavigation swaps in the shell's object, or falls back to that instance for
 * nullptr.
 */
#include "kit/Navigation.h"

namespace {

class CNoNavigation : public CNavigation
{
public:
    void ShowScreen(EScreen) override {}
    void ShowAnimal(const CAnimalPick&) override {}
    void EnterLitter(const QString&, const QString&, const QString&, const QString&) override {}
    void StartImport() override {}
    void StartExport() override {}
};

CNoNavigation g_none;
CNavigation* g_pNavigation = &g_none;

} // namespace

CNavigation& Navigation()
{
    return *g_pNavigation;
}

void SetNavigation(CNavigation* pNavigation)
{
    g_pNavigation = pNavigation ? pNavigation : &g_none;
}

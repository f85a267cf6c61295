#pragma once

#include "controls/MnemonicClaim.h"
#include "controls/UnsavedInput.h"
#include "controls/XFormView.h"

class COverview;
class CVidovuzevDoc;
class QKeySequence;

// A screen of the right pane. The right pane gives it the overview when it is made
// and calls HandOver each time the screen is asked for, shown already or not.
// While the focus is in the screen, its own Alt-letters win over the menu bar's.
class CScreen : public CXFormView, public CUnsavedInput
{
    Q_OBJECT

public:
    explicit CScreen(CVidovuzevDoc* pDoc, QWidget* parent = nullptr);

    // What the screen takes over each time it is asked for; the default takes nothing.
    virtual void HandOver() {}

    // The overview, not owned; null until the right pane sets it (and in tests of one screen).
    COverview* Overview() const { return m_pOverview; }
    void SetOverview(COverview* pOverview) { m_pOverview = pOverview; }

    // Typed input that is not saved yet (the pages of the property sheet share the
    // mechanism). A screen that holds such input overrides the three; the shell calls
    // ConfirmLeave before the input would be lost.
    bool HasUnsavedInput() const override { return false; }
    // False when the save failed: the input stays and the user with it.
    bool SaveInput() override { return true; }
    void DiscardInput() override {}
    // Asks "Jetzt speichern?" when input is unsaved: Ja saves, Nein discards, Abbrechen
    // stays. True when the screen may be left.
    bool ConfirmLeave() { return CUnsavedInput::ConfirmLeave(this); }

    CVidovuzevDoc* m_pDoc; // not owned

protected:
    bool event(QEvent* event) override;

private:
    // The shown button or label buddy whose mnemonic is the key, nullptr when none.
    QWidget* MnemonicTarget(const QKeySequence& pressed) const;
    bool ActivateMnemonic(const QKeySequence& pressed);

    COverview* m_pOverview = nullptr;
    CMnemonicClaim m_mnemonics;
};

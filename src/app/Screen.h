#pragma once

#include "controls/UnsavedInput.h"
#include "controls/XFormView.h"

#include <QPointer>

class CVidovuzevUebersicht;
class QKeyEvent;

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

    // A screen that holds typed input overrides these; the shell asks through
    // ConfirmLeave before the input would be lost.
    bool HasUnsavedInput() const override { return false; }
    bool SaveInput() override { return true; }
    void DiscardInput() override {}
    bool ConfirmLeave() { return CUnsavedInput::ConfirmLeave(this); }

    CVidovuzevUebersicht* m_pOverview = nullptr; // not owned

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The shown button or label buddy whose mnemonic is the key, nullptr when none.
    QWidget* MnemonicTarget(const QKeyEvent& key) const;
    void ActivateMnemonic(QWidget* pTarget);

    // The control that received the Alt-letter claimed from the menu bar: its key
    // press is the screen's.
    QPointer<QWidget> m_pMnemonicFocus;
};

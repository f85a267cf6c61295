#pragma once

class QWidget;

// A form that holds typed input until it is saved. Before the input would be lost
// (another animal, another page or screen, the end of the program) its owner asks
// through ConfirmLeave.
class CUnsavedInput
{
public:
    virtual ~CUnsavedInput() = default;

    virtual bool HasUnsavedInput() const = 0;
    // Stores the input; false when the save was refused or failed (the input stays).
    virtual bool SaveInput() = 0;
    // Drops the input: the form shows the stored state again.
    virtual void DiscardInput() = 0;

    // With unsaved input asks "Die Änderungen wurden nicht gespeichert. Jetzt speichern?":
    // Ja saves, Nein discards, Abbrechen keeps everything. True when the form may be left.
    bool ConfirmLeave(QWidget* parent);
};

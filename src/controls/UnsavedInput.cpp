/*
 * Asks only when input is unsaved. Leaving is allowed after a successful save or a discard, and
 * never after cancel.
 */
#include "controls/UnsavedInput.h"
#include "controls/Messages.h"

bool CUnsavedInput::ConfirmLeave(QWidget* parent)
{
    if (!HasUnsavedInput())
        return true;
    switch (Messages().YesNoCancel(parent, QStringLiteral("Die Änderungen wurden nicht gespeichert. Jetzt speichern?"))) {
    case 1:
        return SaveInput();
    case 0:
        DiscardInput();
        return true;
    default:
        return false;
    }
}

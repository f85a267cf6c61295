#pragma once

#include <QString>

#include <functional>
#include <optional>

class QLineEdit;

// A date typed into a field is completed by the date rule when the field is left. A text
// that is no date is refused there and again on saving, never stored as another day.

// Calls onLeave each time the user leaves pField for another field of its form
// (LeavesForAnotherField). Unlike editingFinished this comes again when a refused text
// is left unchanged.
void WatchDateField(QLineEdit* pField, std::function<void()> onLeave);

// The date typed in pField as the date rule completes it ("1.3.10" gives "01.03.2010"),
// an empty text for an empty field. A text that is no day of 1970 to 3000 ("31.02.2025")
// gets a message and no value: it stays in the field, which takes the focus back.
std::optional<QString> TakeDate(QLineEdit* pField);

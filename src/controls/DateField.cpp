/*
 * Checks typed dates at two points. A focus-out filter installed on the field calls back when the
 * user moves to another field of its form. TakeDate turns the text into a completed date, or
 * refuses it with a message and returns the focus to the field.
 */
#include "controls/DateField.h"
#include "controls/Messages.h"
#include "controls/NextField.h"
#include "store/DateRules.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

namespace {

class CDateLeaveFilter : public QObject
{
public:
    CDateLeaveFilter(QLineEdit* pField, std::function<void()> onLeave)
        : QObject(pField), m_pField(pField), m_onLeave(std::move(onLeave))
    {
        pField->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut && LeavesForAnotherField(m_pField, static_cast<QFocusEvent*>(event)))
            m_onLeave();
        // Returning false lets the field still handle its own focus loss.
        return false;
    }

private:
    QLineEdit* m_pField; // the parent
    std::function<void()> m_onLeave;
};

} // namespace

void WatchDateField(QLineEdit* pField, std::function<void()> onLeave)
{
    // The filter is a child of the field, so Qt deletes it together with the field.
    new CDateLeaveFilter(pField, std::move(onLeave)); // dies with the field
}

std::optional<QString> TakeDate(QLineEdit* pField)
{
    const QString typed = pField->text();
    // Blank or whitespace-only input means no date and yields an empty string rather than a
    // refusal.
    if (typed.trimmed().isEmpty())
        return QString();
    const QString date = NormalizeDate(typed);
    // NormalizeDate returns an empty string for text that is no valid date.
    if (!date.isEmpty())
        return date;
    Messages().Info(pField->window(),
                    QString::fromUtf8("„%1“ ist kein gültiges Datum. Bitte geben Sie Tag, Monat und Jahr eines Tages "
                                      "von 1970 bis 3000 ein, z. B. 1.3.25 oder 01.03.2025.")
                        .arg(typed));
    ReturnAfterRefusal(pField);
    return std::nullopt;
}

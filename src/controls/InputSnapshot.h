#pragma once

#include <QStringList>

class QWidget;

// What the input fields of a form hold at one moment (edits, combo boxes, text areas,
// check and radio buttons), so a form can tell whether the user changed anything since
// it was loaded or saved, whatever the field.
class CInputSnapshot
{
public:
    // Remembers the fields of pRoot as they are now.
    void Take(const QWidget* pRoot);
    // True when a field of pRoot holds something else than when taken; false before the
    // first Take, when nothing was shown yet.
    bool Differs(const QWidget* pRoot) const;
    // The text a multi-line field holds after text was put in: every line break is "\n"
    // (stored notes may carry "\r\n"), so stored and shown text compare equal.
    static QString AsTextArea(const QString& text);

private:
    static QStringList Values(const QWidget* pRoot);

    QStringList m_values;
    bool m_bTaken = false;
};

#pragma once

#include <QString>
#include <stdexcept>

// An engine failure with a text the user can read (German, or SQLite's own).
class CDbError : public std::runtime_error
{
public:
    explicit CDbError(const QString& text)
        : std::runtime_error(text.toStdString()), m_strText(text) {}

    const QString& Text() const { return m_strText; }

private:
    QString m_strText;
};

#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

// How the stores turn engine values into record fields and back.

// A stored value as text: NULL gives "", a date "%d.%m.%Y".
QString TextValue(const QVariant& value);
// A stored animal id; NULL gives -1 (no animal).
qint64 IdValue(const QVariant& value);
// A "%d.%m.%Y" text as a value for a date column: empty or invalid text gives NULL.
QVariant DateOrNull(const QString& text);
// Ids as one bound value, a JSON array: SQL reads it with "IN (SELECT value FROM json_each(?))",
// so any number of ids takes one parameter.
QString IdArray(const QVector<qint64>& ids);

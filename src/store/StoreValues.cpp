/*
 * Converts between database values and the texts and ids the stores use: nulls become empty texts
 * or id -1, typed dates become date values or null, and id lists become a bracketed text.
 */
#include "store/StoreValues.h"

#include <QStringList>
#include "store/DateRules.h"

#include <QDate>

QString TextValue(const QVariant& value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDate)
        return FormatDate(value.toDate());
    return value.toString();
}

qint64 IdValue(const QVariant& value)
{
    return value.isNull() ? -1 : value.toLongLong();
}

QVariant DateOrNull(const QString& text)
{
    const QDate date = QDate::fromString(text.trimmed(), QStringLiteral("d.M.yyyy"));
    return date.isValid() ? QVariant(date) : QVariant();
}

QString IdArray(const QVector<qint64>& ids)
{
    QStringList texts;
    texts.reserve(ids.size());
    for (qint64 id : ids)
        texts << QString::number(id);
    // {3, 7} gives "[3,7]", and an empty list gives "[]".
    return QLatin1Char('[') + texts.join(QLatin1Char(',')) + QLatin1Char(']');
}

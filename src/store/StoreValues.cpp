#include "store/StoreValues.h"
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

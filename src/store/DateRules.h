#pragma once

#include <QDate>
#include <QString>

// A date as "%d.%m.%Y"; a null date gives an empty text.
QString FormatDate(const QDate& date);
// The date of a "%d.%m.%Y" text as FormatDate writes it; a null date for any other text.
QDate DateOf(const QString& text);

// A typed date as "%d.%m.%Y", or an empty text when it is no day of 1970 to 3000
// ("31.2.2011", "1.13.2010"). Two-digit years above 50 mean 19xx, others 20xx.
QString NormalizeDate(const QString& typed);

// SQL conditions selecting the breeding year y: births from November of y - 1 to
// October of y (calendar years up to 2005), matings from October to October.
QString BirthYearFilter(int year);
QString MatingYearFilter(int year);

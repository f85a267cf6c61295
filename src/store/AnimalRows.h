#pragma once

#include <QString>
#include <QVariantList>
#include <QVector>

class CDatabase;

// Every row of table (a main table with the column id) that belongs to one of the animals,
// all columns in the table's order, sorted by orderBy. The ids are one bound value, so
// any number of animals stays within the engine's limit of parameters.
QVector<QVariantList> RowsOfAnimals(CDatabase& db, const QString& table, const QString& orderBy,
                                    const QVector<qint64>& ids);

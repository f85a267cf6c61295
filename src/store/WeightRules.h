#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// Rules of the weight list: one row per animal, one column per weighing date.

// The buffer after typing ch into a cell: digits are appended, "." and "," give a
// point in the date row and a comma in the weight rows, everything else is ignored.
// Backspace ('\b') removes the last character.
QString TypeWeightChar(const QString& buffer, QChar ch, bool dateRow);

// A weight in kg as typed: "1,25" and "1.25" both give 1.25; no value for
// anything but a number with at most one decimal separator ("abc", "1,2,3").
std::optional<double> ParseWeight(const QString& text);

// A stored weight as the grid shows it, with a decimal comma.
QString ShownWeight(const QString& stored);

// The dates that get a column: the first maxColumns of dates in ascending order.
QVector<QDate> WeightColumnDates(QVector<QDate> dates, int maxColumns);

// One weight to write: an empty weight removes the animal's weight of that day.
struct CWeightChange
{
    qint64 id = -1;
    QDate datum;
    QString gewicht;

    bool operator==(const CWeightChange& other) const
    {
        return id == other.id && datum == other.datum && gewicht == other.gewicht;
    }
};

// What the user sees and changed in the grid, one entry per date column and one
// row per animal; cells[r][c] belongs to ids[r] and column c.
struct CWeightSheet
{
    QVector<qint64> ids;
    QVector<QDate> loadedDates;          // the column's date when the grid was filled; null for a free column
    QStringList headers;                 // the date row as it stands now
    QVector<QStringList> loadedCells;    // the cells when the grid was filled
    QVector<QStringList> cells;          // the cells as they stand now
};

// The writes that make the table hold what the sheet shows, or a German message
// when the sheet cannot be saved as it stands. Only changed cells and the columns
// whose date was typed or changed are written; a column whose date row was emptied
// keeps its stored weights untouched.
struct CWeightChanges
{
    QVector<CWeightChange> changes;
    QString error;
};
CWeightChanges WeightChanges(const CWeightSheet& sheet);

// Rows of the empty form for n animals: whole pages of 42 with room for one more animal.
int BlankFormRows(int n);

/*
 * Turns what is typed into the weight grid into cell text, numbers and the writes that bring the
 * stored weights in line with the grid. WeightChanges works in three passes: it checks every
 * column's date, then every changed cell, and only when both passes succeed does it build the
 * changes. The first error ends the work with no changes in the result. WeightColumnDates picks
 * the dates that get a column, and BlankFormRows sizes the empty printed form.
 */
#include "store/WeightRules.h"
#include "store/DateRules.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

QString TypeWeightChar(const QString& buffer, QChar ch, bool dateRow)
{
    // On an empty buffer left(-1) gives the empty text back.
    if (ch == QLatin1Char('\b'))
        return buffer.left(buffer.size() - 1);
    // Only ASCII digits are accepted.
    if (ch.isDigit() && ch.unicode() < 128)
        return buffer + ch;
    if (ch == QLatin1Char('.') || ch == QLatin1Char(','))
        return buffer + (dateRow ? QLatin1Char('.') : QLatin1Char(','));
    return buffer;
}

std::optional<double> ParseWeight(const QString& text)
{
    // Accepts "4", "4,", "4,25" and ",5"; rejects "1,2,3", "-1" and "1e3".
    static const QRegularExpression number(QStringLiteral("^(\\d+(?:[.,]\\d*)?|[.,]\\d+)$"));
    const QString s = text.trimmed();
    if (!number.match(s).hasMatch())
        return std::nullopt;
    QString point = s;
    point.replace(QLatin1Char(','), QLatin1Char('.'));
    return point.toDouble();
}

QString ShownWeight(const QString& stored)
{
    QString shown = stored;
    const int point = shown.indexOf(QLatin1Char('.'));
    // Only the first point is turned into a comma.
    if (point >= 0)
        shown[point] = QLatin1Char(',');
    return shown;
}

QVector<QDate> WeightColumnDates(QVector<QDate> dates, int maxColumns)
{
    // Sorting and removing duplicates before cutting keeps the earliest distinct dates.
    std::sort(dates.begin(), dates.end());
    dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
    if (dates.size() > maxColumns)
        dates.resize(maxColumns);
    return dates;
}

CWeightChanges WeightChanges(const CWeightSheet& sheet)
{
    CWeightChanges result;
    // value() gives empty text for a missing row or column, so short rows read as empty cells.
    auto cell = [](const QVector<QStringList>& rows, int r, int c) { return rows.value(r).value(c).trimmed(); };

    // The dates of the columns as they stand, checked before anything is written.
    QVector<QDate> dates(sheet.headers.size());
    QSet<QDate> seen;
    for (int c = 0; c < sheet.headers.size(); ++c) {
        const QString header = sheet.headers[c].trimmed();
        bool hasWeights = false;
        bool typedWeights = false;
        for (int r = 0; r < sheet.ids.size(); ++r) {
            const QString text = cell(sheet.cells, r, c);
            hasWeights = hasWeights || !text.isEmpty();
            // A typed weight is a non-empty cell that differs from the cell as it was loaded.
            typedWeights = typedWeights || (!text.isEmpty() && text != cell(sheet.loadedCells, r, c));
        }
        if (header.isEmpty()) {
            // An empty header is only an error when weights were typed; weights that were only
            // loaded stay stored.
            if (typedWeights)
                result.error = QString::fromUtf8("In Spalte %1 stehen Gewichte ohne Datum. Bitte das Datum eintragen.").arg(c + 1);
        } else {
            const QDate date = QDate::fromString(NormalizeDate(header), QStringLiteral("dd.MM.yyyy"));
            if (!date.isValid()) {
                // An invalid date only matters when the column holds any weight.
                if (hasWeights)
                    result.error = QString::fromUtf8("„%1“ in Spalte %2 ist kein gültiges Datum.").arg(header).arg(c + 1);
            } else if (seen.contains(date)) {
                result.error = QString::fromUtf8("Das Datum %1 steht in mehr als einer Spalte.").arg(FormatDate(date));
            } else {
                seen.insert(date);
                // Columns with an empty or invalid header keep a null date and are skipped when
                // the changes are written.
                dates[c] = date;
            }
        }
        if (!result.error.isEmpty())
            return result;
    }
    for (int r = 0; r < sheet.ids.size(); ++r) {
        for (int c = 0; c < sheet.headers.size(); ++c) {
            const QString text = cell(sheet.cells, r, c);
            // Text that is not a number passes when it is what was loaded.
            if (!text.isEmpty() && !ParseWeight(text) && text != cell(sheet.loadedCells, r, c)) {
                result.error = QString::fromUtf8("„%1“ ist kein Gewicht. Bitte eine Zahl eintragen, zum Beispiel 4,25.").arg(text);
                return result;
            }
        }
    }

    for (int c = 0; c < sheet.headers.size(); ++c) {
        const QDate loaded = sheet.loadedDates.value(c);
        const QDate date = dates[c];
        if (!date.isValid())
            continue;   // an emptied date row keeps what is stored
        // A free column (null loaded date) with a typed date counts as moved.
        const bool moved = date != loaded;
        for (int r = 0; r < sheet.ids.size(); ++r) {
            const qint64 id = sheet.ids[r];
            // Rows with a negative id are not written.
            if (id < 0)
                continue;
            const QString text = cell(sheet.cells, r, c);
            const QString before = cell(sheet.loadedCells, r, c);
            if (moved) {
                // The column's date was typed or changed: its weights go to the new date.
                if (loaded.isValid() && !before.isEmpty() && !seen.contains(loaded))
                    result.changes.append({id, loaded, QString()});
                if (!text.isEmpty())
                    result.changes.append({id, date, text});
            } else if (text != before) {
                result.changes.append({id, date, text});
            }
        }
    }
    return result;
}

int BlankFormRows(int n)
{
    // 0 and 41 animals give 42 rows, and 42 animals give 84.
    return (n / 42 + 1) * 42;
}

#pragma once

#include "kit/PrintValue.h"
#include "store/LitterForms.h"

#include <QString>
#include <QVector>

#include <functional>
#include <initializer_list>
#include <utility>

class CAnimalPick;
class CDatabase;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QWidget;

// What the litter report and the spotted-breed registration share: the title,
// the list of the litter's young taken from the overview, the litter counts
// stored with it and the two halves of the printed table.
namespace LitterSheet {

// Samples of the forms' ears and dates.
inline const QString kSampleRechts = QStringLiteral("K12");
inline const QString kSampleLinks = QStringLiteral("3.0.12");
inline const QString kSampleDate = QStringLiteral("12.03.2003");

// The bold title above the form, nScale times the normal size.
QLabel* NewTitle(const QString& text, qreal nScale = 1.0);
// A line edit with its numeric object name; bDigits takes digits only.
QLineEdit* NewEdit(const char* id, int nMaxLength, bool bDigits = false);

// The list "1014" of the young: sex, right and left ear, and with bMarkColumn
// the spotted-breed mark.
QTreeWidget* NewYoungList(bool bMarkColumn);
// The young a click on nClickedId takes from its litter block as the spotted-breed
// registration counts them: the run of young with a sex around the clicked one. Young
// whose left ear is still "unbek." have none and end a run; a click on one of them
// starts the run at the young below it.
QVector<CAnimalPick> SpottedRun(const QVector<CAnimalPick>& block, qint64 nClickedId);
// Shows the young, each with its animal id.
void ShowYoung(QTreeWidget* pList, const QVector<CAnimalPick>& litter);
// The young the list shows, with the ids they came from.
QVector<CLitterYoung> ListedYoung(const QTreeWidget* pList);
// False, after asking for one, when the list holds no litter.
bool HasLitter(QWidget* pParent, const QTreeWidget* pList);
// The litter size and the raised count stored with the litter of nId; a
// failed read is reported and leaves both as they were.
void ReadLitterCounts(QWidget* pParent, CDatabase& db, qint64 nId, QString& strWurfstaerke, QString& strAufgezogen);

// Row i of the form's table; past the gathered rows an empty one.
template <class Row>
Row RowAt(const QVector<Row>& rows, int i)
{
    return i < rows.size() ? rows[i] : Row();
}

// The fields of one half of the table: suffix "" for the left, "2" for the
// right; row(i) is the row the half shows in line i.
template <class Row>
void AddHalf(CPrintValues& fields, std::initializer_list<std::pair<const char*, QString Row::*>> columns,
             const QString& suffix, const Row& sample, const std::function<Row(int)>& row)
{
    for (const auto& [name, member] : columns)
        fields.push_back({QString::fromLatin1(name) + suffix, sample.*member, [row, m = member](int i) { return row(i).*m; }});
}

} // namespace LitterSheet

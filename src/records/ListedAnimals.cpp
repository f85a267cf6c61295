/*
 * Builds the rows of the weight and vaccination lists from the overview's rows. It first collects
 * the ids of the animal rows and asks the animal store which of them are not hidden. It then walks
 * the rows again in their order, keeping separators and visible animals, so ids and labels stay
 * index for index.
 */
#include "records/ListedAnimals.h"
#include "kit/FailedRead.h"
#include "kit/Overview.h"
#include "kit/VidovuzevDoc.h"
#include "store/AnimalStore.h"

#include <QSet>

CListedAnimals ListedAnimals(CVidovuzevDoc& doc, const COverview* pOverview, QWidget* parent)
{
    CListedAnimals listed;
    // Without an overview the result has no rows and an empty breed.
    if (!pOverview)
        return listed;
    listed.rasse = pOverview->Breed();
    const QVector<std::optional<CAnimalPick>> rows = pOverview->ListRows();
    QVector<qint64> ids;
    ids.reserve(rows.size());
    for (const std::optional<CAnimalPick>& row : rows) {
        if (row)
            ids.append(row->id);
    }
    QVector<qint64> shown;
    // On a failed read the breed is already set but no rows are listed.
    if (!TryRead(parent, [&] { shown = CAnimalStore(doc.m_db).NotHidden(ids); }))
        return listed;
    // A set gives quick lookups of the visible ids while the rows are walked a second time.
    const QSet<qint64> notHidden(shown.cbegin(), shown.cend());
    for (const std::optional<CAnimalPick>& row : rows) {
        if (!row) {
            listed.ids.append(kSeparatorId);
            listed.labels << QString();
        } else if (notHidden.contains(row->id)) {
            listed.ids.append(row->id);
            listed.labels << QStringLiteral("%1 - %2  %3").arg(row->SexText(), row->rechts, row->links);
        }
    }
    return listed;
}

QVector<qint64> AnimalIds(QVector<qint64> ids)
{
    // Every separator is removed, wherever it stands.
    ids.removeAll(kSeparatorId);
    return ids;
}

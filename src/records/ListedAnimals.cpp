#include "records/ListedAnimals.h"
#include "kit/FailedRead.h"
#include "kit/Overview.h"
#include "kit/VidovuzevDoc.h"
#include "store/AnimalStore.h"

#include <QHash>

CListedAnimals ListedAnimals(CVidovuzevDoc& doc, const COverview* pOverview, QWidget* parent)
{
    CListedAnimals listed;
    if (!pOverview)
        return listed;
    const QVector<CAnimalPick> picks = pOverview->Animals();
    QHash<qint64, const CAnimalPick*> byId;
    QVector<qint64> ids;
    ids.reserve(picks.size());
    for (const CAnimalPick& pick : picks) {
        byId.insert(pick.id, &pick);
        ids.append(pick.id);
    }
    if (!TryRead(parent, [&] { listed.ids = CAnimalStore(doc.m_db).NotHidden(ids); }))
        return listed;
    for (qint64 id : std::as_const(listed.ids)) {
        const CAnimalPick& pick = *byId.value(id);
        listed.labels << QStringLiteral("%1 - %2  %3").arg(pick.SexText(), pick.rechts, pick.links);
    }
    return listed;
}

/*
 * Reads what the hutch cards need from the animal store: one animal's short remark, and, for a
 * list of cards, the stored animals and then their parents in two batch queries. Each card's data
 * then goes to HutchCardLabel.
 */
#include "store/HutchCardStore.h"
#include "store/AnimalStore.h"

#include <QHash>
#include <QSet>

CHutchCardStore::CHutchCardStore(CDatabase& db) : m_db(db) {}

std::optional<QString> CHutchCardStore::ShortRemark(qint64 id) const
{
    const std::optional<TIERDATEN> animal = CAnimalStore(m_db).GetAnimal(id);
    if (!animal)
        return std::nullopt;
    return animal->kurzbemerk;
}

QVector<CLabelVariables> CHutchCardStore::Labels(const QVector<CHutchCard>& cards, bool bDotted) const
{
    const CAnimalStore store(m_db);
    // A set, so duplicate cards and cards without an animal (-1) cause no extra lookup.
    QSet<qint64> ids;
    for (const CHutchCard& card : cards) {
        if (card.id >= 0)
            ids << card.id;
    }
    const QHash<qint64, TIERDATEN> animals = store.GetAnimals(ids.values().toVector());
    QSet<qint64> parentIds;
    for (const TIERDATEN& animal : animals) {
        for (qint64 id : {animal.vaterid, animal.mutterid}) {
            if (id >= 0)
                parentIds << id;
        }
    }
    const QHash<qint64, TIERDATEN> parents = store.GetAnimals(parentIds.values().toVector());

    // Points into the hash, which outlives the loop; null for an id that is not found, including
    // -1.
    const auto find = [](const QHash<qint64, TIERDATEN>& hash, qint64 id) -> const TIERDATEN* {
        const auto it = hash.constFind(id);
        return it == hash.constEnd() ? nullptr : &it.value();
    };
    QVector<CLabelVariables> labels;
    labels.reserve(cards.size());
    // Labels keep the cards' order, and a card whose animal is gone still gets a label with empty
    // stored fields.
    for (const CHutchCard& card : cards) {
        const TIERDATEN* pAnimal = find(animals, card.id);
        const TIERDATEN* pFather = pAnimal ? find(parents, pAnimal->vaterid) : nullptr;
        const TIERDATEN* pMother = pAnimal ? find(parents, pAnimal->mutterid) : nullptr;
        labels << HutchCardLabel(card, pAnimal, pFather, pMother, bDotted);
    }
    return labels;
}

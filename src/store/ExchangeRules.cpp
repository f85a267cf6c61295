/*
 * Works out which animals an export carries and in which order an import takes them over, using a
 * ParentsOf callback to look up an animal's parents. CollectAncestors walks three generations into
 * a fixed heap, and BuildExportMap uses it to add the ancestors of the chosen animals. ImportOrder
 * sorts the rows of a file so that parents come first. The status helpers decide which status an
 * imported animal ends up with.
 */
#include "store/ExchangeRules.h"

#include <QHash>

namespace {

SAncestorNode NodeOf(qint64 id, const ParentsOf& parentsOf)
{
    // An id with no animal also gives an all -1 node, so its whole subtree stays empty.
    if (id == -1)
        return {};
    const std::optional<std::pair<qint64, qint64>> parents = parentsOf(id);
    if (!parents)
        return {};
    return {id, parents->first, parents->second};
}

} // namespace

std::array<SAncestorNode, 15> CollectAncestors(qint64 id, const ParentsOf& parentsOf)
{
    std::array<SAncestorNode, 15> nodes;
    nodes[0] = NodeOf(id, parentsOf);
    // Only nodes 0 to 6 have parents inside the array: node 1's parents land in 3 and 4, node 6's
    // in 13 and 14.
    for (int i = 0; i < 7; ++i) {
        nodes[2 * i + 1] = NodeOf(nodes[i].vaterid, parentsOf);
        nodes[2 * i + 2] = NodeOf(nodes[i].mutterid, parentsOf);
    }
    return nodes;
}

CIdMap BuildExportMap(const QVector<qint64>& chosen, bool bMitAbstammung, const ParentsOf& parentsOf)
{
    CIdMap map;
    for (qint64 id : chosen) {
        // An animal deleted since it was chosen is left out rather than written empty.
        if (id != -1 && !map.Contains(id) && parentsOf(id))
            map.Append({1, id, map.Size()});
    }
    if (!bMitAbstammung)
        return map;
    // Only the chosen animals are walked; ancestors added below are not walked again, so the
    // pedigree stops three generations above each chosen animal.
    const int nChosen = map.Size();
    for (int i = 0; i < nChosen; ++i) {
        for (const SAncestorNode& node : CollectAncestors(map.Entries()[i].oldId, parentsOf)) {
            if (node.id != -1 && !map.Contains(node.id))
                map.Append({0, node.id, map.Size()});
        }
    }
    return map;
}

QVector<int> ImportOrder(const QVector<SAncestorNode>& animals)
{
    QHash<qint64, int> rowOf;
    for (int i = 0; i < animals.size(); ++i) {
        if (!rowOf.contains(animals[i].id))
            rowOf.insert(animals[i].id, i);
    }
    enum class EMark { None, InProgress, Done };
    QVector<EMark> marks(animals.size(), EMark::None);
    QVector<int> order;
    order.reserve(animals.size());
    QVector<int> stack;
    for (int i = 0; i < animals.size(); ++i) {
        // A later row with an id already seen never enters the order.
        if (rowOf.value(animals[i].id) != i || marks[i] != EMark::None)
            continue;
        marks[i] = EMark::InProgress;
        stack.append(i);
        while (!stack.isEmpty()) {
            const SAncestorNode& animal = animals[stack.last()];
            int next = -1;
            for (qint64 parent : {animal.vaterid, animal.mutterid}) {
                if (parent == -1 || parent == animal.id)
                    continue;
                const int row = rowOf.value(parent, -1);
                // A parent still InProgress is on the stack, and taking it would loop. Example: if
                // A's father is B and B's father is A, the order is B, A.
                if (row >= 0 && marks[row] == EMark::None) {
                    next = row;
                    break;
                }
            }
            if (next >= 0) {
                marks[next] = EMark::InProgress;
                stack.append(next);
            } else {
                marks[stack.last()] = EMark::Done;
                order.append(stack.takeLast());
            }
        }
    }
    return order;
}

EStatus ImportedStatus(const QString& fileStatus)
{
    return StatusFromLetter(fileStatus).value_or(EStatus::Ahne);
}

EStatus MergedImportStatus(const QString& fileStatus, EStatus mainStatus)
{
    // Only "E" changes anything; any other letter keeps the main status.
    if (fileStatus != QLatin1String("E"))
        return mainStatus;
    if (mainStatus == EStatus::Jungtier || mainStatus == EStatus::JungUndAhne)
        return EStatus::JungUndEltern;
    return EStatus::Elterntier;
}

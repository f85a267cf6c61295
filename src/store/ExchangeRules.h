#pragma once

#include "store/AnimalStatus.h"
#include "store/IdMap.h"

#include <QString>
#include <QVector>

#include <array>
#include <functional>
#include <optional>
#include <utility>

// An animal and its parents by id; -1 is no animal.
struct SAncestorNode
{
    qint64 id = -1;
    qint64 vaterid = -1;
    qint64 mutterid = -1;
};

// The parents of an animal, empty when there is no animal with that id.
using ParentsOf = std::function<std::optional<std::pair<qint64, qint64>>(qint64 id)>;

// The animal with three generations of ancestors in heap order: node 0 is the animal, nodes
// 2i+1 and 2i+2 the father and the mother of node i. A parent id without an animal counts as none.
std::array<SAncestorNode, 15> CollectAncestors(qint64 id, const ParentsOf& parentsOf);

// The id map of an export: the chosen animals that exist (flag 1) in their order, then, with
// the pedigree, their ancestors (flag 0) chosen animal by chosen animal; every animal once,
// numbered 0, 1, 2, ... in map order.
CIdMap BuildExportMap(const QVector<qint64>& chosen, bool bMitAbstammung, const ParentsOf& parentsOf);

// The order in which the animals of an export file are taken over, as indices into animals
// (id, vaterid, mutterid per row): parents before their offspring. Of several rows with one id
// the first counts. A parent link to no row, to the animal itself or back into a cycle is
// passed over, so every file ends.
QVector<int> ImportOrder(const QVector<SAncestorNode>& animals);

// The status of a new animal from a file; an unknown letter makes it an ancestor.
EStatus ImportedStatus(const QString& fileStatus);
// The status an existing animal gets when a file overwrites it: a chosen animal ("E") becomes
// a parent animal, a young animal one taken over into the parents; an ancestor changes nothing.
EStatus MergedImportStatus(const QString& fileStatus, EStatus mainStatus);

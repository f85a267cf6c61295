#pragma once

#include "store/HutchCards.h"

#include <QString>
#include <QVector>

#include <optional>

class CDatabase;

// What the hutch cards read: the short remark a new card starts with and the
// stored data of the cards' animals and parents. Throws CDbError.
class CHutchCardStore
{
public:
    explicit CHutchCardStore(CDatabase& db);

    // The animal's short remark (empty when it has none); nothing when it is not stored.
    std::optional<QString> ShortRemark(qint64 id) const;
    // The label variables of every card, in the cards' order, in two queries.
    QVector<CLabelVariables> Labels(const QVector<CHutchCard>& cards, bool bDotted) const;

private:
    CDatabase& m_db;
};

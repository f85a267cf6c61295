#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class COverview;
class CVidovuzevDoc;
class QWidget;

// The id of a grid row that stands for a separator row of the overview.
constexpr qint64 kSeparatorId = -1;

// The rows of the weight and vaccination lists: the overview's rows in its order,
// without the animals hidden from these lists, each animal with its label
// "sex - right ear  left ear"; a separator row stays, as kSeparatorId with an
// empty label. The breed is the overview's when the rows were taken, so a print
// names the breed of the animals it lists.
struct CListedAnimals
{
    QVector<qint64> ids;
    QStringList labels;
    QString rasse;
};

// An unreadable table is reported as a failed read and lists nothing.
CListedAnimals ListedAnimals(CVidovuzevDoc& doc, const COverview* pOverview, QWidget* parent);

// The animals among ids, without the separators.
QVector<qint64> AnimalIds(QVector<qint64> ids);

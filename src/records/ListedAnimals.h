#pragma once

#include <QStringList>
#include <QVector>

class COverview;
class CVidovuzevDoc;
class QWidget;

// The rows of the weight and vaccination lists: the overview's animals in its
// order, without those hidden from these lists, each with its label
// "sex - right ear  left ear".
struct CListedAnimals
{
    QVector<qint64> ids;
    QStringList labels;
};

// An unreadable table is reported as a failed read and lists nothing.
CListedAnimals ListedAnimals(CVidovuzevDoc& doc, const COverview* pOverview, QWidget* parent);

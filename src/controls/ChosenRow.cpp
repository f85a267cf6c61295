/*
 * Returns the first selected row of a list, or null when no row is selected.
 */
#include "controls/ChosenRow.h"

#include <QTreeWidget>

QTreeWidgetItem* ChosenItem(const QTreeWidget* pList)
{
    const QList<QTreeWidgetItem*> selected = pList->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

#pragma once

class QTreeWidget;
class QTreeWidgetItem;

// The row the user chose in a list: the selected one, null when none is. A list makes
// its first row current as soon as it gets the focus, so the current row alone is no
// choice; a form takes a row over only when it is chosen (itemSelectionChanged).
QTreeWidgetItem* ChosenItem(const QTreeWidget* pList);

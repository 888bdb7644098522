/*
 * Shows strings and a selection in a QListWidget with its signals blocked, and reads the selection
 * back. Rows are rebuilt only when their count or a text differs.
 */
#include "qt/ListRows.h"

#include "qt/QtText.h"

#include <QListWidget>
#include <QSignalBlocker>

void ShowRows(QListWidget* list, const std::vector<std::string>& rows, int selected)
{
    const QSignalBlocker blocker(list);
    bool same = list->count() == static_cast<int>(rows.size());
    for (int i = 0; same && i < list->count(); ++i)
        same = list->item(i)->text() == QtText::Shown(rows[static_cast<std::size_t>(i)]);
    if (!same) {
        list->clear();
        for (const std::string& row : rows)
            list->addItem(QtText::Shown(row));
    }
    list->clearSelection();
    // An index outside the rows counts as none: with three rows, 3 acts like -1.
    if (selected >= 0 && selected < list->count()) {
        list->setCurrentRow(selected);
        list->item(selected)->setSelected(true);
    } else {
        list->setCurrentRow(-1);
    }
}

int SelectedRow(const QListWidget* list)
{
    // Asks for the selection because a current row can exist unselected.
    const QList<QListWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? -1 : list->row(items.first());
}

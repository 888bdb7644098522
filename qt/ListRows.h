#pragma once
// The list boxes of the dialogs: rows and the selection shown from the dialog's fields.
#include <string>
#include <vector>

class QListWidget;

// Refills the rows when they differ and selects `selected` (-1: none), without reporting it as the user's choice.
void ShowRows(QListWidget* list, const std::vector<std::string>& rows, int selected);
// The selected row, -1 for none.
int SelectedRow(const QListWidget* list);

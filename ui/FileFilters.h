#pragma once
// The filters of the program's file dialogs, in the form CFileDialogRequest takes.
namespace FileFilters {

constexpr const char* Workspace = "Workspace Files (*.txt)|*.txt|";
constexpr const char* Oob = "Order Of Battle Files (*.oob)|*.oob|Text Files (*.txt)|*.txt|";
constexpr const char* Target = "Target Platform Files (*.inf)|*.inf|Text Files (*.txt)|*.txt|";

// The six bitmap files of a workspace, in workspace order; none for another slot.
const char* Bitmap(int slot);

} // namespace FileFilters

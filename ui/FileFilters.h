#pragma once
// Every filter of the program's file dialogs, in the form CFileDialogRequest takes.
namespace FileFilters {

constexpr const char* Workspace = "Workspace Files (*.txt)|*.txt|";
constexpr const char* Oob = "Order Of Battle Files (*.oob)|*.oob|Text Files (*.txt)|*.txt|";
constexpr const char* Target = "Target Platform Files (*.inf)|*.inf|Text Files (*.txt)|*.txt|";
// Get data's result: order-of-battle files without the text alternative.
constexpr const char* OobOnly = "OOB Files (*.oob)|*.oob|";
// The game's files that Get data reads.
constexpr const char* GameData = "Scenario Files (*.scn)|*.scn|Game Files (*.btl)|*.btl|PBEM Files (*.bte)|*.bte|";
constexpr const char* Text = "Text Files (*.txt)|*.txt|";
constexpr const char* Html = "HTML Files (*.html)|*.html|HTM Files (*.htm)|*.htm|";
constexpr const char* Csv = "CSV Files (*.csv)|*.csv|";
constexpr const char* Json = "JSON Files (*.json)|*.json|";

// The six bitmap files of a workspace, in workspace order; none for another slot.
const char* Bitmap(int slot);

} // namespace FileFilters

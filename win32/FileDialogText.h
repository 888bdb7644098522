#pragma once
// The parts of a file dialog request in the form GetOpenFileNameW and GetSaveFileNameW take.
#include <string>

// "A (*.a)|*.a|B|*.b;*.c|" -> L"A (*.a)\0*.a\0B\0*.b;*.c\0\0" (the string holds the final pair of zeros).
std::wstring FileDialogFilter(const std::string& filter);
// The folder a request's startIn names, with Windows separators and no trailing one; empty when it names none.
std::wstring FileDialogFolder(const std::string& startIn);

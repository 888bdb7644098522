/*
 * Turns a file dialog request's filter and starting place into the wide strings the Windows
 * dialogs expect.
 */
#include "win32/FileDialogText.h"

#include "ui/UserPort.h"
#include "win32/WideText.h"

std::wstring FileDialogFilter(const std::string& filter)
{
    std::wstring text;
    for (const auto& [description, pattern] : SplitFileFilter(filter)) {
        text += WideText::Shown(description);
        text += L'\0';
        text += WideText::Shown(pattern);
        text += L'\0';
    }
    text += L'\0';
    return text;
}

std::wstring FileDialogFolder(const std::string& startIn)
{
    const std::size_t slash = startIn.find_last_of("/\\");
    // Without any separator, as in "empty", there is no folder to name.
    if (slash == std::string::npos)
        return {};
    // Only the part before the last separator counts: "C:/data/units.txt" becomes "C:\data".
    std::wstring folder = WideText::FromPath(startIn.substr(0, slash));
    for (wchar_t& c : folder)
        if (c == L'/')
            c = L'\\';
    // A drive's root keeps its separator ("C:" alone would name the drive's current folder).
    if (folder.size() == 2 && folder[1] == L':')
        folder += L'\\';
    return folder;
}

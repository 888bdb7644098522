#pragma once
// The user-interface port on Win32: MessageBoxW, the common file dialogs, the modal run of the windows, the Shift
// key and bitmap files. A dialog without a Win32 view yet is announced as such and answered Cancel.
#include "ui/DialogFolders.h"
#include "ui/UserPort.h"

#include "win32/WindowsApi.h"

#include <vector>

class Win32UserPort : public CUserPort
{
public:
    MessageAnswer ShowMessage(const CMessage& message) override;
    std::optional<std::string> ChooseOpenFile(const CFileDialogRequest& request) override;
    std::optional<std::string> ChooseSaveFile(const CFileDialogRequest& request) override;
    int RunModal(CDialog& dialog) override;
    bool ShiftKeyDown() override;
    std::optional<CBitmap> LoadBitmap(const std::string& path) override;

    // The window the next box or dialog is shown over: the innermost running one, or none.
    HWND CurrentWindow() const { return running.empty() ? nullptr : running.back(); }

    // The note shown for a dialog that has no Win32 view yet.
    static std::string NotAvailableText(const char* dialogName);

private:
    std::optional<std::string> ChooseFile(const CFileDialogRequest& request, bool save);

    std::vector<HWND> running;
    CDialogFolders folders;
};

/*
 * Carries out the program's requests to the user with Win32 calls and modal loops. RunModal keeps
 * the stack of running windows, and message boxes and file dialogs take its top as their owner.
 * The stack therefore has to be right before any code that may ask something runs.
 */
#include "win32/Win32UserPort.h"

#include "foundation/ReadableFile.h"
#include "shell/MainDlg.h"
#include "ui/Dialog.h"
#include "win32/FileDialogText.h"
#include "win32/MainWindow.h"
#include "win32/MessageBoxStyle.h"
#include "win32/WideText.h"

#include <commdlg.h>

#include <memory>

MessageAnswer Win32UserPort::ShowMessage(const CMessage& message)
{
    // A question while the main window opens (a recovery offer at start-up) shows over the window, not alone.
    if (running.size() == 1 && running.front() && !::IsWindowVisible(running.front()))
        ::ShowWindow(running.front(), SW_SHOW);
    const int result = ::MessageBoxW(CurrentWindow(), WideText::Shown(message.text).c_str(),
                                     WideText::Shown(message.caption).c_str(), MessageBoxStyle(message));
    return MessageBoxAnswer(result, message.buttons);
}

// Serves both opening and saving. Cancelling, a failure of the dialog and an empty name all give
// no path, and the remembered folder then stays as it was.
std::optional<std::string> Win32UserPort::ChooseFile(const CFileDialogRequest& request, bool save)
{
    // The dialog structure only points into these strings, so they must live until the call
    // returns.
    const std::wstring filter = FileDialogFilter(request.filter);
    const std::wstring folder = FileDialogFolder(folders.StartIn(request));
    const std::wstring extension = WideText::Wide(request.defaultExtension);
    // Room for the longest path the system takes.
    std::vector<wchar_t> chosen(32768, L'\0');
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = CurrentWindow();
    // A filter of a single character or none counts as no filter.
    dialog.lpstrFilter = filter.size() > 1 ? filter.c_str() : nullptr;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = chosen.data();
    dialog.nMaxFile = static_cast<DWORD>(chosen.size());
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_ENABLESIZING | OFN_PATHMUSTEXIST;
    // Opening demands an existing file; saving asks before overwriting only if the request wants
    // it.
    if (!save)
        dialog.Flags |= OFN_FILEMUSTEXIST;
    else if (request.overwritePrompt)
        dialog.Flags |= OFN_OVERWRITEPROMPT;
    const BOOL ok = save ? ::GetSaveFileNameW(&dialog) : ::GetOpenFileNameW(&dialog);
    if (!ok || chosen[0] == L'\0')
        return std::nullopt;
    std::string path = WideText::ToPath(chosen.data());
    folders.Chose(request, path);
    return path;
}

std::optional<std::string> Win32UserPort::ChooseOpenFile(const CFileDialogRequest& request)
{
    return ChooseFile(request, false);
}

std::optional<std::string> Win32UserPort::ChooseSaveFile(const CFileDialogRequest& request)
{
    return ChooseFile(request, true);
}

std::string Win32UserPort::NotAvailableText(const char* dialogName)
{
    return std::string("The \"") + dialogName + "\" dialog is not available yet in the Windows editor.";
}

// Runs the main dialog until it ends and returns its result. Other dialogs get a note and answer
// Cancel, as does a window that could not be made.
int Win32UserPort::RunModal(CDialog& dialog)
{
    auto* main = dynamic_cast<CMainDlg*>(&dialog);
    if (!main) {
        ShowMessage({NotAvailableText(dialog.DialogName()), "Brondel", MessageIcon::Information, MessageButtons::Ok,
                     MessageAnswer::Ok});
        return DialogCancel;
    }
    auto view = std::make_unique<Win32MainWindow>(*main);
    if (!view->Handle())
        return DialogCancel;
    // On the stack and attached before Open, so that a question asked while opening has its owner
    // and the dialog has its view.
    running.push_back(view->Handle());
    dialog.AttachView(view.get());
    dialog.Open();
    // Open may already have ended the dialog; then the window is not shown here and no loop runs.
    if (!dialog.IsClosed() && !view->Ended()) {
        ::ShowWindow(view->Handle(), SW_SHOW);
        ::SetFocus(view->Tree());
        MSG message;
        // GetMessageW gives 0 for WM_QUIT and -1 for an error; both end the loop.
        while (!view->Ended() && ::GetMessageW(&message, nullptr, 0, 0) > 0) {
            if (view->PreTranslate(message))
                continue;
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }
    // The dialog lets go of the view before the view is destroyed at the end of this function.
    dialog.AttachView(nullptr);
    running.pop_back();
    return dialog.Result();
}

bool Win32UserPort::ShiftKeyDown()
{
    // The high bit means the key is down; the low bit is only its toggle state.
    return (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
}

// Reads the file in whatever colour depth it has and lets GetDIBits convert it to 32-bit pixels,
// top row first. A failed load or an incomplete copy gives nothing.
std::optional<CBitmap> Win32UserPort::LoadBitmap(const std::string& path)
{
    // Only a regular file is read: LoadImageW would wait on a pipe.
    if (!IsReadableRegularFile(path))
        return std::nullopt;
    auto* handle = static_cast<HBITMAP>(::LoadImageW(nullptr, WideText::FromPath(path).c_str(), IMAGE_BITMAP, 0, 0,
                                                      LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    if (!handle)
        return std::nullopt;
    BITMAP shape{};
    ::GetObjectW(handle, sizeof shape, &shape);
    CBitmap bitmap;
    bitmap.width = shape.bmWidth;
    bitmap.height = shape.bmHeight < 0 ? -shape.bmHeight : shape.bmHeight;
    // At 32 bits a row needs no padding, so width times height pixels are exactly what GetDIBits
    // fills.
    bitmap.pixels.assign(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height), 0);
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = bitmap.width;
    // A negative height asks for this order; a positive one would deliver the bottom row first.
    format.bmiHeader.biHeight = -bitmap.height; // rows from the top
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    HDC screen = ::GetDC(nullptr);
    const int rows = ::GetDIBits(screen, handle, 0, static_cast<UINT>(bitmap.height), bitmap.pixels.data(), &format,
                                 DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, screen);
    ::DeleteObject(handle);
    if (rows != bitmap.height)
        return std::nullopt;
    // GetDIBits supplies no alpha, so each pixel is made opaque: 0x00FF8000 becomes 0xFFFF8000.
    for (std::uint32_t& pixel : bitmap.pixels)
        pixel |= 0xFF000000u;
    return bitmap;
}

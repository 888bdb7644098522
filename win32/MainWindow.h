#pragma once
// The main window on Win32: the menu bar and tool buttons built from the command table (with an accelerator table
// for the shortcuts), the tree, the marker and the two status texts, laid out in dialog units of the window's
// font at its monitor's DPI. It forwards every command to CMainDlg and redraws from it (ShowFields).
#include "ui/Dialog.h"

#include "win32/WindowsApi.h"

#include <memory>
#include <string>
#include <vector>

class CMainDlg;
struct CCommand;
class Win32OobTreeControl;

class Win32MainWindow : public CDialogView
{
public:
    explicit Win32MainWindow(CMainDlg& main);
    ~Win32MainWindow() override;
    Win32MainWindow(const Win32MainWindow&) = delete;
    Win32MainWindow& operator=(const Win32MainWindow&) = delete;

    void ShowFields() override;
    void EndDialog(int result) override;

    HWND Handle() const { return window; }
    bool Ended() const { return ended; }
    // Keys of the accelerator table and the idle time's input; true when the message was handled.
    bool PreTranslate(MSG& message);

    // For tests and for the front end's later parts.
    HMENU MenuBar() const { return bar; }
    HMENU EditMenu() const { return edit; }
    HWND ToolBar() const { return toolbar; }
    HWND Tree() const;
    Win32OobTreeControl& TreeControl() const { return *treeControl; }
    HWND MarkerCaption() const { return markerCaption; }
    HWND MarkerName() const { return markerName; }
    HWND OobStatus() const { return oobStatus; }
    HWND BackupStatus() const { return backupStatus; }
    // The menu and tool button command number of a row of the table.
    static UINT CommandId(const CCommand& command);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    LRESULT Handle(UINT message, WPARAM w, LPARAM l);

    void BuildMenu();
    void BuildAccelerators();
    void BuildControls();
    void UseFont();
    void Layout();
    int DluX(int units) const;
    int DluY(int units) const;
    // The outer size for a client area of w x h dialog units.
    SIZE OuterSize(int w, int h) const;
    void RunCommand(UINT id);
    void ShowContextMenu(POINT at, bool fromKeyboard);
    void RestartIdle();

    CMainDlg& main;
    HWND window = nullptr;
    HMENU bar = nullptr;
    HMENU edit = nullptr;
    HACCEL accelerators = nullptr;
    HWND toolbar = nullptr;
    HWND tree = nullptr;
    HWND markerCaption = nullptr;
    HWND markerName = nullptr;
    HWND oobLabel = nullptr;
    HWND oobStatus = nullptr;
    HWND backupLabel = nullptr;
    HWND backupStatus = nullptr;
    HWND tips = nullptr; // the status texts' tool tips
    HFONT font = nullptr;
    HIMAGELIST toolPictures = nullptr;
    SIZE baseUnits{8, 16};
    // The tool tip shown now (the control reads it after the notification returns).
    std::wstring tipText;
    std::unique_ptr<Win32OobTreeControl> treeControl;
    bool ended = false;
    bool activating = false;
};

/*
 * Builds the main window from the command table, passes what the user does to CMainDlg and copies
 * the resulting state back into the controls. A row's place in the table gives its command number,
 * which menu items, tool buttons and accelerators share, so all three arrive as WM_COMMAND and end
 * in RunCommand. Keys pass through PreTranslate first, which has to be called from the message
 * loop. ShowFields is the way back: it refreshes texts and enabled states. Construction runs in a
 * fixed order, because the font needs the controls and the layout needs the font's measurements.
 */
#include "win32/MainWindow.h"

#include "shell/CommandTable.h"
#include "shell/MainDlg.h"
#include "win32/MenuText.h"
#include "win32/OobTreeControl.h"
#include "win32/Pictures.h"
#include "win32/WideText.h"

#include <map>
#include <utility>

namespace
{
constexpr wchar_t ClassName[] = L"BrondelMainWindow";
// Row numbers count up from here; the three key commands below stay under it, so RunCommand can
// tell them from table rows.
constexpr UINT FirstCommand = 1000;
constexpr UINT EnterCommand = 900;
constexpr UINT ShiftEnterCommand = 901;
constexpr UINT EscapeCommand = 902;
constexpr UINT ActivatedMessage = WM_APP + 1;
constexpr UINT_PTR IdleTimer = 1;
// Milliseconds without input or redraw before CMainDlg::WindowIdle is called.
constexpr UINT IdleDelay = 2000;

// Dialog units of the window's parts.
constexpr int Margin = 7;
constexpr int Button = 15;
constexpr int MarkerWidth = 144;
constexpr int TextHeight = 14;
constexpr int StatusLabelWidth = 40;
constexpr int StatusWidth = 20;
constexpr int Gap = 2;

// Registers the class once per process. A failed registration leaves the flag false, so the next
// window tries again.
void RegisterWindowClass()
{
    static bool registered = false;
    if (registered)
        return;
    WNDCLASSEXW c{};
    c.cbSize = sizeof c;
    c.style = CS_HREDRAW | CS_VREDRAW;
    // Messages sent while the window is being created go to the default procedure; the constructor
    // installs Procedure once the object pointer is stored.
    c.lpfnWndProc = DefWindowProcW;
    c.hInstance = ::GetModuleHandleW(nullptr);
    c.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    // Win32 takes a system colour in place of a brush only as its index plus one.
    c.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    c.hIcon = ::LoadIconW(c.hInstance, MAKEINTRESOURCEW(1));
    c.lpszClassName = ClassName;
    registered = ::RegisterClassExW(&c) != 0;
}

// Cuts a command path at each '/': "A/B/x" gives "A", "B" and "x". The result has at least one
// part, even for an empty path, which BuildMenu relies on.
std::vector<std::string> Split(const char* path)
{
    std::vector<std::string> parts;
    std::string part;
    for (const char* p = path; *p; ++p) {
        if (*p == '/') {
            parts.push_back(part);
            part.clear();
        } else {
            part += *p;
        }
    }
    parts.push_back(part);
    return parts;
}

// Makes a text control of size zero; Layout gives it its place. SS_NOPREFIX shows a '&' as it is
// instead of underlining the next letter.
HWND MakeStatic(HWND parent, const wchar_t* text, DWORD style)
{
    return ::CreateWindowExW(0, L"STATIC", text, WS_CHILD | WS_VISIBLE | SS_NOPREFIX | SS_CENTERIMAGE | style, 0, 0, 0,
                             0, parent, nullptr, ::GetModuleHandleW(nullptr), nullptr);
}

// Compares before setting, so that a redraw with nothing changed does not make the control
// flicker. The buffer holds 511 characters, so a longer text never compares equal and is set each
// time.
void SetText(HWND control, const std::wstring& text)
{
    wchar_t now[512];
    const int n = ::GetWindowTextW(control, now, 512);
    if (std::wstring(now, static_cast<std::size_t>(n)) != text)
        ::SetWindowTextW(control, text.c_str());
}
} // namespace

// Computes the number from the row's position, so row 3 is 1003. The argument must be a reference
// into the table itself; a copy of a row would give a meaningless distance.
UINT Win32MainWindow::CommandId(const CCommand& command)
{
    return FirstCommand + static_cast<UINT>(&command - MainCommands().data());
}

Win32MainWindow::Win32MainWindow(CMainDlg& m) : main(m)
{
    RegisterWindowClass();
    // Created without WS_VISIBLE, so the window stays hidden while it is being filled.
    window = ::CreateWindowExW(0, ClassName, WideText::Shown(CMainDlg::ProgramCaption).c_str(),
                               WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT, 640, 480,
                               nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    // On failure `window` stays null, which ShowFields, PreTranslate, EndDialog and the destructor
    // check for.
    if (!window)
        return;
    ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure));
    // UseFont comes after BuildControls because it sends the font to the controls, and before
    // OuterSize and Layout because it sets the base units they multiply by.
    BuildMenu();
    BuildControls();
    BuildAccelerators();
    UseFont();
    // Opens at 420 x 270 dialog units; the tree takes whatever the window gains or loses.
    const SIZE outer = OuterSize(420, 270);
    ::SetWindowPos(window, nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Layout();
}

Win32MainWindow::~Win32MainWindow()
{
    // The tree's wrapper goes first, while the tree's own window still exists; destroying the main
    // window takes its children along.
    treeControl.reset();
    // Clearing the stored pointer makes Procedure fall back to the default handling, so messages
    // sent during DestroyWindow do not reach an object that is being torn down.
    if (window) {
        ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        ::DestroyWindow(window);
    }
    if (accelerators)
        ::DestroyAcceleratorTable(accelerators);
    // The toolbar does not own its image list, so it is freed here, after the toolbar is gone.
    if (toolPictures)
        ImageList_Destroy(toolPictures);
    if (font)
        ::DeleteObject(font);
}

HWND Win32MainWindow::Tree() const
{
    return tree;
}

// Turns the slash-separated paths into nested popups. `menus` remembers each popup by its path so
// far, so "A/B/x" and "A/B/y" create A and B once and both items land in B.
void Win32MainWindow::BuildMenu()
{
    bar = ::CreateMenu();
    std::map<std::string, HMENU> menus;
    for (const CCommand& command : MainCommands()) {
        const std::vector<std::string> parts = Split(command.path);
        const UINT id = CommandId(command);
        // A path without '/' becomes an item directly on the menu bar.
        if (parts.size() == 1) {
            ::AppendMenuW(bar, MF_STRING, id, WideText::Wide(command.path).c_str());
            continue;
        }
        // The separator goes into the menu where the row's first new level appears.
        bool separatorPending = command.separatorBefore;
        HMENU into = bar;
        std::string path;
        for (std::size_t level = 0; level + 1 < parts.size(); ++level) {
            // The key is the whole path from the bar, so submenus of the same name under different
            // parents stay apart.
            path += (path.empty() ? "" : "/") + parts[level];
            if (auto known = menus.find(path); known != menus.end()) {
                into = known->second;
                continue;
            }
            // The bar gets no separator; the request stays pending for a deeper new level or for
            // the item itself.
            if (separatorPending && into != bar) {
                ::AppendMenuW(into, MF_SEPARATOR, 0, nullptr);
                separatorPending = false;
            }
            HMENU made = ::CreatePopupMenu();
            ::AppendMenuW(into, MF_POPUP, reinterpret_cast<UINT_PTR>(made), WideText::Wide(parts[level]).c_str());
            menus[path] = made;
            into = made;
        }
        // No new level took the separator, so it goes right before the item.
        if (separatorPending)
            ::AppendMenuW(into, MF_SEPARATOR, 0, nullptr);
        // A recent slot starts as a grayed "..."; ShowFields sets its enabled state later.
        const bool recent = command.recentSlot >= 0;
        ::AppendMenuW(into, MF_STRING | (recent ? MF_GRAYED : 0), id,
                      recent ? L"..." : WideText::Wide(MenuItemText(command, nullptr)).c_str());
    }
    // Looked up with count first, since operator[] alone would add an empty entry. This popup
    // doubles as the tree's context menu.
    edit = menus.count("&Edit") ? menus["&Edit"] : nullptr;
    ::SetMenu(window, bar);
}

// Gives each key of a row's shortcut list the same command number: "Ctrl+Z;Alt+Backspace" makes
// two entries for one row. Return, Shift+Return and Escape have numbers of their own, because they
// belong to no row.
void Win32MainWindow::BuildAccelerators()
{
    std::vector<ACCEL> keys;
    for (const CCommand& command : MainCommands())
        for (const CAccelKey& key : AcceleratorKeys(command.shortcut))
            keys.push_back({key.flags, key.key, static_cast<WORD>(CommandId(command))});
    keys.push_back({FVIRTKEY, VK_RETURN, EnterCommand});
    keys.push_back({FVIRTKEY | FSHIFT, VK_RETURN, ShiftEnterCommand});
    keys.push_back({FVIRTKEY, VK_ESCAPE, EscapeCommand});
    accelerators = ::CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size()));
}

void Win32MainWindow::BuildControls()
{
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    // The CCS flags turn off the toolbar's own sizing and alignment, since Layout places it.
    // TB_BUTTONSTRUCTSIZE has to be sent before any button is added.
    toolbar = ::CreateWindowExW(0, TOOLBARCLASSNAMEW, nullptr,
                                WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_NODIVIDER |
                                    CCS_NORESIZE | CCS_NOPARENTALIGN,
                                0, 0, 0, 0, window, nullptr, instance, nullptr);
    ::SendMessageW(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    toolPictures = Win32Pictures::ToolPictures();
    ::SendMessageW(toolbar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(toolPictures));
    // Filled by tool place rather than row order, so the table may list the tools in any order.
    // The place also picks the picture from the image list.
    std::vector<TBBUTTON> buttons(static_cast<std::size_t>(ToolButtonCount()));
    for (const CCommand& command : MainCommands()) {
        if (command.tool.place < 0 || command.tool.place >= ToolButtonCount())
            continue;
        TBBUTTON& b = buttons[static_cast<std::size_t>(command.tool.place)];
        b.iBitmap = command.tool.place;
        b.idCommand = static_cast<int>(CommandId(command));
        b.fsState = TBSTATE_ENABLED;
        b.fsStyle = BTNS_BUTTON;
    }
    ::SendMessageW(toolbar, TB_ADDBUTTONSW, buttons.size(), reinterpret_cast<LPARAM>(buttons.data()));

    tree = ::CreateWindowExW(WS_EX_CLIENTEDGE, WC_TREEVIEWW, L"",
                             WS_CHILD | WS_VISIBLE | WS_TABSTOP | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT |
                                 TVS_SHOWSELALWAYS | TVS_DISABLEDRAGDROP,
                             0, 0, 0, 0, window, nullptr, instance, nullptr);
    markerCaption = MakeStatic(window, L"", SS_SUNKEN | SS_CENTER);
    markerName = MakeStatic(window, L"", SS_SUNKEN | SS_LEFT);
    oobLabel = MakeStatic(window, L"OOB file", SS_LEFT);
    // SS_NOTIFY makes the text report clicks as STN_CLICKED, which Handle passes on to CMainDlg.
    oobStatus = MakeStatic(window, L"", SS_SUNKEN | SS_CENTER | SS_NOTIFY);
    backupLabel = MakeStatic(window, L"Backup", SS_LEFT);
    backupStatus = MakeStatic(window, L"", SS_SUNKEN | SS_CENTER | SS_NOTIFY);
    tips = ::CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr, instance, nullptr);
    const std::pair<HWND, const wchar_t*> tipped[] = {
        {oobStatus, L"Click to save the order of battle and the workspace (File -> Save)"},
        {backupStatus, L"Click to save the order of battle to the backup file (Options -> Backup -> Save OOB)"}};
    for (const auto& [control, text] : tipped) {
        TOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        // With TTF_IDISHWND the tool is named by its window handle, and TTF_SUBCLASS lets the tip
        // watch that control's mouse messages by itself.
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = window;
        tool.uId = reinterpret_cast<UINT_PTR>(control);
        tool.lpszText = const_cast<wchar_t*>(text);
        ::SendMessageW(tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    // Last: following the tree redraws the window, whose other controls must be there.
    treeControl = std::make_unique<Win32OobTreeControl>(tree, main.Session().View(), [this] { ShowFields(); });
}

// Makes the message font for the window's DPI, gives it to the controls and measures it for the
// dialog units. Runs at construction and again on WM_DPICHANGED; the caller must lay the window
// out afterwards.
void Win32MainWindow::UseFont()
{
    const UINT dpi = ::GetDpiForWindow(window);
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    LOGFONTW face = metrics.lfMessageFont;
    // The system's metrics are for the system's DPI; the window may be on a monitor of another.
    const UINT systemDpi = ::GetDpiForSystem();
    // A height of -12 at a system DPI of 96 becomes -18 on a monitor of 144.
    if (dpi && systemDpi && dpi != systemDpi)
        face.lfHeight = ::MulDiv(face.lfHeight, static_cast<int>(dpi), static_cast<int>(systemDpi));
    // Created before the old font is given up, so a failure leaves the old font and its base units
    // in use.
    HFONT made = ::CreateFontIndirectW(&face);
    if (!made)
        return;
    if (font)
        ::DeleteObject(font);
    font = made;
    for (HWND control : {toolbar, tree, markerCaption, markerName, oobLabel, oobStatus, backupLabel, backupStatus})
        ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);

    HDC dc = ::GetDC(window);
    HGDIOBJ old = ::SelectObject(dc, font);
    TEXTMETRICW text{};
    ::GetTextMetricsW(dc, &text);
    SIZE letters{};
    ::GetTextExtentPoint32W(dc, L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &letters);
    ::SelectObject(dc, old);
    ::ReleaseDC(window, dc);
    // The 52 letters divided by 26 give twice the average width, and adding 1 before halving
    // rounds it: 390 pixels give 15, then 8.
    baseUnits.cx = (letters.cx / 26 + 1) / 2;
    baseUnits.cy = text.tmHeight;
    // A failed measurement would collapse the whole layout to nothing, so fixed units step in.
    if (baseUnits.cx <= 0 || baseUnits.cy <= 0)
        baseUnits = {8, 16};
    ::SendMessageW(toolbar, TB_SETBITMAPSIZE, 0, MAKELPARAM(Win32Pictures::ToolSize, Win32Pictures::ToolSize));
    ::SendMessageW(toolbar, TB_SETBUTTONSIZE, 0, MAKELPARAM(DluX(Button), DluY(Button)));
}

int Win32MainWindow::DluX(int units) const
{
    return ::MulDiv(units, baseUnits.cx, 4);
}

// Eight vertical units make one line height: with a base of 16, 15 units are 30 pixels.
int Win32MainWindow::DluY(int units) const
{
    return ::MulDiv(units, baseUnits.cy, 8);
}

SIZE Win32MainWindow::OuterSize(int w, int h) const
{
    // The TRUE in the next call adds room for the menu bar. The call also moves left and top below
    // zero, hence the differences in the result.
    RECT r{0, 0, DluX(w), DluY(h)};
    ::AdjustWindowRectExForDpi(&r, WS_OVERLAPPEDWINDOW, TRUE, 0, ::GetDpiForWindow(window));
    return {r.right - r.left, r.bottom - r.top};
}

// Places the controls from the client size. The toolbar and tree hang on the left and top, the
// marker on the right edge and the status texts in the lower right corner; only the tree
// stretches.
void Win32MainWindow::Layout()
{
    RECT client{};
    ::GetClientRect(window, &client);
    const int cw = client.right;
    const int ch = client.bottom;
    const int m = DluX(Margin);
    const int top = DluY(Margin);
    // The width kept free to the right of the tree: 7 + 144 + 2 = 153 units.
    const int rightColumn = DluX(Margin + MarkerWidth + Gap);
    const int buttonRow = DluY(Button);
    ::MoveWindow(toolbar, m, top, DluX(Button) * ToolButtonCount() + DluX(Gap), buttonRow, TRUE);
    const int treeTop = top + buttonRow + DluY(1);
    ::MoveWindow(tree, m, treeTop, cw - m - rightColumn, ch - treeTop - DluY(Margin), TRUE);
    const int markerLeft = cw - DluX(Margin + MarkerWidth);
    ::MoveWindow(markerCaption, markerLeft, top, DluX(MarkerWidth), DluY(TextHeight), TRUE);
    ::MoveWindow(markerName, markerLeft, top + DluY(TextHeight + Gap), DluX(MarkerWidth), DluY(TextHeight), TRUE);
    const int statusLeft = cw - DluX(Margin + StatusWidth);
    const int labelLeft = statusLeft - DluX(Gap + StatusLabelWidth);
    // Worked out upwards from the bottom edge: the backup row first, then the OOB row 16 units
    // above it.
    const int backupTop = ch - DluY(Margin + TextHeight);
    const int oobTop = backupTop - DluY(Gap + TextHeight);
    ::MoveWindow(oobLabel, labelLeft, oobTop, DluX(StatusLabelWidth), DluY(TextHeight), TRUE);
    ::MoveWindow(oobStatus, statusLeft, oobTop, DluX(StatusWidth), DluY(TextHeight), TRUE);
    ::MoveWindow(backupLabel, labelLeft, backupTop, DluX(StatusLabelWidth), DluY(TextHeight), TRUE);
    ::MoveWindow(backupStatus, statusLeft, backupTop, DluX(StatusWidth), DluY(TextHeight), TRUE);
}

void Win32MainWindow::ShowFields()
{
    if (!window)
        return;
    // A redraw counts as activity, so the idle call waits its full delay after the latest one.
    RestartIdle();
    SetText(window, WideText::Shown(main.Caption()));
    for (const CCommand& command : MainCommands()) {
        const UINT id = CommandId(command);
        const bool enabled = main.Enabled(command);
        // Only rows with a text function change their wording; the others keep what BuildMenu gave
        // them.
        if (command.text) {
            const std::string now = command.text(main);
            const std::wstring text = WideText::Shown(MenuItemText(command, &now));
            MENUITEMINFOW item{};
            item.cbSize = sizeof item;
            // Only the string is replaced; the item keeps its number and state.
            item.fMask = MIIM_STRING;
            item.dwTypeData = const_cast<wchar_t*>(text.c_str());
            ::SetMenuItemInfoW(bar, id, FALSE, &item);
        }
        ::EnableMenuItem(bar, id, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
        if (command.tool.place >= 0)
            ::SendMessageW(toolbar, TB_ENABLEBUTTON, id, MAKELPARAM(enabled ? TRUE : FALSE, 0));
    }
    SetText(oobStatus, WideText::Shown(main.OobStatus()));
    SetText(backupStatus, WideText::Shown(main.BackupStatus()));
    SetText(markerCaption, WideText::Shown(main.Session().MarkerCaption()));
    SetText(markerName, WideText::Shown(main.Session().MarkerName()));
}

// Only hides the window and sets the flag; the destructor destroys it. The call can come from
// inside a command, and RunCommand still reads `ended` afterwards.
void Win32MainWindow::EndDialog(int)
{
    ended = true;
    if (window)
        ::ShowWindow(window, SW_HIDE);
}

bool Win32MainWindow::PreTranslate(MSG& message)
{
    // Messages for other windows are left alone, so Enter or Escape in a dialog does not run a
    // command here.
    if (!window || (message.hwnd != window && !::IsChild(window, message.hwnd)))
        return false;
    switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MOUSEWHEEL: RestartIdle(); break;
    default: break;
    }
    // TranslateAcceleratorW sends WM_COMMAND straight to the window, so the command has already
    // run when this returns true.
    return accelerators && ::TranslateAcceleratorW(window, accelerators, &message);
}

// Setting a timer under a number already in use replaces it, so repeated calls postpone the one
// timer instead of adding more.
void Win32MainWindow::RestartIdle()
{
    ::SetTimer(window, IdleTimer, IdleDelay, nullptr);
}

void Win32MainWindow::RunCommand(UINT id)
{
    const auto commands = MainCommands();
    if (id == EnterCommand || id == ShiftEnterCommand) {
        main.DefaultButtonPressed(id == ShiftEnterCommand);
        main.UpdateControls();
    } else if (id == EscapeCommand) {
        main.OnClose();
    } else if (id >= FirstCommand && id < FirstCommand + commands.size()) {
        // The reverse of CommandId: 1003 runs row 3. The range check above keeps the index inside
        // the table.
        main.Run(commands[id - FirstCommand]);
    } else {
        // Unknown numbers are dropped without touching the focus.
        return;
    }
    // The tree is where the next key goes, also after a dialog took the focus away.
    if (!ended && !::GetFocus())
        ::SetFocus(tree);
}

void Win32MainWindow::ShowContextMenu(POINT at, bool fromKeyboard)
{
    if (!main.Session().IsOpen() || !edit)
        return;
    // The menu opens beside the selected label (or where the click was, with none).
    if (HTREEITEM item = TreeView_GetSelection(tree)) {
        RECT label{};
        if (TreeView_GetItemRect(tree, item, &label, TRUE)) {
            // The label's rectangle is in the tree's own coordinates, but TrackPopupMenu wants
            // screen coordinates.
            POINT beside{label.right + 20, label.bottom};
            ::ClientToScreen(tree, &beside);
            at = beside;
        }
    } else if (fromKeyboard) {
        // A menu asked for by key has no click position, so the tree's upper left corner serves.
        RECT r{};
        ::GetWindowRect(tree, &r);
        at = {r.left, r.top};
    }
    // Brings the Edit items up to date just before they show. The choice then arrives as an
    // ordinary WM_COMMAND.
    ShowFields();
    ::TrackPopupMenu(edit, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, window, nullptr);
}

// Finds the object through the pointer stored in the window and hands the message over.
LRESULT CALLBACK Win32MainWindow::Procedure(HWND window, UINT message, WPARAM w, LPARAM l)
{
    auto* self = reinterpret_cast<Win32MainWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self)
        return ::DefWindowProcW(window, message, w, l);
    return self->Handle(message, w, l);
}

LRESULT Win32MainWindow::Handle(UINT message, WPARAM w, LPARAM l)
{
    switch (message) {
    case WM_COMMAND:
        // STN_CLICKED is 0, which is also the high word of a menu choice, so the sending control
        // has to be compared as well.
        if (HIWORD(w) == STN_CLICKED && (reinterpret_cast<HWND>(l) == oobStatus ||
                                         reinterpret_cast<HWND>(l) == backupStatus)) {
            if (reinterpret_cast<HWND>(l) == oobStatus)
                main.OobStatusClicked();
            else
                main.BackupStatusClicked();
            main.UpdateControls();
            return 0;
        }
        RunCommand(LOWORD(w));
        return 0;
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(l);
        if (header->hwndFrom == tree) {
            if (header->code == NM_DBLCLK) {
                main.TreeDoubleClicked();
                main.UpdateControls();
                // Returning 0 leaves the tree its own handling of the double click.
                return 0;
            }
            // treeControl is still null while its constructor runs, and the tree can already send
            // notifications then.
            return treeControl ? treeControl->Notify(header) : 0;
        }
        if (header->code == TTN_GETDISPINFOW) {
            auto* tip = reinterpret_cast<NMTTDISPINFOW*>(header);
            const auto commands = MainCommands();
            const UINT_PTR id = header->idFrom;
            if (id >= FirstCommand && id < FirstCommand + commands.size()) {
                const char* t = commands[id - FirstCommand].tool.tip;
                tipText = t ? WideText::Wide(t) : std::wstring();
                tip->lpszText = tipText.data();
            }
            return 0;
        }
        break;
    }
    case WM_CONTEXTMENU: {
        // The casts keep the sign: positions on a monitor left of or above the primary one are
        // negative. An l of -1 marks a menu opened from the keyboard.
        POINT at{static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l))};
        ShowContextMenu(at, l == -1);
        return 0;
    }
    case WM_SIZE: Layout(); return 0;
    case WM_GETMINMAXINFO: {
        auto* limits = reinterpret_cast<MINMAXINFO*>(l);
        // Comes to 260 x 90 units, which after margins, buttons and the right column leaves the
        // tree 100 x 60.
        const SIZE least = OuterSize(Margin + 100 + Gap + MarkerWidth + Margin, Margin + Button + 1 + 60 + Margin);
        limits->ptMinTrackSize = {least.cx, least.cy};
        return 0;
    }
    case WM_DPICHANGED: {
        // The font comes first, so that the size limits and the layout already use the new base
        // units.
        UseFont();
        const auto* suggested = reinterpret_cast<const RECT*>(l);
        ::SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                       suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        Layout();
        return 0;
    }
    case WM_ACTIVATE:
        // Asked once the activation is done, and never over a box or menu of ours that is still up.
        if (LOWORD(w) != WA_INACTIVE)
            ::PostMessageW(window, ActivatedMessage, 0, 0);
        break;
    case ActivatedMessage:
        // Checked on arrival, not when posted, because a box may have opened in between and
        // disabled the window. `activating` stops a second call while WindowActivated is still
        // running, say from a message loop inside it.
        if (!ended && !activating && ::IsWindowVisible(window) && ::IsWindowEnabled(window) &&
            ::GetActiveWindow() == window) {
            activating = true;
            main.WindowActivated();
            activating = false;
        }
        return 0;
    case WM_TIMER:
        if (w == IdleTimer) {
            ::KillTimer(window, IdleTimer);
            // True asks for another turn. Going through a short timer instead of a loop lets
            // waiting input be handled between the turns.
            if (main.WindowIdle())
                ::SetTimer(window, IdleTimer, 1, nullptr);
            return 0;
        }
        break;
    case WM_QUERYENDSESSION:
        // The Windows session is ending: the save offer's Cancel holds it back.
        return main.SessionEnding(true) ? TRUE : FALSE;
    // A zero w means the session end was called off, and nothing is done.
    case WM_ENDSESSION:
        // It ends for sure: the recovery copy and recent.inf are written, the lock let go.
        if (w)
            main.SessionEnding(false);
        return 0;
    // Not passed to the default handling, which would destroy the window at once; CMainDlg
    // decides.
    case WM_CLOSE: main.OnClose(); return 0;
    default: break;
    }
    return ::DefWindowProcW(window, message, w, l);
}

// The Win32 main window over the shell: built from the command table, following the tree, greying entries.
#include "AppFixture.h"
#include "editing/TreeCommands.h"
#include "editors/EditProperties.h"
#include "shell/CommandTable.h"
#include "win32/MainWindow.h"
#include "win32/OobTreeControl.h"
#include "win32/WideText.h"

#include <gtest/gtest.h>

#include "win32/WindowsApi.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Runs a real window over the shell while the port plays the user's answers. Whatever a command
// will ask must be announced to the port before the command is chosen, because the question comes
// up while Choose() is still running.
class Win32MainWindowTest : public CAppTest
{
protected:
    void SetUp() override
    {
        CAppTest::SetUp();
        StageSamples();
        // Registers the window classes of the tree view and the bars, which must exist before the
        // main window creates controls of those classes.
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TREEVIEW_CLASSES | ICC_BAR_CLASSES};
        ::InitCommonControlsEx(&controls);
        main = std::make_unique<CMainDlg>(port, folder + "brondel");
        window = std::make_unique<Win32MainWindow>(*main);
        ASSERT_NE(window->Handle(), nullptr);
        // The view is attached before Open(), so the window is already in place when the shell
        // opens.
        main->AttachView(window.get());
        main->Open();
    }
    void TearDown() override
    {
        // The shell lets go of the view first, or it would keep a pointer to a destroyed window.
        // The window goes next, before the base class clears up, as it was built on *main. main
        // can still be null here, since TearDown() runs even when SetUp() stopped early.
        if (main)
            main->AttachView(nullptr);
        window.reset();
        CAppTest::TearDown();
    }

    // Chooses the entry as a click in the menu does.
    void Choose(const char* plain)
    {
        const CCommand* command = FindCommand(plain);
        // A failed ASSERT in a helper ends only the helper; the calling test goes on.
        ASSERT_NE(command, nullptr) << plain;
        ::SendMessageW(window->Handle(), WM_COMMAND, MAKEWPARAM(Win32MainWindow::CommandId(*command), 0), 0);
        // SendMessageW has returned by now, but messages posted meanwhile still wait in the queue
        // and are handled here, so the checks see the settled state.
        Pump();
    }
    void Pump()
    {
        MSG message;
        // PeekMessageW returns at once when the queue is empty, which ends the loop; GetMessageW
        // would wait there for ever.
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }
    std::wstring MenuText(const char* plain) const
    {
        // Zeroed, so an entry that is not in the menu reads as an empty text. plain must name a
        // command of the table, as the result of FindCommand() is used unchecked here and in the
        // two methods below.
        wchar_t text[256] = {};
        ::GetMenuStringW(window->MenuBar(), Win32MainWindow::CommandId(*FindCommand(plain)), text, 256,
                         MF_BYCOMMAND);
        return text;
    }
    bool MenuEnabled(const char* plain) const
    {
        const UINT state =
            ::GetMenuState(window->MenuBar(), Win32MainWindow::CommandId(*FindCommand(plain)), MF_BYCOMMAND);
        // GetMenuState answers -1 for an entry that does not exist, and an entry that is not there
        // counts as not enabled.
        return state != static_cast<UINT>(-1) && !(state & (MF_GRAYED | MF_DISABLED));
    }
    bool ButtonEnabled(const char* plain) const
    {
        // The tool button answers to the same id as the menu entry of its command.
        return ::SendMessageW(window->ToolBar(), TB_ISBUTTONENABLED,
                              Win32MainWindow::CommandId(*FindCommand(plain)), 0) != 0;
    }
    std::wstring ItemText(HTREEITEM item) const
    {
        wchar_t text[300] = {};
        TVITEMW data{};
        data.mask = TVIF_TEXT | TVIF_HANDLE;
        data.hItem = item;
        data.pszText = text;
        data.cchTextMax = 300;
        TreeView_GetItem(window->Tree(), &data);
        // The control may point pszText at a text of its own instead of filling the buffer, so the
        // result is read through data and not from text.
        return data.pszText ? data.pszText : L"";
    }
    // The labels of the control's top-level items, in order.
    std::vector<std::wstring> TopLabels() const
    {
        std::vector<std::wstring> labels;
        for (HTREEITEM i = TreeView_GetRoot(window->Tree()); i; i = TreeView_GetNextSibling(window->Tree(), i))
            labels.push_back(ItemText(i));
        return labels;
    }
    std::wstring Text(HWND control) const
    {
        wchar_t text[256] = {};
        ::GetWindowTextW(control, text, 256);
        return text;
    }
    void LoadThroughTheMenu()
    {
        // Announced first, because the file dialog is asked for inside Choose().
        ExpectLoadOf(Data("varnet.txt"));
        Choose("File/Load");
        ASSERT_TRUE(port.Done());
        ASSERT_TRUE(main->Session().IsOpen());
    }

    std::unique_ptr<Win32MainWindow> window;
};
} // namespace

TEST_F(Win32MainWindowTest, MenusAndToolButtonsComeFromTheCommandTable)
{
    int entries = 0;
    for (const CCommand& command : MainCommands()) {
        wchar_t text[256] = {};
        // The length is 0 for an id the menu does not have, so this finds each command that did
        // not get an entry.
        EXPECT_GT(::GetMenuStringW(window->MenuBar(), Win32MainWindow::CommandId(command), text, 256, MF_BYCOMMAND), 0)
            << command.path;
        ++entries;
    }
    // Keeps the loop above from passing on an empty or badly shortened table.
    EXPECT_GT(entries, 40);
    EXPECT_EQ(::SendMessageW(window->ToolBar(), TB_BUTTONCOUNT, 0, 0), ToolButtonCount());
    EXPECT_EQ(MenuText("File/New/Empty OOB"), L"&Empty OOB\tCtrl+N");
    EXPECT_EQ(MenuText("Edit/Delete/This item"), L"This &item\tDel");
    // The menu bar's own entries, in order.
    wchar_t first[64] = {};
    ::GetMenuStringW(window->MenuBar(), 0, first, 64, MF_BYPOSITION);
    EXPECT_EQ(std::wstring(first), L"&File");
    EXPECT_EQ(::GetMenuItemCount(window->MenuBar()), 5);
    // Without a workspace: no recent entry, nothing to undo, nothing to copy.
    EXPECT_EQ(MenuText("File/Recent 1"), L"...");
    EXPECT_FALSE(MenuEnabled("File/Recent 1"));
    EXPECT_FALSE(MenuEnabled("Edit/Undo"));
    EXPECT_FALSE(MenuEnabled("Edit/Copy"));
    EXPECT_FALSE(ButtonEnabled("Edit/Copy"));
    EXPECT_FALSE(ButtonEnabled("Edit/Properties"));
    EXPECT_TRUE(ButtonEnabled("File/Load"));
    EXPECT_EQ(Text(window->Handle()), L"Brondel - Varnet Edition");
}

TEST_F(Win32MainWindowTest, LoadingShowsTheTreeAndDeleteWithUndoFollowsIt)
{
    LoadThroughTheMenu();
    EXPECT_EQ(TopLabels(), (std::vector<std::wstring>{L"First Army of Aldmark", L"Host of Thessary"}));
    EXPECT_EQ(Text(window->Handle()), L"Brondel - Varnet Edition - Sorrow Hills campaign for " +
                                          WideText::Shown(main->Session().Catalogue()->name));
    // A single space means nothing to save and "*" means changes; the delete and its undo below
    // take the status from one to the other and back.
    EXPECT_EQ(Text(window->OobStatus()), L" ");
    EXPECT_EQ(MenuText("File/Recent 1"), L"varnet.txt");
    EXPECT_TRUE(MenuEnabled("File/Recent 1"));

    // The user selects the second army in the control: the core tree follows, and so do the Edit entries.
    const HWND tree = window->Tree();
    EXPECT_FALSE(MenuEnabled("Edit/Move up"));
    const HTREEITEM second = TreeView_GetNextSibling(tree, TreeView_GetRoot(tree));
    // The control notifies its parent within this call, so the core tree can be checked right
    // after it without Pump().
    TreeView_SelectItem(tree, second);
    const COobNode* host = main->Session().Tree().Root()->ChildAt(1);
    ASSERT_EQ(main->Session().Tree().Selected(), host);
    EXPECT_TRUE(MenuEnabled("Edit/Move up"));
    // Compared with the session's own answer and not with a fixed value: what matters here is that
    // the button agrees with it.
    EXPECT_EQ(ButtonEnabled("Edit/Properties"), CanEditProperties(main->Session()));

    port.ExpectQuestion("Do you want to delete \"Host of Thessary\" ?", "Delete", true);
    Choose("Edit/Delete/This item");
    ASSERT_TRUE(port.Done());
    EXPECT_EQ(TopLabels(), (std::vector<std::wstring>{L"First Army of Aldmark"}));
    EXPECT_EQ(Text(window->OobStatus()), L"*");
    EXPECT_TRUE(MenuEnabled("Edit/Undo"));
    // rfind from position 0 can match only at the start, so this checks the beginning and leaves
    // open which action the entry names after it.
    EXPECT_EQ(MenuText("Edit/Undo").rfind(L"&Undo", 0), 0u);

    Choose("Edit/Undo");
    EXPECT_EQ(TopLabels(), (std::vector<std::wstring>{L"First Army of Aldmark", L"Host of Thessary"}));
    EXPECT_EQ(Text(window->OobStatus()), L" ");
    // The delete was the only step, so undoing it leaves nothing to undo and one step to redo.
    EXPECT_FALSE(MenuEnabled("Edit/Undo"));
    EXPECT_TRUE(MenuEnabled("Edit/Redo"));
}

TEST_F(Win32MainWindowTest, ChildrenAreMadeWhenTheirFormationOpensAndOpeningReachesTheCoreTree)
{
    LoadThroughTheMenu();
    const HWND tree = window->Tree();
    const COobNode* army = main->Session().Tree().Root()->ChildAt(0);
    const HTREEITEM armyItem = window->TreeControl().ItemOf(army);
    ASSERT_NE(armyItem, nullptr);
    const COobNode* corps = army->ChildAt(1);
    ASSERT_NE(corps, nullptr);
    // The sample may load with the army already open, and then its children have their items; only
    // a closed formation must have none yet.
    if (!army->Expanded()) {
        EXPECT_EQ(window->TreeControl().ItemOf(corps), nullptr);
    }
    // Opens the item from the control's side, as a click on its button does. The notification has
    // to mark the army expanded in the core tree and make the child items.
    TreeView_Expand(tree, armyItem, TVE_EXPAND);
    EXPECT_TRUE(army->Expanded());
    const HTREEITEM corpsItem = window->TreeControl().ItemOf(corps);
    ASSERT_NE(corpsItem, nullptr);
    EXPECT_EQ(ItemText(corpsItem), L"I Corps");
    // The core tree closes it (Enter on a formation): the control follows.
    main->Session().Select(army);
    main->DefaultButtonPressed(false);
    EXPECT_FALSE(army->Expanded());
    // The item is still there after closing; only its expanded bit is cleared. The result is
    // masked again so that other state bits cannot disturb the comparison.
    EXPECT_EQ(TreeView_GetItemState(tree, armyItem, TVIS_EXPANDED) & TVIS_EXPANDED, 0u);

    // A renamed node shows its new label, non-ASCII characters included.
    RenameItem(main->Session(), port, army, "Arm\xe9" "e du Nord");
    // The label holds the single byte E9, which is not valid UTF-8 in this place and so shows as
    // the Windows-1252 é.
    EXPECT_EQ(ItemText(armyItem), L"Arm\u00e9e du Nord");
}

TEST_F(Win32MainWindowTest, KeysReachTheirCommandsThroughTheAcceleratorTable)
{
    LoadThroughTheMenu();
    const HWND tree = window->Tree();
    const COobNode* army = main->Session().Tree().Root()->ChildAt(0);
    TreeView_SelectItem(tree, window->TreeControl().ItemOf(army));
    ASSERT_EQ(main->Session().Tree().Selected(), army);
    // Hands the key to PreTranslate() as a message loop does before it dispatches. True means that
    // the key was taken as a command and must not go to the control as well.
    auto press = [&](WPARAM key) {
        MSG message{tree, WM_KEYDOWN, key, 1, 0, {}};
        return window->PreTranslate(message);
    };
    // Del in the tree is Edit > Delete > This item; answered No, nothing goes.
    port.ExpectQuestion("Do you want to delete \"First Army of Aldmark\" ?", "Delete", false);
    EXPECT_TRUE(press(VK_DELETE));
    Pump();
    EXPECT_TRUE(port.Done());
    EXPECT_EQ(TopLabels().size(), 2u);
    // Enter opens and closes the selected formation, and the control follows.
    const bool wasOpen = army->Expanded();
    EXPECT_TRUE(press(VK_RETURN));
    Pump();
    // Compared with the state before the key, so the test holds whether the sample loads the army
    // open or closed.
    EXPECT_NE(army->Expanded(), wasOpen);
    EXPECT_EQ((TreeView_GetItemState(tree, window->TreeControl().ItemOf(army), TVIS_EXPANDED) & TVIS_EXPANDED) != 0,
              army->Expanded());
    // A key of no command goes on to the control.
    EXPECT_FALSE(press('Q'));
}

TEST_F(Win32MainWindowTest, TheEndOfTheWindowsSessionOffersTheSaveAndCancelHoldsItBack)
{
    LoadThroughTheMenu();
    TreeView_SelectItem(window->Tree(), TreeView_GetRoot(window->Tree()));
    port.ExpectQuestion("Do you want to delete \"First Army of Aldmark\" ?", "Delete", true);
    Choose("Edit/Delete/This item");
    // Removed so that the file, when it is there again below, can only have been written by the
    // end of the session.
    std::remove(Data("recent.inf").c_str());
    const CMessage offer{"Do you want to save your files?", "Save", MessageIcon::Question, MessageButtons::YesNoCancel,
                         MessageAnswer::Yes};
    port.ExpectMessage(offer, MessageAnswer::Cancel);
    // FALSE refuses the end of the session. Cancel must leave everything as it was: no recent.inf
    // is written and the tree still counts as changed.
    EXPECT_EQ(::SendMessageW(window->Handle(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), FALSE);
    EXPECT_TRUE(port.Done());
    EXPECT_FALSE(Exists(Data("recent.inf")));
    EXPECT_EQ(Text(window->OobStatus()), L"*");

    port.ExpectMessage(offer, MessageAnswer::No);
    // No declines the save but not the end: the session may go on closing, and the recent list is
    // still written.
    EXPECT_EQ(::SendMessageW(window->Handle(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
    EXPECT_TRUE(port.Done());
    EXPECT_TRUE(Exists(Data("recent.inf")));
    // The end itself asks nothing more.
    EXPECT_EQ(::SendMessageW(window->Handle(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF), 0);
}

TEST_F(Win32MainWindowTest, SelectingANodeInsideClosedFormationsMakesItsItemAndTheCoreTreeKnowsWhatOpened)
{
    LoadThroughTheMenu();
    const COobNode* colonel = nullptr;
    // The walk goes on after a match, so the test on colonel keeps the first node with this label.
    WalkSubtree(main->Session().Tree().Root(), [&](const COobNode* n, int) {
        if (!colonel && n->Label() == "Colonel Tam Reddick")
            colonel = n;
    });
    ASSERT_NE(colonel, nullptr);
    // The selection starts in the core tree this time. The colonel's item may not exist yet, as
    // items are made when their formation opens, so the control has to make those on the way down
    // to him.
    main->Session().Select(colonel);
    const HTREEITEM item = window->TreeControl().ItemOf(colonel);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(TreeView_GetSelection(window->Tree()), item);
    EXPECT_EQ(ItemText(item), L"Colonel Tam Reddick");
    // Climbs to the root and stops before it, since the root has no item of its own: its children
    // are the control's top-level items. At each level the control and the core tree must agree on
    // what is open.
    for (const COobNode* up = colonel->Parent(); !up->IsRoot(); up = up->Parent()) {
        const HTREEITEM above = window->TreeControl().ItemOf(up);
        ASSERT_NE(above, nullptr);
        EXPECT_EQ((TreeView_GetItemState(window->Tree(), above, TVIS_EXPANDED) & TVIS_EXPANDED) != 0, up->Expanded())
            << up->Label();
    }
}

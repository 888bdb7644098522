/*
 * Builds the state the editing tests start from and turns it into text they can compare. SetUp
 * stages the samples, starts the main window and loads the sample, in that order, so the other
 * fixture methods may take an open session for granted. Tree edits go through Select and then Run,
 * while the Expect methods queue the answers on the port and must be called before the command
 * that asks.
 */
#include "EditFixture.h"

#include "editors/AddListDlg.h"
#include "editors/ItemEditorDlg.h"
#include "model/OrderOfBattle.h"

std::string TreeState(const CMainDlg& main)
{
    std::string state;
    WalkSubtree(main.Session().Tree().Root(), [&](const COobNode* n, int depth) {
        state += std::to_string(depth) + " " + n->Label() + " [" + std::to_string(n->Image()) + "]" +
                 (n->Expanded() ? " +" : "") + "\n";
    });
    // Only this dump checks that an OOB is there, so it also works on a session without one;
    // Subtree and Text need one.
    if (main.Session().Oob())
        main.Session().Oob()->WriteTree(state, main.Session().Tree(), nullptr);
    return state;
}

std::string Subtree(const CMainDlg& main, const COobNode* node)
{
    std::string text;
    main.Session().Oob()->WriteTree(text, main.Session().Tree(), node);
    return text;
}

const COobNode* FindLabel(const COobTree& tree, const std::string& label)
{
    const COobNode* found = nullptr;
    WalkSubtree(tree.Root(), [&](const COobNode* n, int) {
        if (!found && n->Label() == label)
            found = n;
    });
    return found;
}

void CEditTest::SetUp()
{
    CAppTest::SetUp();
    StageSamples();
    StartMain();
    LoadSample();
}

const COobNode* CEditTest::Node(const std::string& label)
{
    const COobNode* n = FindLabel(main->Session().Tree(), label);
    EXPECT_NE(n, nullptr) << "no node " << label;
    return n;
}

void CEditTest::Select(const std::string& label)
{
    main->Session().Select(label.empty() ? nullptr : Node(label));
}

void CEditTest::Run(const std::string& plainPath)
{
    const CCommand* c = FindCommand(plainPath);
    ASSERT_NE(c, nullptr) << plainPath;
    main->Run(*c);
}

std::string CEditTest::Text() const
{
    std::string text;
    main->Session().Oob()->WriteTree(text, main->Session().Tree(), nullptr);
    return text;
}

void CEditTest::ExpectChooser(const std::string& type)
{
    port.ExpectDialog<CAddListDlg>([type](CAddListDlg& d) {
        if (type.empty()) {
            d.OnCancel();
            return;
        }
        // No early exit: with equal names the last row wins, and without a match Selected keeps
        // the dialog's own choice, which the assert below then tests by name.
        for (std::size_t i = 0; i < d.Rows.size(); ++i)
            if (d.Rows[i].name == type)
                d.Selected = static_cast<int>(i);
        ASSERT_TRUE(d.Selected >= 0 && d.Rows[d.Selected].name == type) << "no row " << type;
        d.OnAccept();
    });
}

void CEditTest::ExpectEditorCancel(const char* id)
{
    port.ExpectDialogById<CItemEditorDlg>(id, [](CItemEditorDlg& d) { d.OnCancel(); });
}

void CEditTest::ExpectDelete(const std::string& name, bool yes, bool children)
{
    port.ExpectQuestion(std::string("Do you want to delete ") + (children ? "child items for " : "") + "\"" + name +
                            "\" ?",
                        "Delete", yes);
}

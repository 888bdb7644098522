#pragma once
// A main window with the sample workspace open, and ways to reach its tree by label and compare whole states.
#include "AppFixture.h"
#include "editors/AddListDlg.h"
#include "model/OobTree.h"

#include <string>

// Every node's depth, label, picture and expanded state, and the tree's OOB text: what undo must give back.
std::string TreeState(const CMainDlg& main);
// The OOB text of node's subtree.
std::string Subtree(const CMainDlg& main, const COobNode* node);
// The first node (depth-first) with that label; none when there is none.
const COobNode* FindLabel(const COobTree& tree, const std::string& label);

class CEditTest : public CAppTest
{
protected:
    void SetUp() override;

public:

    // The node labelled label, which must exist.
    const COobNode* Node(const std::string& label);
    // Selects the node labelled label (none: clears the selection).
    void Select(const std::string& label);
    // Runs the command-table row of that plain path ("Edit/Copy") as the menu does.
    void Run(const std::string& plainPath);
    // The OOB text of the tree as it would be saved.
    std::string Text() const;
    // Answers the next "Add new list" by choosing the row named `type` (empty: Cancel).
    void ExpectChooser(const std::string& type);
    // Answers the item editor that opens after an item was added (by its class's Id: CEditUnitDlg::Id, ...) with Cancel.
    void ExpectEditorCancel(const char* id);
    // Answers the next delete question.
    void ExpectDelete(const std::string& name, bool yes = true, bool children = false);

    CScriptedPort& Port() { return port; }
    CMainDlg& Main() { return *main; }
};

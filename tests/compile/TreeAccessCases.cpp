// Compiled once per case by ctest (tests/CMakeLists.txt). ALLOWED must compile; each other case must be refused by
// the compiler: it writes through a read-only tree, or changes the session's tree without an undo step.
#include "model/Item.h"
#include "session/Session.h"

#include <string>

void Case(CSession& session, COobTree& held)
{
    [[maybe_unused]] const COobNode* node = session.Tree().Selected();
#if defined(ALLOWED)
    // Reading through the view, writing a tree one holds, and changing the session's tree inside a step.
    std::string name = node->Item()->name + session.View().Tree().FirstRoot()->FirstChild()->Label();
    held.FirstRoot()->Item()->name = name;
    held.Root()->FirstChild()->NextSibling()->Item()->name = name;
    WalkSubtree(held.Root(), [](COobNode* n, int) { n->Item()->name.clear(); });
    WalkSubtree(session.Tree().Root(), [&name](const COobNode* n, int) { name += n->Label(); });
    CSessionStep step(session, "Rename");
    step.SetLabel(node, name);
    step.Delete(node->Parent());
    session.Select(step.InsertFirst(nullptr, nullptr, name, 0));
    session.View().Select(node);
#elif defined(WRITE_SELECTED_ITEM)
    session.View().Tree().Selected()->Item()->name = "written";
#elif defined(WRITABLE_NODE_FROM_VIEW)
    [[maybe_unused]] COobNode* writable = session.View().Tree().FirstRoot();
#elif defined(WRITE_NEIGHBOUR_ITEM)
    node->Parent()->NextSibling()->Item()->name = "written";
#elif defined(WRITE_WHILE_WALKING)
    WalkSubtree(session.Tree().Root(), [](COobNode* n, int) { n->Item()->name.clear(); });
#elif defined(WRITE_IN_LISTENER)
    // Whatever node type a listener is handed.
    []<class Node>(void (COobTreeListener::*)(Node*)) {
        Node* n = nullptr;
        n->Item()->name = "written";
    }(&COobTreeListener::NodeChanged);
#elif defined(CHANGE_WITHOUT_STEP)
    session.SetLabel(node, "unrecorded");
#elif defined(DELETE_WITHOUT_STEP)
    session.Delete(node);
#elif defined(STEP_OPENED_BY_HAND)
    session.BeginStep("unclosed");
#endif
}

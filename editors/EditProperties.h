#pragma once
// Edit > Properties: the editor registered for the kind of the selected item, with what runs before it opens
// (the leader numbering, the ship condition, the temporary records that stand for armies and supply variants)
// and what is copied back after Accept. The tree is not changed here beyond the leader numbering: the result is
// the item that is to take the node's place, so that the caller puts it in with one call.
#include <functional>
#include <memory>

class CCatalogue;
class CItem;
class COobNode;
class COobTree;
class CSession;
class CUserPort;
class CWorkspace;

struct CEditContext
{
    CUserPort& port;
    const CCatalogue& catalogue;
    const CWorkspace& workspace;
    const COobTree& tree;
    // Gives every leader its running number (run before a leader editor opens).
    std::function<void()> numberLeaders;
};

// True when the node's item has an editor that may open now (a ship only while the catalogue allows ships).
bool HasEditor(const CEditContext& context, const COobNode& node);

// Runs the node's editor. After Accept: a copy of the node's item with the edited fields (every other field as
// it was); none after Cancel, or when the item's kind has no editor.
std::unique_ptr<CItem> EditNodeItem(const CEditContext& context, const COobNode& node);

// Edit > Properties, the tool button "Edit", a double click on an item that is not a formation, Shift+Enter, and
// the add commands right after they inserted an item: the selected item's editor. After Accept the item is
// replaced by its edited copy and the node relabelled, in one change of the session. Nothing happens without a
// workspace, a selection or an editor for the item.
void EditProperties(CSession& session, CUserPort& port);
// Whether Edit > Properties would open an editor for the selection (the menu greys it otherwise).
bool CanEditProperties(const CSession& session);

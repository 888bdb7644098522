/*
 * Small questions about nodes that the editing commands combine into their own rules. Groups and
 * kinds come from the node's key entry, and a missing node, item or key gives -1, which the rules
 * here treat as a refusal.
 */
#include "editing/EditRules.h"

#include "catalogue/KeyEntry.h"
#include "foundation/Record.h"
#include "model/Item.h"
#include "model/OobTree.h"
#include "model/OrderOfBattle.h"
#include "session/Session.h"

const COobNode* SelectedNode(const CSession& session)
{
    if (!session.IsOpen())
        return nullptr;
    const COobNode* node = session.Tree().Selected();
    return node && node->Item() ? node : nullptr;
}

int GroupOf(const COobNode* node)
{
    if (!node || !node->Item() || !node->Item()->key)
        return -1;
    return node->Item()->key->group;
}

int KeyKindOf(const COobNode* node)
{
    if (!node || !node->Item() || !node->Item()->key)
        return -1;
    return node->Item()->key->itemKind;
}

bool BelowArmyKind(int keyKind)
{
    // The lower bound keeps out the -1 that KeyKindOf gives for a missing key.
    return keyKind >= 0 && keyKind < static_cast<int>(RecordKind::Army);
}

bool FormationKind(int keyKind)
{
    return keyKind == static_cast<int>(RecordKind::Structure) || keyKind == static_cast<int>(RecordKind::Army);
}

const COobNode* RealParent(const COobNode* node)
{
    if (!node)
        return nullptr;
    const COobNode* parent = node->Parent();
    return parent && !parent->IsRoot() ? parent : nullptr;
}

bool MayHold(const COobNode* parent, int group)
{
    // Equal groups are refused: a parent of group 3 takes group 2 but not 3. Without the test for
    // group >= 0, an item without a key would pass under any parent that has one.
    return parent && group >= 0 && GroupOf(parent) > group;
}

bool FitsBelow(const COobNode* parent, int height)
{
    // A parent at depth 3 with a subtree 2 levels high needs 5 levels in all.
    const int above = parent && !parent->IsRoot() ? parent->Depth() : 0;
    return above + height <= CTreeReadState::MaxDepth;
}

std::string Quoted(const std::string& text)
{
    return '"' + text + '"';
}

#pragma once
// The order-of-battle tree: nodes that own their item and carry a label, a picture index and an expanded state.
// Views follow it through listeners instead of keeping a copy in step.
#include "foundation/SmallBlocks.h"

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class CItem;
class COobNode;

class COobTreeListener
{
public:
    virtual ~COobTreeListener() = default;
    virtual void NodeAboutToBeInserted(const COobNode* /*parent*/, int /*row*/) {}
    virtual void NodeInserted(const COobNode* /*node*/) {}
    virtual void NodeAboutToBeRemoved(const COobNode* /*node*/) {}
    virtual void NodeRemoved(const COobNode* /*parent*/, int /*row*/) {}
    // Label, picture or expanded state changed.
    virtual void NodeChanged(const COobNode* /*node*/) {}
    // Labels, pictures or items of many nodes changed at once (see COobTree::BeginManyChanges): views show every
    // node again. No node came, went, opened or closed unless that was told on its own.
    virtual void NodesChanged() {}
    virtual void SelectionChanged(const COobNode* /*node*/) {}
    // Someone looked for node (Find item's Goto): a view brings it to its middle.
    virtual void NodeSought(const COobNode* /*node*/) {}
    // Around a bulk change (a whole file loaded, the tree cleared): no per-node notifications in between.
    virtual void TreeAboutToBeReset() {}
    virtual void TreeReset() {}
};

class COobNode
{
public:
    ~COobNode();
    COobNode(const COobNode&) = delete;
    COobNode& operator=(const COobNode&) = delete;

    // One per item: from the small-block regions, as the items are.
    static void* operator new(std::size_t size) { return TakeSmallBlock(size); }
    static void operator delete(void* block, std::size_t size) noexcept { GiveBackSmallBlock(block, size); }

    // A node seen through a read-only tree hands out only read-only nodes and items.
    const CItem* Item() const { return item.get(); }
    CItem* Item() { return item.get(); }
    // A label equal to the item's name is not stored twice: it shows the item's name until SetLabel gives it
    // another text (or ReplaceItem brings an item of another name).
    const std::string& Label() const;
    int Image() const { return image; }
    bool Expanded() const { return expanded; }

    // The invisible root's children are the top-level items; their Parent() is the root.
    const COobNode* Parent() const;
    COobNode* Parent() { return Mutable(std::as_const(*this).Parent()); }
    bool IsRoot() const { return isRoot; }
    // Neither in a tree nor the root: the top of a subtree taken out by COobTree::Detach.
    bool IsDetached() const { return !chunk && !isRoot; }
    int ChildCount() const;
    const COobNode* ChildAt(int row) const;
    COobNode* ChildAt(int row) { return Mutable(std::as_const(*this).ChildAt(row)); }
    const COobNode* FirstChild() const;
    COobNode* FirstChild() { return Mutable(std::as_const(*this).FirstChild()); }
    const COobNode* LastChild() const;
    COobNode* LastChild() { return Mutable(std::as_const(*this).LastChild()); }
    const COobNode* NextSibling() const;
    COobNode* NextSibling() { return Mutable(std::as_const(*this).NextSibling()); }
    const COobNode* PrevSibling() const;
    COobNode* PrevSibling() { return Mutable(std::as_const(*this).PrevSibling()); }
    // Position among its siblings, found without walking them.
    int Row() const;
    // Depth below the invisible root: 1 for a top-level item.
    int Depth() const;

private:
    friend class COobTree;
    COobNode() = default;
    // Every node is reached from a node or tree; one reached from a writable one may be written.
    static COobNode* Mutable(const COobNode* node) { return const_cast<COobNode*>(node); }

    void SetLabel(std::string text);
    // Frees the subtrees, emptying the list.
    static void FreeSubtrees(std::vector<std::unique_ptr<COobNode>>& tops);

    // Kept small: a large order of battle has a node per item.
    std::unique_ptr<CItem> item;
    // Children are kept in chunks of bounded size that know their first row and their owner, so wide formations
    // insert, remove and find rows without walking their siblings. Created with the first child, or with a label
    // of the node's own, which it also holds: both are rare in the leaves that most nodes are.
    struct Chunk;
    struct Children;
    std::unique_ptr<Children> children;
    Chunk* chunk = nullptr; // the chunk of the parent's children that holds this node; none for the root
    std::int32_t image = 0;
    std::uint32_t slot : 30 = 0; // position inside that chunk
    std::uint32_t expanded : 1 = 0;
    std::uint32_t isRoot : 1 = 0;
};

class COobTree
{
public:
    COobTree();
    ~COobTree();
    COobTree(const COobTree&) = delete;
    COobTree& operator=(const COobTree&) = delete;

    // A read-only tree hands out only read-only nodes.
    const COobNode* Root() const { return root.get(); }
    COobNode* Root() { return root.get(); }
    const COobNode* FirstRoot() const; // the first top-level item, or none
    COobNode* FirstRoot() { return root->FirstChild(); }
    bool Empty() const { return FirstRoot() == nullptr; }

    // parent none means the invisible root.
    COobNode* InsertFirst(COobNode* parent, std::unique_ptr<CItem> item, std::string label, int image);
    COobNode* InsertLast(COobNode* parent, std::unique_ptr<CItem> item, std::string label, int image);
    // after none inserts last.
    COobNode* InsertAfter(COobNode* parent, COobNode* after, std::unique_ptr<CItem> item, std::string label,
                          int image);
    // The same, labelled with the item's name.
    COobNode* InsertFirst(COobNode* parent, std::unique_ptr<CItem> item, int image);
    COobNode* InsertLast(COobNode* parent, std::unique_ptr<CItem> item, int image);
    COobNode* InsertAfter(COobNode* parent, COobNode* after, std::unique_ptr<CItem> item, int image);
    // Deletes the node with its subtree and their items.
    void Delete(COobNode* node);
    // Takes the node with its subtree and their items out of the tree and hands them over whole, so they can be
    // attached again later; none for the root or none. The selection moves as for Delete.
    std::unique_ptr<COobNode> Detach(COobNode* node);
    // Puts a detached subtree back under parent (none: the root) at row (clamped to the children there).
    COobNode* Attach(COobNode* parent, int row, std::unique_ptr<COobNode> subtree);
    void DeleteChildren(COobNode* node);
    // Gives back the room the node's child list grew beyond its children (none: nothing). For a loader, where a
    // formation's last child has been read.
    void FitChildren(COobNode* node);
    void Clear();
    // Takes every node of other (read there while this tree still held its content) and its selection, in one
    // bulk change; this tree's own nodes go, other is left empty. The listeners stay where they were.
    void TakeContent(COobTree& other);

    void SetLabel(COobNode* node, std::string label);
    void SetImage(COobNode* node, int image);
    void SetExpanded(COobNode* node, bool expanded);
    // Replaces the node's item (an editor taking over its working copy); returns the old one.
    std::unique_ptr<CItem> ReplaceItem(COobNode* node, std::unique_ptr<CItem> item);

    const COobNode* Selected() const { return selected; }
    COobNode* Selected() { return selected; }
    // A node of this tree held through a read-only handle, for the holder of the writable tree.
    COobNode* Writable(const COobNode* node) { return const_cast<COobNode*>(node); }
    void Select(COobNode* node);
    // Selects node, the one the user looked for, and tells the views so (NodeSought).
    void SelectSought(COobNode* node);

    // Counted again after a subtree was taken out or put in, so moving a large subtree does not walk it.
    std::size_t NodeCount() const;

    void AddListener(COobTreeListener* listener);
    void RemoveListener(COobTreeListener* listener);
    // Bulk changes nest; listeners hear one reset when the outermost ends.
    void BeginBulkChange();
    void EndBulkChange();
    // Around changes of many nodes' labels, pictures or items (nesting): listeners hear one NodesChanged when the
    // outermost ends instead of a NodeChanged per node, which a view with many rows pays for row by row. Nodes
    // opened or closed, added or removed meanwhile are told as usual.
    void BeginManyChanges() { ++manyDepth; }
    void EndManyChanges();
    // Past this many changes of nodes one NodesChanged is cheaper for a view than a NodeChanged for each.
    static constexpr std::size_t ManyChanges = 64;

private:
    // label none: the item's name.
    COobNode* Insert(COobNode* parent, int row, std::unique_ptr<CItem> item, std::string* label, int image);
    int RowAfter(COobNode* parent, COobNode* after) const;
    void NotifyChanged(COobNode* node);
    // A change of label, picture or item: held back while many changes are under way.
    void NotifyContentChanged(COobNode* node);
    template <class F>
    void Notify(F&& f);

    // Frees what Clear took out of a large tree, so that re-opening does not wait for the old tree to go.
    void FreeNodes(std::vector<std::unique_ptr<COobNode>>& tops, std::size_t count);

    std::unique_ptr<COobNode> root;
    std::thread freeing; // the last background free; joined before the next and by the destructor
    COobNode* selected = nullptr;
    mutable std::size_t nodeCount = 0;
    mutable bool nodeCountKnown = true;
    std::vector<COobTreeListener*> listeners;
    int bulkDepth = 0;
    bool selectionChangedInBulk = false;
    int manyDepth = 0;
    bool changesHeld = false;
};

// A bulk change for the life of a scope, so listeners hear their one reset also when an error cuts it short.
class CBulkChange
{
public:
    explicit CBulkChange(COobTree& t) : tree(t) { tree.BeginBulkChange(); }
    ~CBulkChange() { tree.EndBulkChange(); }
    CBulkChange(const CBulkChange&) = delete;
    CBulkChange& operator=(const CBulkChange&) = delete;

private:
    COobTree& tree;
};

// Many changes (see COobTree::BeginManyChanges) for the life of a scope, of a tree or of what changes one; with
// `many` false, changes are told one by one as usual.
template <class Changed>
class CManyChanges
{
public:
    explicit CManyChanges(Changed& c, bool many = true) : changed(many ? &c : nullptr)
    {
        if (changed)
            changed->BeginManyChanges();
    }
    ~CManyChanges()
    {
        if (changed)
            changed->EndManyChanges();
    }
    CManyChanges(const CManyChanges&) = delete;
    CManyChanges& operator=(const CManyChanges&) = delete;

private:
    Changed* changed;
};

// Moves node to the next node of top's subtree in depth-first order (a node, then its children in order), keeping
// depth in step; none after the last. From the root, the subtree is the whole tree.
template <class Node>
void AdvanceInSubtree(Node*& node, int& depth, const COobNode* top)
{
    if (Node* child = node->FirstChild()) {
        node = child;
        ++depth;
        return;
    }
    for (;;) {
        if (node == top) {
            node = nullptr;
            return;
        }
        if (Node* next = node->NextSibling()) {
            node = next;
            return;
        }
        node = node->Parent();
        --depth;
        if (node == top && top->IsRoot()) {
            node = nullptr;
            return;
        }
    }
}

// Visits start and every node below it in depth-first order (a node, then its children in order) as
// visit(node, depth), start at depth 1, each node as writable as start; from the root, every node of the tree with
// the top-level ones at depth 1. Nothing is visited for none.
template <class Node, class Visit>
void WalkSubtree(Node* start, Visit&& visit)
{
    if (!start)
        return;
    Node* node = start->IsRoot() ? start->FirstChild() : start;
    int depth = 1;
    while (node) {
        visit(node, depth);
        AdvanceInSubtree(node, depth, start);
    }
}

// Whether node lies in top's subtree (top itself included).
bool IsInSubtree(const COobNode* node, const COobNode* top);
// Nodes in the subtree of node, node included; 0 for none.
std::size_t SubtreeSize(const COobNode* node);
// Whether nothing follows node's subtree in depth-first order.
bool EndsTree(const COobNode* node);

// What WalkNext and WalkSkip return when there is no next node.
constexpr int WalkEnd = 2;
// Moves node to the next node in depth-first order and returns the change of depth: +1 to the first child,
// 0 to the next sibling, -k after climbing k levels to an ancestor's next sibling, WalkEnd when there is no next
// node (node is then left on the top-level item reached while climbing).
int WalkNext(const COobTree& tree, const COobNode*& node);
// The same without descending into node's children (0, -k or WalkEnd).
int WalkSkip(const COobTree& tree, const COobNode*& node);
// The same for a writable tree, whose nodes may be written.
inline int WalkNext(COobTree& tree, COobNode*& node)
{
    const COobNode* n = node;
    const int change = WalkNext(std::as_const(tree), n);
    node = const_cast<COobNode*>(n);
    return change;
}
inline int WalkSkip(COobTree& tree, COobNode*& node)
{
    const COobNode* n = node;
    const int change = WalkSkip(std::as_const(tree), n);
    node = const_cast<COobNode*>(n);
    return change;
}

#include "model/OobTree.h"

#include "model/Item.h"

#include <algorithm>
#include <system_error>
#include <utility>

// A run of consecutive children. `start` is the row of its first node; `index` its place in the chunk list.
struct COobNode::Chunk
{
    static void* operator new(std::size_t size) { return TakeSmallBlock(size); }
    static void operator delete(void* block, std::size_t size) noexcept { GiveBackSmallBlock(block, size); }

    std::vector<std::unique_ptr<COobNode>, CSmallBlockAllocator<std::unique_ptr<COobNode>>> nodes;
    COobNode* owner = nullptr;
    int start = 0;
    int index = 0;
};

// The children of one node: chunks in order, each holding at most MaxChunk nodes. The first chunk is held here,
// so a formation of ordinary size costs this one block and its node list; only wide ones add chunks. Every chunk
// but the first holds at least one node; the first is empty only when there are no children.
struct COobNode::Children
{
    // Large enough that appending stays a push_back, small enough that a middle insert moves little.
    static constexpr std::size_t MaxChunk = 256;
    // Room for the first children at once: formations mostly have several, and it saves the first regrowths.
    // Five, not four: measured, a large tree then took 5 bytes an item less at its peak while loading.
    static constexpr std::size_t FirstRoom = 5;

    static void* operator new(std::size_t size) { return TakeSmallBlock(size); }
    static void operator delete(void* block, std::size_t size) noexcept { GiveBackSmallBlock(block, size); }

    explicit Children(COobNode* owner) { head.owner = owner; }

    // One per formation: the chunks after the first, which only wide formations have, and the count of the
    // children (the last chunk's start and size tell it) cost nothing here.
    Chunk head;
    std::unique_ptr<std::vector<std::unique_ptr<Chunk>>> more; // the chunks after the first, in order
    std::unique_ptr<std::string> label; // none while the label is the item's name

    std::size_t ChunkCount() const { return 1 + (more ? more->size() : 0); }
    Chunk& ChunkAt(std::size_t i) { return i == 0 ? head : *(*more)[i - 1]; }
    const Chunk& ChunkAt(std::size_t i) const { return i == 0 ? head : *(*more)[i - 1]; }
    Chunk& LastChunk() { return ChunkAt(ChunkCount() - 1); }
    const Chunk& LastChunk() const { return ChunkAt(ChunkCount() - 1); }
    int Count() const
    {
        const Chunk& last = LastChunk();
        return last.start + static_cast<int>(last.nodes.size());
    }
    std::vector<std::unique_ptr<Chunk>>& Rest()
    {
        if (!more)
            more = std::make_unique<std::vector<std::unique_ptr<Chunk>>>();
        return *more;
    }

    // Rows of the chunks from `from` on, after one of them changed size.
    void Renumber(std::size_t from)
    {
        int start = from == 0 ? 0 : ChunkAt(from - 1).start + static_cast<int>(ChunkAt(from - 1).nodes.size());
        for (std::size_t i = from; i < ChunkCount(); ++i) {
            Chunk& c = ChunkAt(i);
            c.start = start;
            c.index = static_cast<int>(i);
            start += static_cast<int>(c.nodes.size());
        }
    }

    static void Reslot(Chunk* c, std::size_t from)
    {
        for (std::size_t i = from; i < c->nodes.size(); ++i) {
            c->nodes[i]->chunk = c;
            c->nodes[i]->slot = static_cast<std::uint32_t>(i);
        }
    }

    // The chunk holding `row`, or the last one when row == count: the last chunk starting at or before it.
    std::size_t ChunkFor(int row) const
    {
        std::size_t low = 1;
        std::size_t high = ChunkCount();
        while (low < high) {
            std::size_t middle = low + (high - low) / 2;
            if (ChunkAt(middle).start <= row)
                low = middle + 1;
            else
                high = middle;
        }
        return low - 1;
    }

    COobNode* At(int row) const
    {
        if (row < 0 || row >= Count())
            return nullptr;
        const Chunk& c = ChunkAt(ChunkFor(row));
        return c.nodes[static_cast<std::size_t>(row - c.start)].get();
    }

    void Insert(int row, std::unique_ptr<COobNode> node)
    {
        COobNode* n = node.get();
        const int count = Count();
        if (row == count && LastChunk().nodes.size() < MaxChunk) {
            // Appending, the load case: nothing after it to renumber.
            Chunk& last = LastChunk();
            if (last.nodes.empty())
                last.nodes.reserve(FirstRoom);
            n->chunk = &last;
            n->slot = static_cast<std::uint32_t>(last.nodes.size());
            last.nodes.push_back(std::move(node));
            return;
        }
        if (row == count) {
            // Appending to a full last chunk opens a new one: loading never splits.
            auto c = std::make_unique<Chunk>();
            c->owner = head.owner;
            c->start = count;
            c->index = static_cast<int>(ChunkCount());
            n->chunk = c.get();
            n->slot = 0;
            c->nodes.reserve(FirstRoom);
            c->nodes.push_back(std::move(node));
            Rest().push_back(std::move(c));
            return;
        }
        std::size_t ci = ChunkFor(row);
        Chunk* c = &ChunkAt(ci);
        std::size_t at = static_cast<std::size_t>(row - c->start);
        c->nodes.insert(c->nodes.begin() + static_cast<std::ptrdiff_t>(at), std::move(node));
        if (c->nodes.size() > MaxChunk) {
            auto half = std::make_unique<Chunk>();
            half->owner = head.owner;
            std::size_t keep = c->nodes.size() / 2;
            std::move(c->nodes.begin() + static_cast<std::ptrdiff_t>(keep), c->nodes.end(),
                      std::back_inserter(half->nodes));
            c->nodes.resize(keep);
            Chunk* h = half.get();
            Rest().insert(Rest().begin() + static_cast<std::ptrdiff_t>(ci), std::move(half)); // chunk ci + 1
            Reslot(c, at < keep ? at : keep);
            Reslot(h, 0);
        } else {
            Reslot(c, at);
        }
        Renumber(ci);
    }

    std::unique_ptr<COobNode> Remove(COobNode* n)
    {
        Chunk* c = n->chunk;
        std::size_t ci = static_cast<std::size_t>(c->index);
        std::size_t at = n->slot;
        std::unique_ptr<COobNode> node = std::move(c->nodes[at]);
        c->nodes.erase(c->nodes.begin() + static_cast<std::ptrdiff_t>(at));
        n->chunk = nullptr;
        n->slot = 0;
        if (c->nodes.empty()) {
            if (ci == 0) {
                // The first chunk stays; it takes over the nodes of the next one, if any.
                if (ChunkCount() > 1) {
                    head.nodes = std::move(more->front()->nodes);
                    more->erase(more->begin());
                    Reslot(&head, 0);
                }
            } else {
                more->erase(more->begin() + static_cast<std::ptrdiff_t>(ci) - 1);
                --ci;
            }
        } else {
            Reslot(c, at);
            // Merging small neighbours keeps the chunk count in proportion to the children left.
            if (ci + 1 < ChunkCount() && c->nodes.size() + ChunkAt(ci + 1).nodes.size() <= MaxChunk / 2)
                MergeNext(ci);
            else if (ci > 0 && c->nodes.size() + ChunkAt(ci - 1).nodes.size() <= MaxChunk / 2)
                MergeNext(--ci);
        }
        Renumber(ci);
        return node;
    }

    void MergeNext(std::size_t ci)
    {
        Chunk& c = ChunkAt(ci);
        Chunk& next = ChunkAt(ci + 1);
        std::size_t from = c.nodes.size();
        std::move(next.nodes.begin(), next.nodes.end(), std::back_inserter(c.nodes));
        more->erase(more->begin() + static_cast<std::ptrdiff_t>(ci)); // chunk ci + 1
        Reslot(&c, from);
    }

    // Hands every child over, emptying the list.
    void TakeAll(std::vector<std::unique_ptr<COobNode>>& out)
    {
        for (std::size_t i = 0; i < ChunkCount(); ++i)
            for (auto& n : ChunkAt(i).nodes)
                out.push_back(std::move(n));
        head.nodes.clear();
        more.reset();
    }
};

COobNode::~COobNode()
{
    if (!children)
        return;
    std::vector<std::unique_ptr<COobNode>> tops;
    children->TakeAll(tops);
    FreeSubtrees(tops);
}

void COobNode::FreeSubtrees(std::vector<std::unique_ptr<COobNode>>& tops)
{
    // Iterative, so a very deep subtree cannot exhaust the stack. The nodes go in the reverse of their depth-first
    // order: freed blocks are reused last freed first, so the next tree read is laid out in its own order again
    // and walking it reads memory forward, however many trees were read and freed before it.
    std::vector<std::unique_ptr<COobNode>> order;
    std::vector<std::unique_ptr<COobNode>> pending;
    pending.reserve(tops.size());
    std::move(tops.rbegin(), tops.rend(), std::back_inserter(pending));
    tops.clear();
    while (!pending.empty()) {
        std::unique_ptr<COobNode> n = std::move(pending.back());
        pending.pop_back();
        if (n->children) {
            const std::size_t from = pending.size();
            n->children->TakeAll(pending);
            std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(from), pending.end());
        }
        order.push_back(std::move(n));
    }
    while (!order.empty())
        order.pop_back();
}

namespace {

const std::string noLabel;

} // namespace

const std::string& COobNode::Label() const
{
    if (children && children->label)
        return *children->label;
    return item ? item->name : noLabel;
}

void COobNode::SetLabel(std::string text)
{
    if (item && text == item->name) {
        if (children)
            children->label.reset();
        return;
    }
    if (!children)
        children = std::make_unique<Children>(this);
    if (children->label)
        *children->label = std::move(text);
    else
        children->label = std::make_unique<std::string>(std::move(text));
}

const COobNode* COobNode::Parent() const
{
    return chunk ? chunk->owner : nullptr;
}

int COobNode::ChildCount() const
{
    return children ? children->Count() : 0;
}

const COobNode* COobNode::ChildAt(int row) const
{
    return children ? children->At(row) : nullptr;
}

const COobNode* COobNode::FirstChild() const
{
    if (!children || children->head.nodes.empty())
        return nullptr;
    return children->head.nodes.front().get();
}

const COobNode* COobNode::LastChild() const
{
    if (!children || children->head.nodes.empty())
        return nullptr;
    return children->LastChunk().nodes.back().get();
}

const COobNode* COobNode::NextSibling() const
{
    if (!chunk)
        return nullptr;
    if (slot + 1u < chunk->nodes.size())
        return chunk->nodes[slot + 1u].get();
    const Children& siblings = *chunk->owner->children;
    std::size_t next = static_cast<std::size_t>(chunk->index) + 1;
    return next < siblings.ChunkCount() ? siblings.ChunkAt(next).nodes.front().get() : nullptr;
}

const COobNode* COobNode::PrevSibling() const
{
    if (!chunk)
        return nullptr;
    if (slot > 0)
        return chunk->nodes[slot - 1u].get();
    if (chunk->index == 0)
        return nullptr;
    return chunk->owner->children->ChunkAt(static_cast<std::size_t>(chunk->index) - 1).nodes.back().get();
}

int COobNode::Row() const
{
    return chunk ? chunk->start + static_cast<int>(slot) : 0;
}

int COobNode::Depth() const
{
    int depth = 0;
    for (const COobNode* n = this; n->chunk; n = n->chunk->owner)
        ++depth;
    return depth;
}

COobTree::COobTree() : root(new COobNode)
{
    root->isRoot = 1;
}

COobTree::~COobTree()
{
    if (freeing.joinable())
        freeing.join();
}

void COobTree::FreeNodes(std::vector<std::unique_ptr<COobNode>>& tops, std::size_t count)
{
    // Nothing in a node or an item looks at anything else when it goes, so another thread may free them; small
    // trees go at once, where a thread would cost more than it saves.
    constexpr std::size_t BackgroundFreeNodes = 20000;
    if (freeing.joinable())
        freeing.join();
    if (count >= BackgroundFreeNodes) {
        try {
            freeing = std::thread([taken = std::move(tops)]() mutable {
                COobNode::FreeSubtrees(taken);
                HandOverFreeBlocks();
            });
            return;
        } catch (const std::system_error&) {
            // No thread to be had: freed here. A failed start has left the list where it was.
        }
    }
    COobNode::FreeSubtrees(tops);
}

const COobNode* COobTree::FirstRoot() const
{
    return root->FirstChild();
}

template <class F>
void COobTree::Notify(F&& f)
{
    if (bulkDepth > 0)
        return;
    for (std::size_t i = 0; i < listeners.size(); ++i)
        f(*listeners[i]);
}

void COobTree::NotifyChanged(COobNode* node)
{
    Notify([node](COobTreeListener& l) { l.NodeChanged(node); });
}

void COobTree::NotifyContentChanged(COobNode* node)
{
    if (manyDepth > 0) {
        changesHeld = true;
        return;
    }
    NotifyChanged(node);
}

void COobTree::EndManyChanges()
{
    if (manyDepth == 0 || --manyDepth > 0 || !changesHeld)
        return;
    changesHeld = false;
    Notify([](COobTreeListener& l) { l.NodesChanged(); });
}

COobNode* COobTree::Insert(COobNode* parent, int row, std::unique_ptr<CItem> item, std::string* label, int image)
{
    std::unique_ptr<COobNode> node(new COobNode);
    node->item = std::move(item);
    if (label)
        node->SetLabel(std::move(*label));
    node->image = image;
    COobNode* n = node.get();
    Notify([parent, row](COobTreeListener& l) { l.NodeAboutToBeInserted(parent, row); });
    if (!parent->children)
        parent->children = std::make_unique<COobNode::Children>(parent);
    parent->children->Insert(row, std::move(node));
    ++nodeCount;
    Notify([n](COobTreeListener& l) { l.NodeInserted(n); });
    return n;
}

int COobTree::RowAfter(COobNode* parent, COobNode* after) const
{
    // An `after` that is not a child of `parent` is treated like none: the new node goes last.
    return after && after->Parent() == parent ? after->Row() + 1 : parent->ChildCount();
}

COobNode* COobTree::InsertFirst(COobNode* parent, std::unique_ptr<CItem> item, std::string label, int image)
{
    return Insert(parent ? parent : root.get(), 0, std::move(item), &label, image);
}

COobNode* COobTree::InsertLast(COobNode* parent, std::unique_ptr<CItem> item, std::string label, int image)
{
    if (!parent)
        parent = root.get();
    return Insert(parent, parent->ChildCount(), std::move(item), &label, image);
}

COobNode* COobTree::InsertAfter(COobNode* parent, COobNode* after, std::unique_ptr<CItem> item, std::string label,
                                int image)
{
    if (!parent)
        parent = root.get();
    return Insert(parent, RowAfter(parent, after), std::move(item), &label, image);
}

COobNode* COobTree::InsertFirst(COobNode* parent, std::unique_ptr<CItem> item, int image)
{
    return Insert(parent ? parent : root.get(), 0, std::move(item), nullptr, image);
}

COobNode* COobTree::InsertLast(COobNode* parent, std::unique_ptr<CItem> item, int image)
{
    if (!parent)
        parent = root.get();
    return Insert(parent, parent->ChildCount(), std::move(item), nullptr, image);
}

COobNode* COobTree::InsertAfter(COobNode* parent, COobNode* after, std::unique_ptr<CItem> item, int image)
{
    if (!parent)
        parent = root.get();
    return Insert(parent, RowAfter(parent, after), std::move(item), nullptr, image);
}

void COobTree::Delete(COobNode* node)
{
    Detach(node);
}

std::unique_ptr<COobNode> COobTree::Detach(COobNode* node)
{
    if (!node || node->IsRoot())
        return nullptr;
    if (selected && IsInSubtree(selected, node)) {
        // The next sibling, else the previous one, else the parent takes the selection.
        COobNode* next = node->NextSibling();
        if (!next)
            next = node->PrevSibling();
        if (!next && !node->Parent()->IsRoot())
            next = node->Parent();
        Select(next);
    }
    COobNode* parent = node->Parent();
    int row = node->Row();
    Notify([node](COobTreeListener& l) { l.NodeAboutToBeRemoved(node); });
    std::unique_ptr<COobNode> owned = parent->children->Remove(node);
    nodeCountKnown = false;
    Notify([parent, row](COobTreeListener& l) { l.NodeRemoved(parent, row); });
    return owned;
}

COobNode* COobTree::Attach(COobNode* parent, int row, std::unique_ptr<COobNode> subtree)
{
    if (!subtree || !subtree->IsDetached())
        return nullptr;
    if (!parent)
        parent = root.get();
    row = std::clamp(row, 0, parent->ChildCount());
    COobNode* n = subtree.get();
    Notify([parent, row](COobTreeListener& l) { l.NodeAboutToBeInserted(parent, row); });
    if (!parent->children)
        parent->children = std::make_unique<COobNode::Children>(parent);
    parent->children->Insert(row, std::move(subtree));
    nodeCountKnown = false;
    Notify([n](COobTreeListener& l) { l.NodeInserted(n); });
    return n;
}

bool IsInSubtree(const COobNode* node, const COobNode* top)
{
    for (; node; node = node->Parent())
        if (node == top)
            return true;
    return false;
}

std::size_t SubtreeSize(const COobNode* node)
{
    std::size_t size = 0;
    WalkSubtree(node, [&size](const COobNode*, int) { ++size; });
    return size;
}

bool EndsTree(const COobNode* node)
{
    for (; node && !node->IsRoot(); node = node->Parent())
        if (node->NextSibling())
            return false;
    return true;
}

void COobTree::DeleteChildren(COobNode* node)
{
    if (!node)
        node = root.get();
    while (COobNode* last = node->LastChild())
        Delete(last);
}

void COobTree::FitChildren(COobNode* node)
{
    if (node && node->children)
        node->children->LastChunk().nodes.shrink_to_fit();
}

std::size_t COobTree::NodeCount() const
{
    if (!nodeCountKnown) {
        // From the root the walk visits every node but the root itself.
        nodeCount = SubtreeSize(root.get());
        nodeCountKnown = true;
    }
    return nodeCount;
}

void COobTree::Clear()
{
    BeginBulkChange();
    if (selected) {
        selected = nullptr;
        selectionChangedInBulk = true;
    }
    if (root->children) {
        const std::size_t count = NodeCount();
        std::vector<std::unique_ptr<COobNode>> tops;
        root->children->TakeAll(tops);
        FreeNodes(tops, count);
    }
    root->children.reset();
    nodeCount = 0;
    nodeCountKnown = true;
    EndBulkChange();
}

void COobTree::TakeContent(COobTree& other)
{
    if (&other == this)
        return;
    BeginBulkChange();
    Clear();
    std::swap(root, other.root);
    selected = other.selected;
    if (selected)
        selectionChangedInBulk = true;
    nodeCount = other.nodeCount;
    nodeCountKnown = other.nodeCountKnown;
    other.selected = nullptr;
    other.Clear();
    EndBulkChange();
}

void COobTree::SetLabel(COobNode* node, std::string label)
{
    if (!node || node->IsRoot())
        return;
    node->SetLabel(std::move(label));
    NotifyContentChanged(node);
}

void COobTree::SetImage(COobNode* node, int image)
{
    if (!node || node->IsRoot())
        return;
    node->image = image;
    NotifyContentChanged(node);
}

void COobTree::SetExpanded(COobNode* node, bool expanded)
{
    if (!node || node->IsRoot() || static_cast<bool>(node->expanded) == expanded)
        return;
    node->expanded = expanded;
    NotifyChanged(node);
}

std::unique_ptr<CItem> COobTree::ReplaceItem(COobNode* node, std::unique_ptr<CItem> item)
{
    if (!node || node->IsRoot())
        return item;
    // The label stays what it was, whatever the new item is called.
    std::string label = node->Label();
    std::swap(node->item, item);
    node->SetLabel(std::move(label));
    NotifyContentChanged(node);
    return item;
}

void COobTree::Select(COobNode* node)
{
    if (node && node->IsRoot())
        node = nullptr;
    if (node == selected)
        return;
    selected = node;
    if (bulkDepth > 0)
        selectionChangedInBulk = true;
    Notify([node](COobTreeListener& l) { l.SelectionChanged(node); });
}

void COobTree::SelectSought(COobNode* node)
{
    Select(node);
    if (selected)
        Notify([node](COobTreeListener& l) { l.NodeSought(node); });
}

void COobTree::AddListener(COobTreeListener* listener)
{
    if (listener && std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
        listeners.push_back(listener);
}

void COobTree::RemoveListener(COobTreeListener* listener)
{
    listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
}

void COobTree::BeginBulkChange()
{
    if (bulkDepth++ == 0) {
        selectionChangedInBulk = false;
        for (std::size_t i = 0; i < listeners.size(); ++i)
            listeners[i]->TreeAboutToBeReset();
    }
}

void COobTree::EndBulkChange()
{
    if (bulkDepth == 0 || --bulkDepth > 0)
        return;
    Notify([](COobTreeListener& l) { l.TreeReset(); });
    if (selectionChangedInBulk) {
        selectionChangedInBulk = false;
        COobNode* node = selected;
        Notify([node](COobTreeListener& l) { l.SelectionChanged(node); });
    }
}

namespace {

// Climbs from node to the first ancestor-or-self that has a next sibling; the shared tail of both walks.
int Climb(const COobNode*& node)
{
    int climbed = 0;
    const COobNode* n = node;
    for (;;) {
        if (const COobNode* next = n->NextSibling()) {
            node = next;
            return -climbed;
        }
        if (!n->Parent() || n->Parent()->IsRoot()) {
            node = n;
            return WalkEnd;
        }
        n = n->Parent();
        ++climbed;
    }
}

} // namespace

int WalkNext(const COobTree&, const COobNode*& node)
{
    if (!node)
        return WalkEnd;
    if (const COobNode* child = node->FirstChild()) {
        node = child;
        return 1;
    }
    if (node->IsRoot())
        return WalkEnd;
    return Climb(node);
}

int WalkSkip(const COobTree&, const COobNode*& node)
{
    if (!node || node->IsRoot())
        return WalkEnd;
    return Climb(node);
}

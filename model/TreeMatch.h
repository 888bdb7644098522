#pragma once
// Which items of two orders of battle are the same item. Items are paired by their place (the formations above
// them, themselves paired) and their kind, among siblings by key and name; an item that left its place is looked
// for elsewhere by kind, key and name, so a moved or reordered item stays one item; what is left among paired
// siblings pairs as renamed. The changes between the trees follow from the pairs.
#include <string>
#include <vector>

class COobNode;
class COobTree;

struct CTreeChange
{
    enum class What
    {
        Added,
        Removed,
        Moved,     // to another formation
        Reordered, // among the same siblings: values are the positions, from 1
        Renamed,   // values are the names
        Changed,   // a field: values are its texts
    };
    What what;
    const COobNode* before = nullptr; // none for Added
    const COobNode* after = nullptr;  // none for Removed
    const char* field = "";           // Changed: its name
    std::string oldValue;
    std::string newValue;
};

class CTreeMatch
{
public:
    // A tree's nodes in depth-first order; entry 0 is the invisible root. Indices, not pointers, link them.
    struct CEntry
    {
        const COobNode* node;
        int parent = -1;
        int firstChild = -1;
        int nextSibling = -1;
        int row = 0; // among its siblings
    };

    CTreeMatch(const COobTree& before, const COobTree& after);

    const std::vector<CEntry>& Before() const { return before; }
    const std::vector<CEntry>& After() const { return after; }
    // The paired entry on the other side, -1 for none (added or removed). The roots pair.
    int AfterOf(int b) const { return toAfter[b]; }
    int BeforeOf(int a) const { return toBefore[a]; }

    // Every change, in the order of the after tree; a removed item comes right after the changes of the formation
    // that held it (or first, at the top level).
    std::vector<CTreeChange> Changes() const;
    // Whether the paired items have the same name and field values.
    bool SameValues(int b, int a) const;
    // Whether the two items have the same kind, name and field values (a quick SameValues).
    bool SameLine(int b, int a) const;

private:
    void Pair(int b, int a);
    void PairChildren(int b, int a);
    struct CCandidates
    {
        std::vector<int> list; // before indices in tree order
        std::size_t head = 0;  // the ones before it are paired
    };
    void PairFrom(CCandidates& candidates, int a);
    void PairMoved();
    bool PairRenamed();
    // Whether a child of the one has the kind, key and name of a child of the other (or neither has children).
    bool SharesAChild(int b, int a) const;
    void AddValueChanges(int b, int a, std::vector<CTreeChange>& out) const;
    void AddRemoved(int b, std::vector<CTreeChange>& out) const;

    std::vector<CEntry> before, after;
    std::vector<int> toAfter, toBefore;
    bool renamedFormationsOnly = false;
    std::vector<int> pending; // pairs of formations whose children are still to be paired: before indices
};

// The item's place: the names from the top level down to its own, joined by " > " (each through shown, when
// given).
std::string ItemPath(const COobNode* node, std::string (*shown)(const std::string&) = nullptr);

// "added", "removed", "moved" (also for Reordered), "renamed" or "changed".
const char* ChangeWord(CTreeChange::What what);
// The change on one line, names as bytes: "added P", "removed P", "moved P to Q", "moved P from position 3 to 1",
// "renamed P to N", "changed P: strength 10 -> 8"; P is the item's place before the change when it went, moved
// or was renamed, else after it. shown, when given, turns each name and value into the text to show.
std::string ChangeText(const CTreeChange& change, std::string (*shown)(const std::string&) = nullptr);

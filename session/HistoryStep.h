#pragma once
// One undoable change of the tree: the small changes it was made of, each able to go back and forth, and the
// selection and file revision on either side. What it keeps is what the change took out or replaced (a detached
// subtree, an item's previous copy, a label), never a copy of the whole tree.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CItem;
class COobNode;
class COobTree;

// One reversible change; Toggle moves it from done to undone and back.
class CTreeChange
{
public:
    virtual ~CTreeChange() = default;
    virtual void Toggle(COobTree& tree) = 0;
};

// A node with its subtree in the tree, or taken out and held here: toggling takes it out or puts it back at the
// same place.
class CPlaceChange : public CTreeChange
{
public:
    // node is in the tree now.
    explicit CPlaceChange(COobNode* inTree);
    // node is out of the tree now; held owns it, and it goes back under parent at row.
    CPlaceChange(COobNode* parent, int row, std::unique_ptr<COobNode> held);
    ~CPlaceChange() override;
    void Toggle(COobTree& tree) override;
    // The node taken out when toggled, for the owner to clear a marker inside it.
    COobNode* Node() const { return node; }
    bool InTree() const { return !held; }

private:
    COobNode* node;
    COobNode* parent = nullptr;
    int row = 0;
    std::unique_ptr<COobNode> held;
};

// A node moved from one place to another.
class CMoveChange : public CTreeChange
{
public:
    CMoveChange(COobNode* moved, COobNode* fromParent, int fromRow)
        : node(moved), otherParent(fromParent), otherRow(fromRow)
    {
    }
    void Toggle(COobTree& tree) override;

private:
    COobNode* node;
    COobNode* otherParent;
    int otherRow;
};

// A node's label and picture, and its item unless none is kept, swapped with the ones kept here.
class CItemChange : public CTreeChange
{
public:
    CItemChange(COobNode* node, std::unique_ptr<CItem> otherItem, std::string otherLabel, int otherImage);
    ~CItemChange() override;
    void Toggle(COobTree& tree) override;

private:
    COobNode* node;
    std::unique_ptr<CItem> item;
    std::string label;
    int image;
};

// A node's expanded state.
class CExpandChange : public CTreeChange
{
public:
    CExpandChange(COobNode* changed, bool other) : node(changed), otherExpanded(other) {}
    void Toggle(COobTree& tree) override;

private:
    COobNode* node;
    bool otherExpanded;
};

class CHistoryStep
{
public:
    explicit CHistoryStep(std::string stepName) : name(std::move(stepName)) {}
    CHistoryStep(const CHistoryStep&) = delete;
    CHistoryStep& operator=(const CHistoryStep&) = delete;

    // "Delete "2nd Foot"", "Paste": what Undo and Redo name.
    const std::string& Name() const { return name; }
    bool Empty() const { return changes.empty(); }
    void Add(std::unique_ptr<CTreeChange> change) { changes.push_back(std::move(change)); }
    // Last change first.
    void Undo(COobTree& tree);
    void Redo(COobTree& tree);
    const std::vector<std::unique_ptr<CTreeChange>>& Changes() const { return changes; }
    // later's changes done after this step's, as one step: it ends where later ends.
    void Join(CHistoryStep& later);

    // The node the step moved among its siblings, when that is all it did; none for any other step.
    COobNode* movedAlone = nullptr;
    COobNode* selectedBefore = nullptr;
    COobNode* selectedAfter = nullptr;
    std::uint64_t revisionBefore = 0;
    std::uint64_t revisionAfter = 0;

private:
    std::string name;
    std::vector<std::unique_ptr<CTreeChange>> changes;
};

#pragma once
// Get data: brings a game's state (a scenario, game or play-by-e-mail file of the game) back into the tree.
#include <string>
#include <string_view>

class COobNode;
class COobTree;

// How Get data changes the tree, so that its owner can keep what it takes back (an undo step): an item is changed
// in place only after BeforeChange(node), and a node goes with its subtree only through Remove(node).
class CTreeEdits
{
public:
    virtual ~CTreeEdits() = default;
    virtual void BeforeChange(COobNode* node) = 0;
    virtual void Remove(COobNode* node) = 0;
};

// Option bits of ApplyGameData.
enum GameDataOption : unsigned
{
    RemoveNotFound = 1, // units, supplies, ships and leaders the file does not name
    ZeroNotFound = 2, // units, supplies and ships the file does not name get value 0
    RemoveEmptyStructures = 4, // structures whose subtree holds no men
};

// The node an outline number names ("2.3." is the third child of the second top-level node; at most ten numbers
// are read); none when it names no node. A number of 0 or less moves nowhere and ends the descent.
const COobNode* FindByOutline(std::string_view outline, const COobTree& tree);

// Reads the data file and updates the tree: the value (strength or supply points) of every unit, supply and ship
// it names is set to the sum of its records, the leaders it names are marked, and the options decide what
// happens to what it does not name. False, with the tree unchanged, when the file cannot be read to its end.
// Without edits, nodes are deleted from the tree and items changed as they are. A file that GameDataRefusal
// refuses changes nothing.
bool ApplyGameData(const std::string& path, COobTree& tree, unsigned options, CTreeEdits* edits = nullptr);
// The same for the data file's whole text, read by a caller that must know it was read before it prepares the
// change. Returns GameDataRefusal's sentence, with nothing changed, or empty once the data is applied.
std::string ApplyGameDataText(std::string text, COobTree& tree, unsigned options, CTreeEdits* edits = nullptr);
// Empty when the data file's text may be applied to the tree; otherwise the sentence that refuses it (see
// ReadBackRefusal) for the first item whose new value would make its line read back under another key.
std::string GameDataRefusal(std::string_view text, const COobTree& tree, unsigned options);

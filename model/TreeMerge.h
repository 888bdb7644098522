#pragma once
// A three-way merge of orders of battle read against one catalogue: what THEIRS changed against BASE is brought
// into OURS, item by item and field by field. A field both sides changed to different values, an item one side
// removed that the other changed (itself or anything below it), an item both moved to different formations and
// an item both added differently are conflicts: OURS keeps its own, and each is listed.
#include <string>
#include <vector>

class COobTree;

struct CMergeConflict
{
    std::string path;   // the item's place in OURS (in BASE when OURS removed it), as ItemPath gives it
    std::string what;   // a field's name, "name", "place", "removed" or "added"
    std::string ours;   // OURS's value; for "removed", "removed" or "changed"
    std::string theirs; // THEIRS's value, likewise
};

struct CMergeResult
{
    bool oursChanged = false;   // OURS's tree differs from BASE's
    bool theirsChanged = false; // THEIRS's tree differs from BASE's
    std::vector<CMergeConflict> conflicts;
};

// Changes ours in place. Items THEIRS added are copies that keep their references into THEIRS's catalogue, which
// must therefore live as long as ours. Reorderings among the same siblings are OURS's alone.
CMergeResult MergeTrees(const COobTree& base, COobTree& ours, const COobTree& theirs);

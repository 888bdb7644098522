#include "model/GameData.h"

#include "foundation/FieldParser.h"
#include "foundation/LineReader.h"
#include "foundation/ReadableFile.h"
#include "model/Item.h"
#include "model/ItemKinds.h"
#include "model/LineReadBack.h"
#include "model/OobTree.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

// The first number of the item that Get data reads and writes; none for the kinds it does not change.
std::int16_t* ValueOf(CItem& item)
{
    const CItemKind* row = FindItemKind(item.Kind());
    return row && row->strength ? row->strength(item) : nullptr;
}

// The same, read only.
const std::int16_t* ValueOf(const CItem& item)
{
    return ValueOf(const_cast<CItem&>(item));
}

// Sums stay within the 16-bit field instead of wrapping round to a negative strength.
std::int16_t Saturated(long long value)
{
    return static_cast<std::int16_t>(std::clamp<long long>(value, std::numeric_limits<std::int16_t>::min(),
                                                           std::numeric_limits<std::int16_t>::max()));
}

// Whether the parser's line starts with a number ("12", "-3", ".5"); a record code must be one.
bool StartsWithNumber(std::string_view line)
{
    std::size_t i = 0;
    if (i < line.size() && line[i] == '-')
        ++i;
    if (i < line.size() && line[i] == '.')
        ++i;
    return i < line.size() && line[i] >= '0' && line[i] <= '9';
}

// The tree's own changes, for a caller that keeps nothing.
class CDirectEdits : public CTreeEdits
{
public:
    explicit CDirectEdits(COobTree& t) : tree(t) {}
    void BeforeChange(COobNode*) override {}
    void Remove(COobNode* node) override { tree.Delete(node); }

private:
    COobTree& tree;
};

// Walks the whole tree and removes every node (with its subtree) for which remove(node) is true. The step past a
// node is taken before it goes, and does not enter the subtree that goes with it.
template <class Remove>
void RemoveNodes(COobTree& tree, CTreeEdits& edits, Remove&& remove)
{
    for (COobNode* node = tree.FirstRoot(); node;) {
        COobNode* current = node;
        const bool goes = remove(current);
        const int change = goes ? WalkSkip(tree, node) : WalkNext(tree, node);
        if (goes)
            edits.Remove(current);
        if (change == WalkEnd)
            break;
    }
}

void MarkFound(COobNode* node)
{
    if (node && node->Item())
        node->Item()->foundByGetData = 1;
}

// The data file's records after its nine skipped lines: onValue(node, value) for each value record (node none when
// its outline names nothing), onList(node) for each line of a list record.
template <class OnValue, class OnList>
void ReadRecords(CLineReader& in, const COobTree& tree, OnValue&& onValue, OnList&& onList)
{
    std::string line;
    for (int skipped = 0; skipped < 9; ++skipped)
        if (!in.ReadLine(line))
            return;
    CFieldParser record(' ');
    while (in.ReadLine(line)) {
        record.SetLine(line);
        if (!StartsWithNumber(record.Line()))
            break;
        const int code = static_cast<int>(std::clamp(record.ReadNumber(), -1.0, 1e9));
        record.SetPosition(0);
        if (code == 1) {
            record.NextNumber(); // the code
            const COobNode* node = FindByOutline(record.NextFieldView(), tree);
            record.NextNumber();
            record.NextNumber();
            // Cut to a range any sum of 16-bit values fits in before it becomes an integer, however long the
            // number was.
            onValue(node, static_cast<long long>(std::clamp(record.NextNumber(), -1e12, 1e12)));
        } else if (code == 2) {
            record.SeekField(10);
            const double n = std::clamp(record.ReadNumber(), 0.0, 1e9);
            for (long k = 0; k < static_cast<long>(n) && in.ReadLine(line); ++k)
                onList(FindByOutline(line, tree));
        } else {
            break;
        }
    }
}

void ApplyValue(COobNode* node, long long value, CTreeEdits& edits)
{
    CItem* item = node ? node->Item() : nullptr;
    if (!item)
        return;
    if (std::int16_t* target = ValueOf(*item)) {
        edits.BeforeChange(node);
        item = node->Item();
        target = ValueOf(*item);
        if (item->foundByGetData == 0) {
            item->foundByGetData = 1;
            *target = 0;
        }
        *target = Saturated(*target + value);
    } else if (item->IsLeader()) {
        item->foundByGetData = 1;
    }
}

void RemoveNotNamed(COobTree& tree, unsigned options, CTreeEdits& edits)
{
    RemoveNodes(tree, edits, [&](COobNode* node) {
        CItem* item = node->Item();
        if (!item || item->foundByGetData != 0)
            return false;
        std::int16_t* value = ValueOf(*item);
        if (!value && !item->IsLeader())
            return false;
        if (options & RemoveNotFound)
            return true;
        if (value && (options & ZeroNotFound) && *value != 0) {
            edits.BeforeChange(node);
            *ValueOf(*node->Item()) = 0;
        }
        return false;
    });
}

void RemoveEmpty(COobTree& tree, CTreeEdits& edits)
{
    RemoveNodes(tree, edits, [&](const COobNode* node) {
        const CItem* item = node->Item();
        return item && item->Kind() == RecordKind::Structure && item->GetTotal(&tree, node, AllItems, Headcount) == 0;
    });
}

} // namespace

const COobNode* FindByOutline(std::string_view outline, const COobTree& tree)
{
    CFieldParser parser('.');
    parser.SetLine(outline);
    constexpr int MaxNumbers = 10;
    int numbers[MaxNumbers];
    int count = 0;
    while (count < MaxNumbers && parser.Position() < parser.Line().size())
        numbers[count++] = static_cast<int>(std::clamp(parser.NextNumber(), -1.0, 1e9));
    if (count == 0)
        return nullptr; // a text without a number names nothing
    const COobNode* node = tree.FirstRoot();
    for (int i = 0; i < count && node; ++i) {
        if (numbers[i] <= 0)
            break;
        for (int k = 1; k < numbers[i] && node; ++k)
            node = node->NextSibling();
        if (node && i + 1 < count && numbers[i + 1] > 0)
            node = node->FirstChild();
    }
    return node;
}

bool ApplyGameData(const std::string& path, COobTree& tree, unsigned options, CTreeEdits* edits)
{
    // Read whole before anything changes: records cut off by a read error would pass for the end of the file,
    // and every item after them would count as not found.
    std::string text;
    ReadFailure why;
    if (!ReadWholeFile(path, text, why))
        return false;
    ApplyGameDataText(std::move(text), tree, options, edits);
    return true;
}

std::string ApplyGameDataText(std::string text, COobTree& tree, unsigned options, CTreeEdits* edits)
{
    if (std::string refusal = GameDataRefusal(text, tree, options); !refusal.empty())
        return refusal;
    CLineReader in;
    in.SetText(std::move(text));
    CDirectEdits direct(tree);
    CTreeEdits& change = edits ? *edits : direct;
    CBulkChange bulk(tree);
    WalkSubtree(tree.Root(), [](COobNode* node, int) {
        if (CItem* item = node->Item())
            item->foundByGetData = 0;
    });
    ReadRecords(
        in, tree, [&](const COobNode* node, long long value) { ApplyValue(tree.Writable(node), value, change); },
        [&](const COobNode* node) { MarkFound(tree.Writable(node)); });
    if (options & (RemoveNotFound | ZeroNotFound))
        RemoveNotNamed(tree, options, change);
    if (options & RemoveEmptyStructures)
        RemoveEmpty(tree, change);
    return {};
}

std::string GameDataRefusal(std::string_view text, const COobTree& tree, unsigned options)
{
    // The values the items would end with, found the way ApplyGameDataText sets them, without changing any.
    std::unordered_map<const COobNode*, std::int16_t> values;
    std::vector<const COobNode*> order; // of the nodes first named, for the first refusal in file order
    std::unordered_set<const COobNode*> found;
    auto value = [&](const COobNode* node) -> std::int16_t& {
        auto [at, fresh] = values.try_emplace(node, 0);
        if (fresh) {
            order.push_back(node);
            // Marked found before (by a list record), the item adds to its value instead of starting at 0.
            if (found.count(node))
                at->second = *ValueOf(*node->Item());
        }
        return at->second;
    };
    CLineReader in;
    in.SetText(std::string(text));
    ReadRecords(
        in, tree,
        [&](const COobNode* node, long long add) {
            if (!node || !node->Item())
                return;
            if (ValueOf(*node->Item())) {
                std::int16_t& v = value(node);
                v = Saturated(v + add);
            }
            found.insert(node);
        },
        [&](const COobNode* node) {
            if (node && node->Item())
                found.insert(node);
        });
    auto refusal = [](const COobNode* node, std::int16_t v) {
        const CItem& item = *node->Item();
        if (*ValueOf(item) == v)
            return std::string();
        std::unique_ptr<CItem> changed = item.Clone();
        *ValueOf(*changed) = v;
        return ReadBackRefusal(*changed);
    };
    for (const COobNode* node : order)
        if (std::string why = refusal(node, values[node]); !why.empty())
            return why;
    // What is not named and stays gets 0.
    if ((options & ZeroNotFound) && !(options & RemoveNotFound)) {
        std::string why;
        WalkSubtree(tree.Root(), [&](const COobNode* node, int) {
            const CItem* item = node->Item();
            if (why.empty() && item && ValueOf(*item) && !found.count(node))
                why = refusal(node, 0);
        });
        return why;
    }
    return {};
}

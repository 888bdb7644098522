/*
 * Writes the tree as one JSON document, laying out the text by hand and using the library only for
 * single values. WriteJsonExport puts out the header fields, then feeds the rows in tree order to
 * CJsonWriter, which works out from the depths which lists to close. The text gathers in one
 * buffer that is handed to the sink whenever it has grown to a piece, and a failed write stops
 * further output. JsonExportText takes the same path into a string.
 */
#include "reports/JsonExport.h"

#include "catalogue/Catalogue.h"
#include "foundation/DisplayText.h"
#include "model/Item.h"
#include "model/OobTree.h"
#include "reports/ExchangeRow.h"
#include "session/Workspace.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <vector>

namespace {

using Json = nlohmann::json;

// The limit is tested between items, so a piece can be longer than this by the text of the last
// item.
constexpr std::size_t PieceSize = 1 << 20;

// Each value as the library writes it; the objects around them are laid out here as the library lays out a
// document indented by two blanks, without building a document of the whole tree.
std::string TextValue(std::string_view text)
{
    return Json(std::string(text)).dump();
}

// A whole number must use up the entire cell: "12" is written as 12, while "12.5" stops at the
// point and is read again as a double. A cell with no number at its start leaves value at 0 and
// comes out as 0.0.
std::string NumberValue(std::string_view text)
{
    long long whole = 0;
    const char* end = text.data() + text.size();
    if (auto r = std::from_chars(text.data(), end, whole); r.ec == std::errc() && r.ptr == end)
        return Json(whole).dump();
    double value = 0;
    std::from_chars(text.data(), end, value);
    return Json(value).dump();
}

class CJsonWriter
{
public:
    // The sink is held by reference and must outlive the writer. The extra room lets an item cross
    // the limit without the buffer growing, if its text is short enough.
    CJsonWriter(const CSavePieceSink& w) : write(w) { out.reserve(PieceSize + 4096); }

    void Line(std::size_t level)
    {
        out += '\n';
        out.append(2 * level, ' ');
    }
    void Field(std::size_t level, const char* name, const std::string& value, bool first)
    {
        if (!first)
            out += ',';
        Line(level);
        out += '"';
        out += name;
        out += "\": ";
        out += value;
    }
    // An item of the tree at that depth (1 for the top level); hasChildren opens its list of items.
    void Item(const CExchangeRow& row, std::size_t depth, bool formation, bool hasChildren)
    {
        // Open lists at this depth or deeper belong to items already finished. With depths 1 and 2
        // open, an item of depth 2 closes the second list and becomes the next child of the item
        // at depth 1.
        while (open.size() >= depth)
            CloseItem();
        if (!listEmpty)
            out += ',';
        listEmpty = true;
        // Each tree depth takes two indent levels, one for the list and one for the object: at
        // depth 1 the brace stands at level 2, four blanks in, and the fields at level 3.
        const std::size_t level = 2 * depth;
        Line(level);
        out += '{';
        bool first = true;
        for (std::size_t c = 0; c < ExchangeColumnCount; ++c) {
            const auto column = static_cast<ExchangeColumn>(c);
            // A column the row lacks is left out, not written as null; first therefore follows the
            // fields written, not the column number.
            if (!row.Has(column))
                continue;
            const std::string_view cell = row[column];
            Field(level + 1, ExchangeColumnName(column),
                  column == ExchangeColumn::Fanatic ? std::string(cell == "1" ? "true" : "false")
                  : IsTextColumn(column)            ? TextValue(cell)
                                                    : NumberValue(cell),
                  first);
            first = false;
        }
        if (hasChildren) {
            Field(level + 1, "children", "[", first);
            // The object stays unfinished here. CloseItem writes its bracket and brace once a
            // later item or CloseAll ends the list.
            open.push_back(depth);
            listEmpty = true;
            return;
        }
        // A formation with nothing below it still gets its field, as an empty list; another
        // childless item gets none.
        if (formation)
            Field(level + 1, "children", "[]", first);
        Line(level);
        out += '}';
        listEmpty = false;
    }
    void CloseAll()
    {
        while (!open.empty())
            CloseItem();
    }
    std::size_t OpenDepth() const { return open.size(); }
    bool Flush(bool always)
    {
        // After a failure the sink is not called again, and each later call answers false.
        if (!ok || (!always && out.size() < PieceSize))
            return ok;
        ok = write(out);
        out.clear();
        return ok;
    }

    std::string out;

private:
    void CloseItem()
    {
        const std::size_t level = 2 * open.back();
        open.pop_back();
        // The bracket lines up with the item's fields, the brace with the item's own opening
        // brace.
        Line(level + 1);
        out += ']';
        Line(level);
        out += '}';
        listEmpty = false;
    }

    const CSavePieceSink& write;
    std::vector<std::size_t> open; // the depths of the items whose list of items is open
    bool listEmpty = true;         // no item in the innermost open list yet
    bool ok = true;
};

} // namespace

bool WriteJsonExport(const COobTree& tree, const CCatalogue& catalogue, const CWorkspace& workspace,
                     const CSavePieceSink& write)
{
    CJsonWriter json(write);
    json.out += '{';
    json.Field(1, "format", TextValue("brondel-order-of-battle"), true);
    json.Field(1, "version", Json(1).dump(), false);
    json.Field(1, "catalogue", TextValue(DisplayText(catalogue.name)), false);
    json.Field(1, "files", "{", false);
    json.Field(2, "oob", TextValue(DisplayText(workspace.OobFile)), true);
    json.Field(2, "target", TextValue(DisplayText(workspace.TargetFile)), false);
    json.Line(1);
    json.out += '}';
    // An empty list is opened and closed on one line, so the closing bracket further down is
    // written only when there are items.
    const bool empty = !tree.Root()->FirstChild();
    json.Field(1, "items", empty ? "[]" : "[", false);
    ForEachExchangeRow(tree, [&](const CExchangeRow& row, const COobNode& node) {
        // Returning skips just this row; after a failed write the rows that follow end here too,
        // so the buffer stops growing.
        if (!json.Flush(false))
            return;
        // An item under a node without an item (which no file makes) goes to the nearest list above.
        const std::size_t depth = std::min(static_cast<std::size_t>(node.Depth()), json.OpenDepth() + 1);
        json.Item(row, depth, node.Item()->IsFormation(), node.FirstChild() != nullptr);
    });
    json.CloseAll();
    if (!empty) {
        json.Line(1);
        json.out += ']';
    }
    json.Line(0);
    json.out += "}\n";
    // The rest goes out whatever its size, and the result also covers a failure of an earlier
    // piece.
    return json.Flush(true);
}

std::string JsonExportText(const COobTree& tree, const CCatalogue& catalogue, const CWorkspace& workspace)
{
    std::string text;
    WriteJsonExport(tree, catalogue, workspace, [&text](std::string_view piece) {
        text += piece;
        return true;
    });
    return text;
}

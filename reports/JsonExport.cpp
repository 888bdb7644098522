#include "reports/JsonExport.h"

#include "catalogue/Catalogue.h"
#include "foundation/DisplayText.h"
#include "model/Item.h"
#include "model/OobTree.h"
#include "reports/ExchangeRow.h"
#include "session/Workspace.h"

#include <charconv>
#include <cmath>
#include <nlohmann/detail/conversions/to_chars.hpp>
#include <vector>

namespace {

constexpr std::size_t PieceSize = 1 << 20;

// Each value is written as the JSON library writes it, straight into the piece: a string or a number of its own
// per value is what made a large export slow.
void AppendText(std::string& out, std::string_view text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    out += '"';
    std::size_t from = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        out.append(text.substr(from, i - from));
        from = i + 1;
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += "\\u00";
            out += Hex[c >> 4];
            out += Hex[c & 0xF];
        }
    }
    out.append(text.substr(from));
    out += '"';
}

void AppendNumber(std::string& out, std::string_view text)
{
    char buffer[64];
    const char* end = text.data() + text.size();
    long long whole = 0;
    if (auto r = std::from_chars(text.data(), end, whole); r.ec == std::errc() && r.ptr == end) {
        out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, whole).ptr);
        return;
    }
    double value = 0;
    std::from_chars(text.data(), end, value);
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // The library's own shortest form, which is not always the one the standard library gives.
    out.append(buffer, nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, value));
}

class CJsonWriter
{
public:
    CJsonWriter(const CSavePieceSink& w) : write(w) { out.reserve(PieceSize + 4096); }

    void Line(std::size_t level)
    {
        out += '\n';
        out.append(2 * level, ' ');
    }
    // A field's name; its value follows.
    void Name(std::size_t level, const char* name, bool first)
    {
        if (!first)
            out += ',';
        Line(level);
        out += '"';
        out += name;
        out += "\": ";
    }
    void Field(std::size_t level, const char* name, std::string_view raw, bool first)
    {
        Name(level, name, first);
        out += raw;
    }
    void TextField(std::size_t level, const char* name, std::string_view text, bool first)
    {
        Name(level, name, first);
        AppendText(out, text);
    }
    // An item of the tree at that depth (1 for the top level); hasChildren opens its list of items.
    void Item(const CExchangeRow& row, std::size_t depth, bool formation, bool hasChildren)
    {
        while (open.size() >= depth)
            CloseItem();
        if (!listEmpty)
            out += ',';
        listEmpty = true;
        const std::size_t level = 2 * depth;
        Line(level);
        out += '{';
        bool first = true;
        for (std::size_t c = 0; c < ExchangeColumnCount; ++c) {
            const auto column = static_cast<ExchangeColumn>(c);
            if (!row.Has(column))
                continue;
            const std::string_view cell = row[column];
            Name(level + 1, ExchangeColumnName(column), first);
            if (column == ExchangeColumn::Fanatic)
                out += cell == "1" ? "true" : "false";
            else if (IsTextColumn(column))
                AppendText(out, cell);
            else
                AppendNumber(out, cell);
            first = false;
        }
        if (hasChildren) {
            Field(level + 1, "children", "[", first);
            open.push_back(depth);
            listEmpty = true;
            return;
        }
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
    json.TextField(1, "format", "brondel-order-of-battle", true);
    json.Field(1, "version", "1", false);
    json.TextField(1, "catalogue", DisplayText(catalogue.name), false);
    json.Field(1, "files", "{", false);
    json.TextField(2, "oob", DisplayText(workspace.OobFile), true);
    json.TextField(2, "target", DisplayText(workspace.TargetFile), false);
    json.Line(1);
    json.out += '}';
    const bool empty = !tree.Root()->FirstChild();
    json.Field(1, "items", empty ? "[]" : "[", false);
    ForEachExchangeRow(tree, [&](const CExchangeRow& row, const COobNode& node) {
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

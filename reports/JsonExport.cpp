#include "reports/JsonExport.h"

#include "catalogue/Catalogue.h"
#include "foundation/DisplayText.h"
#include "model/Item.h"
#include "model/OobTree.h"
#include "reports/ExchangeRow.h"
#include "session/Workspace.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <nlohmann/detail/conversions/to_chars.hpp>
#include <vector>

namespace {

constexpr std::size_t PieceSize = 1 << 20;
// The most a number takes, as the library writes it ("-1.2345678901234567e-308").
constexpr std::size_t NumberRoom = 32;
// A text cell escaped: every byte as \u00XX at most, between quotes.
constexpr std::size_t EscapedPerByte = 6;

// Where the next byte of a piece goes; every write is given room beforehand (CJsonWriter::Room), so none checks.
struct CCursor
{
    char* at;

    void Put(char c) { *at++ = c; }
    void Put(std::string_view text)
    {
        std::memcpy(at, text.data(), text.size());
        at += text.size();
    }
    void Line(std::size_t level)
    {
        *at++ = '\n';
        std::memset(at, ' ', 2 * level);
        at += 2 * level;
    }
    // A text as a JSON string, escaped as the JSON library escapes it: quotes, backslashes and control characters;
    // other bytes (UTF-8) as they are.
    void Text(std::string_view text)
    {
        static constexpr char Hex[] = "0123456789abcdef";
        *at++ = '"';
        std::size_t from = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            if (c >= 0x20 && c != '"' && c != '\\')
                continue;
            Put(text.substr(from, i - from));
            from = i + 1;
            *at++ = '\\';
            switch (c) {
            case '"':
            case '\\':
                *at++ = static_cast<char>(c);
                break;
            case '\b':
                *at++ = 'b';
                break;
            case '\f':
                *at++ = 'f';
                break;
            case '\n':
                *at++ = 'n';
                break;
            case '\r':
                *at++ = 'r';
                break;
            case '\t':
                *at++ = 't';
                break;
            default:
                Put("u00");
                *at++ = Hex[c >> 4];
                *at++ = Hex[c & 0xF];
            }
        }
        Put(text.substr(from));
        *at++ = '"';
    }
    // A number cell as the library writes the value: whole ones as integers, others in its own shortest form (which
    // is not always the one the standard library gives).
    void Number(std::string_view text)
    {
        // The rows write whole numbers in the integers' own shortest form already: their digits are copied.
        const std::size_t sign = !text.empty() && text.front() == '-' ? 1 : 0;
        if (text.size() > sign &&
            std::all_of(text.begin() + static_cast<std::ptrdiff_t>(sign), text.end(),
                        [](char c) { return c >= '0' && c <= '9'; })) {
            Put(text);
            return;
        }
        const char* end = text.data() + text.size();
        long long whole = 0;
        if (auto r = std::from_chars(text.data(), end, whole); r.ec == std::errc() && r.ptr == end) {
            at = std::to_chars(at, at + NumberRoom, whole).ptr;
            return;
        }
        double value = 0;
        std::from_chars(text.data(), end, value);
        if (!std::isfinite(value)) {
            Put("null");
            return;
        }
        at = nlohmann::detail::to_chars(at, at + NumberRoom, value);
    }
};

class CJsonWriter
{
public:
    explicit CJsonWriter(const CSavePieceSink& w) : write(w), piece(PieceSize)
    {
        for (std::size_t c = 0; c < ExchangeColumnCount; ++c)
            nameRoom = std::max(nameRoom, std::strlen(ExchangeColumnName(static_cast<ExchangeColumn>(c))));
        nameRoom = std::max(nameRoom, std::strlen(Children));
        // The quotes, ": " and the comma before.
        nameRoom += 5;
    }

    // A cursor with room for n more bytes; the piece goes out first when they would not fit.
    CCursor Room(std::size_t n)
    {
        if (used + n > piece.size()) {
            Flush();
            if (n > piece.size())
                piece.resize(n);
        }
        return {piece.data() + used};
    }
    void Done(const CCursor& c) { used = static_cast<std::size_t>(c.at - piece.data()); }

    // A field's name on a line of its own; its value follows.
    static void Name(CCursor& c, std::size_t level, std::string_view name, bool first)
    {
        if (!first)
            c.Put(',');
        c.Line(level);
        c.Put('"');
        c.Put(name);
        c.Put("\": ");
    }
    // Room for a field's name and a value of up to n bytes at that level.
    std::size_t FieldRoom(std::size_t level, std::size_t n) const { return 1 + 2 * level + nameRoom + n; }

    void Field(std::size_t level, std::string_view name, std::string_view raw, bool first)
    {
        CCursor c = Room(FieldRoom(level, raw.size()) + name.size());
        Name(c, level, name, first);
        c.Put(raw);
        Done(c);
    }
    void TextField(std::size_t level, std::string_view name, std::string_view text, bool first)
    {
        CCursor c = Room(FieldRoom(level, 2 + EscapedPerByte * text.size()) + name.size());
        Name(c, level, name, first);
        c.Text(text);
        Done(c);
    }
    void Raw(std::string_view text)
    {
        CCursor c = Room(text.size());
        c.Put(text);
        Done(c);
    }
    void Close(std::size_t level, char bracket)
    {
        CCursor c = Room(1 + 2 * level + 1);
        c.Line(level);
        c.Put(bracket);
        Done(c);
    }

    // An item of the tree at that depth (1 for the top level); hasChildren opens its list of items.
    void Item(const CExchangeRow& row, std::size_t depth, bool formation, bool hasChildren)
    {
        while (open.size() >= depth)
            CloseItem();
        const std::size_t level = 2 * depth;
        // Every field with the widest value it could have, and the list of items or the closing brace.
        CCursor c = Room(2 + 2 * level + 1 + (ExchangeColumnCount + 1) * (FieldRoom(level + 1, NumberRoom) + 2) +
                         EscapedPerByte * row.length + 2 * level + 2);
        if (!listEmpty)
            c.Put(',');
        listEmpty = true;
        c.Line(level);
        c.Put('{');
        const CFieldStarts& starts = StartsAt(level + 1);
        bool first = true;
        for (std::size_t i = 0; i < ExchangeColumnCount; ++i) {
            const auto column = static_cast<ExchangeColumn>(i);
            if (!row.Has(column))
                continue;
            const std::string_view cell = row[column];
            // What comes before the first field is the others' without the comma.
            c.Put(std::string_view(starts[i]).substr(first ? 1 : 0));
            if (column == ExchangeColumn::Fanatic)
                c.Put(cell == "1" ? "true" : "false");
            else if (IsTextColumn(column))
                c.Text(cell);
            else
                c.Number(cell);
            first = false;
        }
        if (hasChildren) {
            Name(c, level + 1, Children, first);
            c.Put('[');
            Done(c);
            open.push_back(depth);
            return;
        }
        if (formation) {
            Name(c, level + 1, Children, first);
            c.Put("[]");
        }
        c.Line(level);
        c.Put('}');
        Done(c);
        listEmpty = false;
    }
    void CloseAll()
    {
        while (!open.empty())
            CloseItem();
    }
    std::size_t OpenDepth() const { return open.size(); }
    // Hands over what the piece holds; false once a write failed.
    bool Flush()
    {
        if (ok && used > 0)
            ok = write(std::string_view(piece.data(), used));
        used = 0;
        return ok;
    }
    bool Failed() const { return !ok; }

private:
    static constexpr const char* Children = "children";
    // For each column, a comma, the line break with the indentation of a level and the field's name: made once per
    // level, as nearly every row repeats them.
    using CFieldStarts = std::array<std::string, ExchangeColumnCount>;

    const CFieldStarts& StartsAt(std::size_t level)
    {
        while (starts.size() <= level) {
            const std::size_t made = starts.size();
            CFieldStarts& added = starts.emplace_back();
            for (std::size_t i = 0; i < ExchangeColumnCount; ++i) {
                added[i] = ",\n" + std::string(2 * made, ' ') + '"' +
                           ExchangeColumnName(static_cast<ExchangeColumn>(i)) + "\": ";
            }
        }
        return starts[level];
    }

    void CloseItem()
    {
        const std::size_t level = 2 * open.back();
        open.pop_back();
        Close(level + 1, ']');
        Close(level, '}');
        listEmpty = false;
    }

    const CSavePieceSink& write;
    std::vector<char> piece;
    std::size_t used = 0;
    std::vector<CFieldStarts> starts; // by level
    std::size_t nameRoom = 0;      // the most a field's name takes with its quotes, ": " and the comma before
    std::vector<std::size_t> open; // the depths of the items whose list of items is open
    bool listEmpty = true;         // no item in the innermost open list yet
    bool ok = true;
};

} // namespace

bool WriteJsonExport(const COobTree& tree, const CCatalogue& catalogue, const CWorkspace& workspace,
                     const CSavePieceSink& write)
{
    CJsonWriter json(write);
    json.Raw("{");
    json.TextField(1, "format", "brondel-order-of-battle", true);
    json.Field(1, "version", "1", false);
    json.TextField(1, "catalogue", DisplayText(catalogue.name), false);
    json.Field(1, "files", "{", false);
    json.TextField(2, "oob", DisplayText(workspace.OobFile), true);
    json.TextField(2, "target", DisplayText(workspace.TargetFile), false);
    json.Close(1, '}');
    const bool empty = !tree.Root()->FirstChild();
    json.Field(1, "items", empty ? "[]" : "[", false);
    ForEachExchangeRow(tree, [&](const CExchangeRow& row, const COobNode& node) {
        if (json.Failed())
            return;
        // An item under a node without an item (which no file makes) goes to the nearest list above.
        const std::size_t depth = std::min(static_cast<std::size_t>(node.Depth()), json.OpenDepth() + 1);
        json.Item(row, depth, node.Item()->IsFormation(), node.FirstChild() != nullptr);
    });
    json.CloseAll();
    if (!empty)
        json.Close(1, ']');
    json.Close(0, '}');
    json.Raw("\n");
    return json.Flush();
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

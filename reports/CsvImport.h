#pragma once
// Options > "Update from spreadsheet...": a CSV of the exported columns read against the tree. Each row names its
// item by outline number and name, and by the kind, type and weapon it gives (all must agree; an item moved among
// its siblings is found there by them), and brings the editable values it holds (name through a "new_name"
// column, strength in points or in men, quality, fanatic, picture, icon, third value), checked with the item
// editors' ranges and rules. Nothing changes until the update is applied, as one undo step.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CItem;
class COobNode;
class CSession;

// One value of an item that changes: a number, or the name (whose texts are the items' own).
struct CValueChange
{
    std::int32_t from = 0;
    std::int32_t to = 0;
    std::uint8_t column = 0; // an ExchangeColumn
};

struct CItemUpdate
{
    const COobNode* node = nullptr;
    std::unique_ptr<CItem> item; // the item as it becomes
    std::string outline;
    // What changes, in column order; kept small, as an update may change every item of a large tree.
    std::array<CValueChange, 7> values{};
    std::uint8_t valueCount = 0;

    // "1.2.2.2.2. 1st Foot: strength 10 -> 12"; only while the update is not yet applied (it names the item as
    // it was).
    std::string Text() const;
};

struct CSkippedRow
{
    std::size_t row = 0; // the record's number in the file, the header being 1
    std::string text;    // "row 5 (9.9.): no such outline"
};

struct CSpreadsheetUpdate
{
    std::vector<CItemUpdate> changes;
    std::vector<CSkippedRow> skipped;
    // What the reading noticed without refusing anything: the file's encoding, a name a spreadsheet turned into
    // a number, a row matched to an item moved among its siblings.
    std::vector<std::string> notes;
    // A fault of the whole file (no header, a column to match by missing or given twice, a quote not closed, an
    // encoding it is not in); nothing is read then.
    std::string error;

    // "<n> items change, <m> rows skipped" ("1 item changes", "1 row skipped")
    std::string Summary() const;
    // The summary, each change, each skipped row with why and each note, one a line.
    std::string Report() const;
};

CSpreadsheetUpdate ReadSpreadsheetUpdate(std::string_view csv, const CSession& session);

// The changes as one undo step, "Update from spreadsheet"; the update's items are taken over.
void ApplySpreadsheetUpdate(CSession& session, CSpreadsheetUpdate& update);

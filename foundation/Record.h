#pragma once
// The base of every persistent object: a one-byte kind code and a name.
#include <cstdint>
#include <string>

class CLineReader;
class CSafeSave;

enum class RecordKind : std::uint8_t
{
    Unit = 0,
    Leader = 4,
    IndianLeader = 5,
    Supply = 6,
    Ship = 7,
    Structure = 8,
    Army = 9,
    SupplyEx = 10, // a supply variant
    Gunboat = 11,
    Item = 15,
    RecentEntry = 16,
    OrderOfBattle = 20,
    Workspace = 21,
    Catalogue = 22,
    RecentList = 23,
    KeyEntry = 41,
    // Class and weapon entries share a code, as the numbering always had it: nothing tells them apart by kind,
    // because the list an entry sits in (the catalogue's classes, a type's weapons) already says which it is.
    ClassEntry = 42,
    WeaponEntry = 42,
    TypeEntry = 43,
    AttachedOobEntry = 45,
    TemplateEntry = 46,
    Record = 255,
};

// Kind codes are also the first code byte of catalogue entries; these two values are markers, not kinds.
constexpr std::uint8_t NotReadYet = 254;
constexpr std::uint8_t EndOfSection = 255;

class CRecord
{
public:
    CRecord() = default;
    virtual ~CRecord() = default;

    // Writes the record as text; every line it writes opens with `indentation` tabs.
    virtual void WriteRecord(std::string& out, std::uint8_t indentation) const;
    // WriteRecord's text (indentation 0) into a streamed save; a large record overrides it to hand its text over
    // entry by entry.
    virtual void StreamRecord(CSafeSave& save) const;
    // Reads the record from the next line or lines.
    virtual void ReadRecord(CLineReader& in);

    RecordKind Kind() const { return kind; }
    bool IsFormation() const { return kind == RecordKind::Structure || kind == RecordKind::Army; }
    bool IsLeader() const { return kind == RecordKind::Leader || kind == RecordKind::IndianLeader; }

    // The kind comes last: a derived class's first small fields fill the room after it.
    std::string name;
    RecordKind kind = RecordKind::Record;

protected:
    explicit CRecord(RecordKind k) : kind(k) {}
    CRecord(const CRecord&) = default;
    CRecord& operator=(const CRecord&) = default;
};

// Appends `count` tab characters.
void AppendTabs(std::string& out, std::uint8_t count);

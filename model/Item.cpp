/*
 * Gives every item its shared way from a line of text to entries of the catalogue. ParseLine
 * normalises a line and finds its key, and ParseResolved, empty here, is where a derived class
 * reads the fields. The lookups return pointers to entries the catalogue or a type owns, or null,
 * also when the item has no catalogue or type to search. A weapon or type that is not found can be
 * created, but it is inserted only after a trial shows that its written line reads back unchanged.
 */
#include "model/Item.h"

#include "catalogue/Catalogue.h"
#include "catalogue/ReadBack.h"
#include "foundation/DisplayText.h"
#include "foundation/FieldParser.h"
#include "foundation/LineReader.h"
#include "model/ClassCodeIndex.h"
#include "model/ItemParser.h"
#include "model/KeptText.h"
#include "model/KeyIndex.h"
#include "model/ParsePrompts.h"
#include "model/TypeKeyIndex.h"
#include "model/WeaponKeyIndex.h"

namespace {

// Lets KeyText return a reference even when the item has no key.
const std::string emptyText;

// Fits a new entry to the target file: a name that would make its line longer than a reader takes loses its
// end (a name is only shown; a UTF-8 character is not cut in two). False when the entry still would not read
// back as itself.
template <class Entry>
bool FitToFile(Entry& entry, std::uint8_t indentation)
{
    if (ReadsBackUnchanged(entry, indentation))
        return true;
    std::string line;
    entry.WriteRecord(line, indentation);
    const std::size_t length = line.find('\n');
    // A line that is not too long failed for another reason, such as its key, and shortening the
    // name cannot cure that.
    if (length == std::string::npos || length <= CLineReader::MaxLine)
        return false;
    const std::size_t excess = length - CLineReader::MaxLine;
    // The name must keep at least one byte: 5 bytes over with a name of 20 leaves 15, while a name
    // of 5 is refused.
    if (excess >= entry.name.size())
        return false;
    const bool wasUtf8 = IsValidUtf8(entry.name);
    entry.name.resize(entry.name.size() - excess);
    // Drops the bytes of a character the cut split. A name that was not valid UTF-8 beforehand
    // skips this, or the loop could eat it down to nothing.
    while (wasUtf8 && !entry.name.empty() && !IsValidUtf8(entry.name))
        entry.name.pop_back();
    return ReadsBackUnchanged(entry, indentation);
}

// Every item class keeps to the alignment the small blocks give.
static_assert(alignof(CItem) <= SmallBlockAlignment);

} // namespace

void CItem::ParseLine(const std::string& line, CParsePrompts& prompts)
{
    CItemParser parser;
    parser->SetLine(line);
    // A line that matches no key leaves the item as it was, without a warning.
    if (CKeyEntry* found = MatchNormalisedKey(parser->Line()))
        ParseResolved(*parser, *found, prompts);
}

void CItem::ParseResolved(CFieldParser&, CKeyEntry&, CParsePrompts&) {}

void CItem::FormatLine(std::string&) const {}

void CItem::WriteHtml(std::string&, const COobTree&, const COobNode*, unsigned) const {}

double CItem::GetCost() const
{
    return 0;
}

double CItem::GetHeadcount() const
{
    return 0;
}

double CItem::GetTotal(const COobTree*, const COobNode*, TotalCategory, TotalMode) const
{
    // GetCost is virtual, so a derived class that overrides only that one still answers here with
    // its own cost.
    return GetCost();
}

CKeyEntry* CItem::FindKey(const std::string& text) const
{
    if (!catalogue)
        return nullptr;
    // Compares the whole key text, unlike MatchKey, which goes by how the line starts.
    for (auto* e = catalogue->keys.First(); e; e = e->next)
        if (e->data->key == text)
            return e->data.get();
    return nullptr;
}

CKeyEntry* CItem::FindKeyByKind(std::uint8_t itemKind) const
{
    if (!catalogue)
        return nullptr;
    // If several keys share the kind, the first in catalogue order wins.
    for (auto* e = catalogue->keys.First(); e; e = e->next)
        if (e->data->itemKind == itemKind)
            return e->data.get();
    return nullptr;
}

CClassEntry* CItem::FindClass(const CTypeEntry* t) const
{
    if (!catalogue || !t)
        return nullptr;
    return CClassCodeIndex::Find(*catalogue, t->classCode);
}

CTypeEntry* CItem::FindType(std::string_view text, std::uint8_t code) const
{
    if (!catalogue)
        return nullptr;
    return CTypeKeyIndex::Find(*catalogue, text, code);
}

CWeaponEntry* CItem::FindWeapon(std::string_view text, const CTypeEntry* t) const
{
    if (!t)
        return nullptr;
    return CWeaponKeyIndex::Find(*t, text);
}

CKeyEntry* CItem::MatchKey(const std::string& line) const
{
    if (!catalogue)
        return nullptr;
    CItemParser parser;
    parser->SetLine(line);
    return MatchNormalisedKey(parser->Line());
}

CKeyEntry* CItem::MatchNormalisedKey(std::string_view normalised) const
{
    if (!catalogue)
        return nullptr;
    return CKeyIndex::Match(*catalogue, normalised);
}

std::unique_ptr<CItem> CItem::Clone() const
{
    // Copies a plain CItem only; a derived class has to override this, or its copy loses its own
    // fields and overrides.
    return std::make_unique<CItem>(*this);
}

int CItem::TypeIcon() const
{
    return type ? type->icon : 0;
}

const std::string& CItem::KeyText() const
{
    return key ? key->key : emptyText;
}

int CItem::ClassCode() const
{
    return classEntry ? classEntry->classCode : -1;
}

void CItem::StartFields(CFieldParser& parser, CKeyEntry& resolved)
{
    key = &resolved;
    // Counts on the line starting with the key text, which is skipped by length and not compared
    // again.
    parser.SetPosition(resolved.key.size());
}

void CItem::ReadName(CFieldParser& parser)
{
    // A name that fits the room the string has is copied straight in; a longer one is made at its own length and
    // moved in, since assigned over the empty name it would take twice the room.
    const std::string_view text = parser.RemainderView();
    if (text.size() <= name.capacity())
        name.assign(text);
    else
        name = std::string(text);
}

CWeaponEntry* CItem::AddWeapon(std::string_view weaponKey)
{
    if (!type)
        return nullptr;
    auto created = std::make_unique<CWeaponEntry>();
    created->status = 0;
    created->key = weaponKey;
    created->costModifier = 0;
    created->name = "Weapon type " + std::string(weaponKey);
    // Weapon lines stand two tabs deep in the target file.
    if (!FitToFile(*created, 2))
        return nullptr;
    // Taken before the insertion, because the index is told the version the list had without the
    // new entry.
    const std::uint64_t before = type->weapons.Version();
    // The list takes ownership either way; made only points at the entry.
    CWeaponEntry* made = catalogue ? catalogue->InsertCreatedWeapon(*type, std::move(created))
                                   : type->weapons.InsertFirst(std::move(created))->data.get();
    CWeaponKeyIndex::NoteInsertedFirst(*type, *made, before);
    return made;
}

// The result is a view of the caller's text, so it must be copied before that text's buffer
// changes.
std::string_view CItem::ReadWeapon(std::string_view text, std::string_view line, CParsePrompts& prompts,
                                   std::string (*warningEnd)(const CItem& item))
{
    weapon = FindWeapon(text, type);
    if (weapon)
        return {};
    prompts.Warning("Entry : " + std::string(line) + "\nUknown weapon type : [" + std::string(text) + "] for " + warningEnd(*this));
    // May leave the weapon null when no entry can be made; the text is returned all the same, and
    // WeaponText then falls back on what the caller kept.
    weapon = AddWeapon(text);
    return text;
}

const std::string& CItem::WeaponText(const std::string& kept) const
{
    return weapon ? weapon->key : kept;
}

std::unique_ptr<CTypeEntry> CItem::NewType(std::uint8_t classCode, std::string_view typeKey, std::string typeName) const
{
    if (!catalogue)
        return nullptr;
    auto created = std::make_unique<CTypeEntry>();
    created->classCode = classCode;
    created->icon = 0;
    created->key = typeKey;
    created->costModifier = 0;
    created->name = std::move(typeName);
    if (!FitToFile(*created, 1))
        return nullptr;
    return created;
}

// Needs a catalogue and a non-null entry, and tests neither. NewType returns null without a
// catalogue, so checking its result on the same item covers both.
CTypeEntry* CItem::AddType(std::unique_ptr<CTypeEntry> created)
{
    const std::uint64_t before = catalogue->types.Version();
    CTypeEntry* made = catalogue->InsertCreatedType(std::move(created));
    CTypeKeyIndex::NoteInsertedFirst(*catalogue, *made, before);
    return made;
}

bool TakesName(const CItem& item, const std::string& name)
{
    if (!item.IsFormation())
        return true;
    const std::string kept = LineName(name);
    if (kept.empty())
        return false;
    // The line as reading sees it once tidied.
    CFieldParser parser(' ');
    parser.SetLine(item.KeyText() + kept);
    const std::string_view line = parser.Line();
    // Key and name are judged together: key "E" with name "nd" gives "End" and is refused, though
    // neither part is a reserved word.
    return line.size() > 2 && line != "Begin" && line != "End" && line != "</T>";
}

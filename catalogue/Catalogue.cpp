/*
 * Converts the catalogue to and from its text: '|'-separated header lines, then sections of
 * entries, each closed by a terminator. Writing to a string and streaming to a save share
 * WriteText, and ReadRecord takes the same lines in the same order, so a change to one side needs
 * its counterpart in the other. The file functions wrap these two. The remaining code puts created
 * entries at the front of their lists; while a creation run is open their numbering is put off,
 * and the end of the last run does it once per list touched.
 */
#include "catalogue/Catalogue.h"

#include "foundation/BarFields.h"
#include "foundation/FieldParser.h"
#include "foundation/LineReader.h"
#include "foundation/RecordFile.h"
#include "foundation/SafeSave.h"
#include "foundation/TextFormat.h"

#include <algorithm>
#include <memory>

namespace {

// spill() after each entry hands the text so far to a streamed save.
template <class Entry, class Spill>
void WriteSection(std::string& out, const CCursorList<Entry>& list, const char* terminator, const Spill& spill)
{
    for (auto* e = list.First(); e; e = e->next) {
        e->data->WriteRecord(out, 1);
        spill();
    }
    out += terminator;
}

// Reads entries until one reports the terminator (or the file ends). With a limit, one entry more raises the load
// error; the terminator is no entry, so a section ended by the end of the file is held to the same count as one
// that the writer closes with its terminator.
template <class Entry>
void ReadSection(CLineReader& in, CCursorList<Entry>& list, unsigned limit = 0)
{
    unsigned entries = 0;
    for (;;) {
        if (in.AtEnd())
            return;
        auto entry = std::make_unique<Entry>();
        entry->ReadRecord(in);
        if (entry->IsEndOfSection())
            return;
        // The test comes before Append, so no more than limit entries are added: the 1000th key
        // throws with a count of 1000 after 999 were appended. A limit of 0 turns the test off.
        if (limit && ++entries > limit)
            throw CCatalogueLoadError(entries);
        list.Append(std::move(entry));
    }
}

} // namespace

void CCatalogue::WriteRecord(std::string& out, std::uint8_t) const
{
    WriteText(out, [] {});
}

void CCatalogue::StreamRecord(CSafeSave& save) const
{
    // A catalogue that a load extended by thousands of types is never held whole.
    WriteText(save.Text(), [&save] { save.Spill(); });
}

template <class Spill>
void CCatalogue::WriteText(std::string& out, const Spill& spill) const
{
    out += '\t';
    AppendBarField(out, name);
    out += "\n\t";
    for (auto v : iconValues)
        AppendBarNumber(out, v);
    out += "\n\t";
    for (auto v : pictureRanges)
        AppendBarNumber(out, v);
    out += "\n\t";
    AppendBarNumber(out, oobHeaderValue);
    AppendBarNumber(out, newLeaderThirdValue);
    AppendBarNumber(out, leaderThirdValueMode);
    AppendBarNumber(out, newUnitReservedValue);
    AppendBarNumber(out, unitReservedMode);
    AppendBarNumber(out, shipsAllowed);
    AppendBarFloat(out, fanaticBonus);
    AppendBarNumber(out, qualityMinimum);
    AppendBarNumber(out, qualityMaximum);
    AppendBarNumber(out, sideCount);
    out += "\n\t";
    // sideCount is a public field that may hold more than the array does, so the loop is bounded
    // by MaxSides too.
    for (unsigned i = 0; i < sideCount && i < MaxSides; ++i)
        AppendBarField(out, sideNames[i]);
    out += "\n</A>\n";
    WriteSection(out, keys, "</B>\n", spill);
    WriteSection(out, classes, "</C>\n", spill);
    WriteSection(out, types, "</D>\n", spill);
    WriteSection(out, attached, "</E>\n", spill);
    out += '\t';
    AppendBarField(out, templateFile);
    out += '\n';
    // The last terminator has no line break, so the text ends with it.
    WriteSection(out, templates, "</F>", spill);
}

// Header fields are overwritten, but section entries are appended to what the lists already hold.
void CCatalogue::ReadRecord(CLineReader& in)
{
    CFieldParser p('|');
    ReadBarLine(in, p, nullptr);
    name = p.ReadField();

    ReadBarLine(in, p, nullptr);
    for (auto& v : iconValues)
        v = ToField<std::uint8_t>(p.NextNumber());

    ReadBarLine(in, p, nullptr);
    for (auto& v : pictureRanges)
        v = ToField<std::int16_t>(p.NextNumber());

    ReadBarLine(in, p, nullptr);
    oobHeaderValue = ToField<std::uint8_t>(p.NextNumber());
    newLeaderThirdValue = ToField<std::uint8_t>(p.NextNumber());
    leaderThirdValueMode = ToField<std::uint8_t>(p.NextNumber());
    newUnitReservedValue = ToField<std::uint8_t>(p.NextNumber());
    unitReservedMode = ToField<std::uint8_t>(p.NextNumber());
    shipsAllowed = ToField<std::uint8_t>(p.NextNumber());
    fanaticBonus = p.NextNumber();
    qualityMinimum = ToField<std::int16_t>(p.NextNumber());
    qualityMaximum = ToField<std::int16_t>(p.NextNumber());
    std::uint8_t count = ToField<std::uint8_t>(p.NextNumber());
    // The table holds ten names; further names in the file are dropped.
    sideCount = count < MaxSides ? count : MaxSides;

    ReadBarLine(in, p, nullptr);
    for (unsigned i = 0; i < sideCount; ++i)
        sideNames[i] = p.NextField();

    // Takes the line that closes the header; otherwise the first key entry would be read from it.
    std::string discarded;
    in.ReadLine(discarded);

    ReadSection(in, keys, MaxKeyEntries);
    ReadSection(in, classes);
    ReadSection(in, types);
    ReadSection(in, attached);

    ReadBarLine(in, p, nullptr);
    templateFile = p.ReadField();

    // Only the templates added by this read are numbered, from 0: with 3 in the list before and 2
    // read, elements 3 and 4 get template index 0 and 1.
    std::uint32_t before = templates.Count();
    ReadSection(in, templates);
    std::uint32_t index = 0;
    for (auto* t = templates.First(); t; t = t->next)
        if (static_cast<std::uint32_t>(t->index) >= before)
            t->data->index = index++;
}

bool CCatalogue::SaveFile(const std::string& filePath)
{
    path = filePath;
    return SaveRecordFile(*this, filePath);
}

bool CCatalogue::LoadFile(const std::string& filePath)
{
    // Set before the load, so path names this file even when false is returned.
    path = filePath;
    bool readFailed = false;
    if (LoadRecordFile(*this, filePath, &readFailed))
        return true;
    // A file that fails part way is not taken as a short catalogue: it reads as a missing one.
    if (readFailed) {
        // The fresh catalogue clears everything, so programFolder, which the file does not supply,
        // is carried across and path is set again.
        std::string folder = std::move(programFolder);
        *this = CCatalogue();
        programFolder = std::move(folder);
        path = filePath;
    }
    return false;
}

CTypeEntry* CCatalogue::InsertCreatedType(std::unique_ptr<CTypeEntry> type)
{
    if (openRuns == 0)
        return types.InsertFirst(std::move(type))->data.get();
    typesUnnumbered = true;
    return types.InsertFirstUnnumbered(std::move(type))->data.get();
}

CWeaponEntry* CCatalogue::InsertCreatedWeapon(CTypeEntry& type, std::unique_ptr<CWeaponEntry> weapon)
{
    if (openRuns == 0)
        return type.weapons.InsertFirst(std::move(weapon))->data.get();
    // Only a repeat of the latest type is caught here; the run's end removes the others. Weapons
    // for A, A, B, A store A, B, A, which ends as A, B. These are plain pointers, so the types
    // must stay alive until the last run ends.
    if (weaponsUnnumbered.empty() || weaponsUnnumbered.back() != &type)
        weaponsUnnumbered.push_back(&type);
    return type.weapons.InsertFirstUnnumbered(std::move(weapon))->data.get();
}

// A null catalogue gives a run that does nothing. Runs may overlap, as openRuns counts them, and
// the catalogue must outlive them.
CCatalogue::CCreationRun::CCreationRun(CCatalogue* c) : catalogue(c)
{
    if (catalogue)
        ++catalogue->openRuns;
}

CCatalogue::CCreationRun::~CCreationRun()
{
    if (!catalogue || --catalogue->openRuns > 0)
        return;
    if (catalogue->typesUnnumbered)
        catalogue->types.Renumber();
    catalogue->typesUnnumbered = false;
    auto& types = catalogue->weaponsUnnumbered;
    // std::unique drops only neighbouring duplicates, so equal pointers are first sorted together.
    std::sort(types.begin(), types.end());
    types.erase(std::unique(types.begin(), types.end()), types.end());
    for (CTypeEntry* type : types)
        type->weapons.Renumber();
    catalogue->weaponsUnnumbered.clear();
}

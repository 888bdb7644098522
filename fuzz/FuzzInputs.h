#pragma once
// Shared by the fuzz targets: the sample game as a catalogue to resolve OOB text against, and the OOB
// reading and writing every OOB target checks.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CCatalogue;
class CRecord;
class COobTree;
class CTypeEntry;

// A file named name in a folder of the temporary folder that is this process's own; the folder goes, with what
// is in it, when the run ends.
std::string ScratchFile(const std::string& name);

// Loads the sample target file once; an empty catalogue when it cannot be read.
const CCatalogue& SampleCatalogue();
std::string SamplesFolder();

// One catalogue for all inputs of a run: reading OOB text adds the types and weapons it lacks to the front of
// their lists, and Restore takes them away again, so every input meets the same catalogue without the cost of
// building a new one.
class CSharedCatalogue
{
public:
    CSharedCatalogue();
    CCatalogue& Get() { return *catalogue; }
    void Restore();

private:
    CCatalogue* catalogue;
    std::uint32_t typeCount = 0;
    std::vector<std::pair<CTypeEntry*, std::uint32_t>> weaponCounts;
};

// Text read by a fresh record of a file format (ReadRecord) and written back (WriteRecord).
std::string ReadAndWriteRecord(CRecord& fresh, const std::string& text);

// OOB text read into a new tree against the catalogue (every line, "</T>" included) and written back.
std::string LoadAndWriteOob(CCatalogue& catalogue, const std::string& text);

// Whether a target file as the catalogue wrote it may still change at its next save: it holds a line too long to
// be read back whole, an empty text field (which the reader cannot tell from an absent one) or a float written
// with an exponent (which the reader does not know).
bool TargetMayChangeOnce(const std::string& text);

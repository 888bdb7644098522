/*
 * Gives the fuzz targets their common ground: a scratch folder, the sample catalogue and round
 * trips from text to objects and back. The sample is loaded once, and the shared copy is made by
 * writing it out and reading that text. A target lets its OOB text add to the shared copy, then
 * calls Restore before the next input.
 */
#include "fuzz/FuzzInputs.h"

#include "catalogue/Catalogue.h"
#include "foundation/LineReader.h"
#include "model/OobTree.h"
#include "model/OrderOfBattle.h"

#include "foundation/Platform.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

namespace {

struct CScratchFolder
{
    CScratchFolder()
        : path(std::filesystem::temp_directory_path() / ("brondel-fuzz-" + std::to_string(CurrentProcessId())))
    {
        std::error_code ec;
        std::filesystem::create_directories(path, ec);
    }
    ~CScratchFolder()
    {
        // The error code keeps a failed removal from throwing, which in a destructor would end the
        // process.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

} // namespace

std::string ScratchFile(const std::string& name)
{
    // Being static, the folder is made at the first call and removed at normal exit, so later
    // calls share it.
    static const CScratchFolder folder;
    return (folder.path / name).string();
}

std::string SamplesFolder()
{
    const char* folder = std::getenv("BRONDEL_SAMPLES");
    return folder ? folder : BRONDEL_DEFAULT_SAMPLES;
}

const CCatalogue& SampleCatalogue()
{
    static CCatalogue catalogue;
    static bool loaded = catalogue.LoadFile(SamplesFolder() + "/varnet.inf");
    (void)loaded;
    return catalogue;
}

CSharedCatalogue::CSharedCatalogue()
{
    // Read from the sample's own text, as the editor would read it.
    static CCatalogue shared;
    std::string text;
    SampleCatalogue().WriteRecord(text, 0);
    CLineReader in;
    in.SetText(text);
    shared.ReadRecord(in);
    catalogue = &shared;
    typeCount = shared.types.Count();
    for (auto* t = shared.types.First(); t; t = t->next)
        weaponCounts.emplace_back(t->data.get(), t->data->weapons.Count());
}

void CSharedCatalogue::Restore()
{
    // Additions sit at the front, so removing the first entry until the count is back leaves the
    // originals: 12 types grown to 14 lose two. Added types go before the weapon pass, which
    // visits recorded types only.
    while (catalogue->types.Count() > typeCount)
        catalogue->types.Remove(catalogue->types.First());
    for (auto& [type, count] : weaponCounts)
        while (type->weapons.Count() > count)
            type->weapons.Remove(type->weapons.First());
}

std::string ReadAndWriteRecord(CRecord& fresh, const std::string& text)
{
    CLineReader in;
    in.SetText(text);
    fresh.ReadRecord(in);
    std::string out;
    fresh.WriteRecord(out, 0);
    return out;
}

std::string LoadAndWriteOob(CCatalogue& catalogue, const std::string& text)
{
    COrderOfBattle oob;
    oob.catalogue = &catalogue;
    COobTree tree;
    CLineReader in;
    in.SetText(text);
    // One state serves all lines, since the reader carries its place in the tree from line to
    // line.
    CTreeReadState state(tree, nullptr, CInsertPosition::LastChild());
    while (oob.ReadTreeLine(in, tree, state) != COrderOfBattle::EndOfText) {
    }
    oob.NumberLeaders(tree);
    std::string out;
    oob.WriteTree(out, tree, nullptr);
    return out;
}

bool TargetMayChangeOnce(const std::string& text)
{
    for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
        const std::string_view line(text.data() + at, end - at);
        const std::size_t first = line.find_first_not_of('\t');
        // The tests lean towards true: a name such as "Blue-coat" contains "e-" and counts as an
        // exponent.
        if (line.size() >= CLineReader::MaxLine || line.find("||") != std::string_view::npos ||
            (first != std::string_view::npos && line[first] == '|') || line.find("e-") != std::string_view::npos ||
            line.find("e+") != std::string_view::npos)
            return true;
    }
    return false;
}

// Any bytes as recent.inf: reading never crashes, and saving settles after one round: an entry with an empty
// title is written "|path|", which reads back as the title "path" with no path (empty fields are not told from
// absent ones), and stays so.
#include "fuzz/FuzzInputs.h"
#include "shell/RecentList.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

std::string ReadAndWrite(const std::string& text)
{
    CRecentList list;
    return ReadAndWriteRecord(list, text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string once = ReadAndWrite(std::string(reinterpret_cast<const char*>(data), size));
    std::string twice = ReadAndWrite(once);
    if (ReadAndWrite(twice) != twice)
        std::abort();
    return 0;
}

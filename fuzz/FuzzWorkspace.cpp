// Any bytes as a workspace file: reading never crashes, and the first save the editor would make is final.
#include "fuzz/FuzzInputs.h"
#include "session/Workspace.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// saveable: the editor would write the workspace as read. It refuses one whose paths would not read back, such
// as a bitmap path near the line limit whose flag is written wider than it was read ("-1" as "255").
std::string ReadAndWrite(const std::string& text, bool& saveable)
{
    CWorkspace workspace;
    std::string written = ReadAndWriteRecord(workspace, text);
    saveable = workspace.PathRefusal().empty();
    return written;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    bool saveable = false;
    std::string once = ReadAndWrite(std::string(reinterpret_cast<const char*>(data), size), saveable);
    if (saveable && ReadAndWrite(once, saveable) != once)
        std::abort();
    return 0;
}

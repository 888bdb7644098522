// Any bytes as a workspace file: reading never crashes, and the first save is final.
#include "fuzz/FuzzInputs.h"
#include "session/Workspace.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

std::string ReadAndWrite(const std::string& text)
{
    CWorkspace workspace;
    return ReadAndWriteRecord(workspace, text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string once = ReadAndWrite(std::string(reinterpret_cast<const char*>(data), size));
    if (ReadAndWrite(once) != once)
        std::abort();
    return 0;
}

// Any bytes as a workspace file: reading never crashes, and the first save is final.
#include "foundation/LineReader.h"
#include "shell/Workspace.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

std::string ReadAndWrite(const std::string& text)
{
    CWorkspace workspace;
    CLineReader in;
    in.SetText(text);
    workspace.ReadRecord(in);
    std::string out;
    workspace.WriteRecord(out, 0);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string once = ReadAndWrite(std::string(reinterpret_cast<const char*>(data), size));
    if (ReadAndWrite(once) != once)
        std::abort();
    return 0;
}

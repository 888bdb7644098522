#include "reports/OutlineNumbers.h"

#include "foundation/TextFormat.h"

const std::string& COutlineNumbers::Next(int depth)
{
    const auto d = static_cast<std::size_t>(depth < 1 ? 1 : depth);
    // Deeper levels start again; a level first reached starts at 0.
    counters.resize(d, 0);
    ends.resize(d, 0);
    ++counters[d - 1];
    outline.resize(d > 1 ? ends[d - 2] : 0);
    AppendInt(outline, counters[d - 1]);
    outline += '.';
    ends[d - 1] = outline.size();
    return outline;
}

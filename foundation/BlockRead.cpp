#include "foundation/BlockRead.h"

#include <cerrno>
#include <unistd.h>

namespace {

long SystemRead(int fd, void* buffer, std::size_t size)
{
    return static_cast<long>(::read(fd, buffer, size));
}

BlockReadFunction blockRead = &SystemRead;

} // namespace

long ReadBlock(int fd, void* buffer, std::size_t size)
{
    for (;;) {
        long n = blockRead(fd, buffer, size);
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

void SetBlockReadForTesting(BlockReadFunction read)
{
    blockRead = read ? read : &SystemRead;
}

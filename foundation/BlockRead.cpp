/*
 * Reads through a replaceable function pointer, repeating a call that a signal interrupted.
 */
#include "foundation/BlockRead.h"

#include "foundation/Platform.h"

#include <cerrno>

namespace {

long SystemRead(int fd, void* buffer, std::size_t size)
{
    return ReadDescriptor(fd, buffer, size);
}

BlockReadFunction blockRead = &SystemRead;

} // namespace

long ReadBlock(int fd, void* buffer, std::size_t size)
{
    for (;;) {
        long n = blockRead(fd, buffer, size);
        // errno is looked at only after a negative count, since a successful read may leave an old
        // value there.
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

void SetBlockReadForTesting(BlockReadFunction read)
{
    blockRead = read ? read : &SystemRead;
}

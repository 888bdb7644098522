#pragma once
// Makes every read of a file fail with EIO once a number of bytes has been read, for as long as the object
// lives: a read error part way through a file, which no file on a healthy disk gives.
#include "foundation/BlockRead.h"
#include "foundation/Platform.h"

#include <cerrno>
#include <cstddef>

class CFailingReads
{
public:
    explicit CFailingReads(std::size_t bytesBeforeTheError)
    {
        budget = bytesBeforeTheError;
        SetBlockReadForTesting(&Read);
    }
    ~CFailingReads() { SetBlockReadForTesting(nullptr); }
    CFailingReads(const CFailingReads&) = delete;
    CFailingReads& operator=(const CFailingReads&) = delete;

private:
    static long Read(int fd, void* buffer, std::size_t size)
    {
        if (budget == 0) {
            errno = EIO;
            return -1;
        }
        long n = ReadDescriptor(fd, buffer, size < budget ? size : budget);
        if (n > 0)
            budget -= static_cast<std::size_t>(n);
        return n;
    }
    static inline std::size_t budget = 0;
};

#pragma once
// Every read of a file's bytes goes through ReadBlock, so a test can make reads fail part way through a file.
#include <cstddef>

// Reads up to size bytes; retried when a signal interrupts it. The count read, 0 at the end, -1 on an error.
long ReadBlock(int fd, void* buffer, std::size_t size);

// For tests: replaces the system read under ReadBlock (nullptr puts it back).
using BlockReadFunction = long (*)(int fd, void* buffer, std::size_t size);
void SetBlockReadForTesting(BlockReadFunction read);

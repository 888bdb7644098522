#pragma once
// A fast 64-bit digest of a file's bytes, taken from the blocks a read or a save moves anyway, so that a file whose
// identity changed (touched, copied over with the same bytes) can be told from one whose content changed without
// having kept its content. Not a defence against a writer who seeks a collision.
#include "foundation/Platform.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

class CContentDigest
{
public:
    void Add(std::string_view bytes);
    std::uint64_t Value() const;

private:
    static constexpr std::size_t Stripe = 32;
    void Mix(const unsigned char* stripe);

    std::uint64_t lanes[4] = {0x9E3779B185EBCA87ull, 0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull,
                              0x85EBCA77C2B2AE63ull};
    unsigned char held[Stripe] = {};
    std::size_t heldCount = 0;
    std::uint64_t total = 0;
};

// The digest of a whole file: false when it cannot be read to its end or is not the file status describes (it
// changed since).
bool DigestOfFile(const std::string& path, const CFileStatus& status, std::uint64_t& digest);

// Reads and saves that went through a whole file tell what the file held as the system then described it; the
// latest few are kept.
void RememberContent(const CFileStatus& status, std::uint64_t digest);
// The digest of the file status describes, when one of the latest reads or saves went through it whole.
bool RememberedContent(const CFileStatus& status, std::uint64_t& digest);
// The same file, unchanged: identity, size and both times.
bool SameFileState(const CFileStatus& a, const CFileStatus& b);

/*
 * Hashes a byte stream into 64 bits and keeps the digests of recently handled files. Add takes
 * pieces of any length: whole 32-byte stripes go through four lanes and the rest waits in the held
 * buffer, so the same bytes give the same digest however they were split. Value folds lanes,
 * length and held bytes together without changing them, so adding can go on afterwards.
 * DigestOfFile runs a file through this, while RememberContent and RememberedContent share one
 * list under a mutex, keyed by file status.
 */
#include "foundation/ContentDigest.h"

#include "foundation/BlockRead.h"
#include "foundation/ReadableFile.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

constexpr std::uint64_t Prime1 = 0x9E3779B185EBCA87ull;
constexpr std::uint64_t Prime2 = 0xC2B2AE3D27D4EB4Full;

// by must lie between 1 and 63: at 0 or 64 one of the shifts would be by the full width, which is
// undefined.
std::uint64_t RotateLeft(std::uint64_t v, int by)
{
    return (v << by) | (v >> (64 - by));
}

std::uint64_t Round(std::uint64_t lane, std::uint64_t word)
{
    return RotateLeft(lane + word * Prime2, 31) * Prime1;
}

std::uint64_t Word(const unsigned char* p)
{
    // Copied because p need not be aligned for a 64-bit read. The word takes the machine's byte
    // order, and so does the digest.
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

} // namespace

void CContentDigest::Mix(const unsigned char* stripe)
{
    for (int i = 0; i < 4; ++i)
        lanes[i] = Round(lanes[i], Word(stripe + 8 * i));
}

void CContentDigest::Add(std::string_view bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t left = bytes.size();
    total += left;
    // Bytes held from earlier calls are first topped up to a full stripe. With 20 held and 50
    // added, 12 complete the stripe, 32 go through the loop below and 6 are held again.
    if (heldCount > 0) {
        const std::size_t take = std::min(left, Stripe - heldCount);
        std::memcpy(held + heldCount, p, take);
        heldCount += take;
        p += take;
        left -= take;
        if (heldCount < Stripe)
            return;
        Mix(held);
        heldCount = 0;
    }
    // The lanes in locals: bytes read through a char pointer could alias them, and kept in the object they went
    // to memory and back for every stripe.
    std::uint64_t a = lanes[0], b = lanes[1], c = lanes[2], d = lanes[3];
    for (; left >= Stripe; p += Stripe, left -= Stripe) {
        a = Round(a, Word(p));
        b = Round(b, Word(p + 8));
        c = Round(c, Word(p + 16));
        d = Round(d, Word(p + 24));
    }
    lanes[0] = a, lanes[1] = b, lanes[2] = c, lanes[3] = d;
    std::memcpy(held, p, left);
    heldCount = left;
}

std::uint64_t CContentDigest::Value() const
{
    std::uint64_t h = RotateLeft(lanes[0], 1) + RotateLeft(lanes[1], 7) + RotateLeft(lanes[2], 12) +
                      RotateLeft(lanes[3], 18);
    h ^= total * Prime1;
    for (std::size_t i = 0; i < heldCount; ++i)
        h = RotateLeft(h ^ (held[i] * Prime2), 11) * Prime1;
    h ^= h >> 33;
    h *= Prime2;
    h ^= h >> 29;
    return h;
}

bool SameFileState(const CFileStatus& a, const CFileStatus& b)
{
    return a.regular == b.regular && a.device == b.device && a.number == b.number && a.size == b.size &&
           a.modified == b.modified && a.changed == b.changed;
}

bool DigestOfFile(const std::string& path, const CFileStatus& status, std::uint64_t& digest)
{
    ReadFailure why;
    const int fd = OpenRegularFile(path, why);
    if (fd < 0)
        return false;
    CFileStatus opened;
    // The status is compared before the first byte and again after the last, so a change of it
    // meanwhile gives false, with digest left as it was.
    bool ok = StatusOfDescriptor(fd, opened) && SameFileState(opened, status);
    CContentDigest made;
    char buffer[1 << 16];
    while (ok) {
        const long n = ReadBlock(fd, buffer, sizeof buffer);
        if (n < 0)
            ok = false;
        if (n <= 0)
            break;
        made.Add(std::string_view(buffer, static_cast<std::size_t>(n)));
    }
    CFileStatus after;
    ok = ok && StatusOfDescriptor(fd, after) && SameFileState(after, status);
    CloseDescriptor(fd);
    if (ok)
        digest = made.Value();
    return ok;
}

namespace {

std::mutex rememberedLock;
std::vector<std::pair<CFileStatus, std::uint64_t>> remembered;
constexpr std::size_t Kept = 32;

} // namespace

void RememberContent(const CFileStatus& status, std::uint64_t digest)
{
    if (!status.regular)
        return;
    std::lock_guard<std::mutex> hold(rememberedLock);
    // Dropping an equal state first keeps each state in the list once, with its newest digest. The
    // front is then the entry remembered longest ago, which makes room when 32 are kept.
    std::erase_if(remembered, [&](const auto& r) { return SameFileState(r.first, status); });
    if (remembered.size() == Kept)
        remembered.erase(remembered.begin());
    remembered.emplace_back(status, digest);
}

bool RememberedContent(const CFileStatus& status, std::uint64_t& digest)
{
    std::lock_guard<std::mutex> hold(rememberedLock);
    for (const auto& [seen, value] : remembered)
        if (SameFileState(seen, status)) {
            digest = value;
            return true;
        }
    return false;
}

// The digest that tells a file's bytes apart when its identity changed: the same bytes give the same digest however
// the reads and saves that moved them split them into blocks, and any changed, added or dropped byte gives another.
#include "foundation/ContentDigest.h"
#include "foundation/ReadableFile.h"
#include "foundation/SafeSave.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace {

std::uint64_t DigestOf(const std::string& bytes, std::size_t block)
{
    CContentDigest d;
    for (std::size_t at = 0; at < bytes.size(); at += block)
        d.Add(std::string_view(bytes).substr(at, block));
    return d.Value();
}

TEST(ContentDigest, TheSameBytesInAnyBlocksAndNoOtherBytes)
{
    std::string bytes;
    for (int i = 0; i < 1000; ++i)
        bytes += "\tU 10 3 LI MK " + std::to_string(i) + " 0 1 Foot\n";
    const std::uint64_t whole = DigestOf(bytes, bytes.size());
    for (std::size_t block : {1u, 7u, 31u, 32u, 33u, 4096u})
        EXPECT_EQ(DigestOf(bytes, block), whole) << block;
    for (std::size_t at : {std::size_t(0), std::size_t(31), bytes.size() / 2, bytes.size() - 1}) {
        std::string changed = bytes;
        changed[at] ^= 1;
        EXPECT_NE(DigestOf(changed, 64), whole) << at;
    }
    EXPECT_NE(DigestOf(bytes + "\n", 64), whole);
    EXPECT_NE(DigestOf(bytes.substr(1), 64), whole);
    EXPECT_NE(DigestOf("", 1), DigestOf(std::string(1, '\0'), 1));
    EXPECT_NE(DigestOf(std::string(32, '\0'), 32), DigestOf(std::string(64, '\0'), 32));
}

// Digests are kept beside the files they describe (in recovery copies among others): a file's bytes must give the
// same digest in every build, so a faster way of taking it cannot change its value.
TEST(ContentDigest, KeepsItsValueForKnownBytes)
{
    std::string bytes;
    for (int i = 0; i < 100; ++i)
        bytes += "\tU 10 3 LI MK " + std::to_string(i) + " 0 1 Foot\n";
    EXPECT_EQ(DigestOf(bytes, 4096), 17084886936522845351ull);
    EXPECT_EQ(DigestOf("7\n", 1), 15758903241324224740ull);
}

// A read to the end and a save each leave the digest of what the file held, found by the file's state only.
TEST(ContentDigest, ReadsAndSavesRememberWhatTheFileHeld)
{
    CTempFolder folder;
    const std::string path = folder / "a.oob";
    const std::string text(200000, 'x');
    ASSERT_TRUE(SaveFileSafely(path, text));
    CFileStatus saved;
    ASSERT_TRUE(StatusOfPath(path, saved));
    std::uint64_t digest = 0;
    ASSERT_TRUE(RememberedContent(saved, digest)) << "the save's status is the file's, change time included";
    EXPECT_EQ(digest, DigestOf(text, text.size()));
    std::uint64_t read = 0;
    ASSERT_TRUE(DigestOfFile(path, saved, read));
    EXPECT_EQ(read, digest);

    WriteFileText(path, "y" + text.substr(1));
    CFileStatus changed;
    ASSERT_TRUE(StatusOfPath(path, changed));
    EXPECT_FALSE(RememberedContent(changed, digest));
    EXPECT_FALSE(DigestOfFile(path, saved, read)) << "no longer the file the status describes";
    std::string back;
    ReadFailure why;
    ASSERT_TRUE(ReadWholeFile(path, back, why));
    ASSERT_TRUE(RememberedContent(changed, digest));
    EXPECT_EQ(digest, DigestOf(back, 1000));
}

} // namespace

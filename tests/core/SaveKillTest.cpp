// A save killed at any moment leaves the old file or the new one, whole, and the next save clears what it left.
#include "foundation/SafeSave.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string Content(char fill, std::size_t size)
{
    std::string s(size, fill);
    for (std::size_t i = 0; i < size; i += 4096)
        s[i] = '\n';
    return s;
}

TEST(SaveKill, SigkillAtManyPointsLeavesTheOldOrTheNewFileWhole)
{
    CTempFolder folder;
    const std::string file = folder / "big.oob";
    const std::size_t size = 8u << 20;
    const std::string a = Content('a', size), b = Content('b', size);
    ASSERT_TRUE(SaveFileSafely(file, a));
    std::mt19937 random(7);
    int killedMidSave = 0;
    for (int round = 0; round < 40; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves the two contents in turn until it is killed.
            for (int i = 0;; ++i)
                SaveFileSafely(file, i % 2 ? a : b);
        }
        ::usleep(2000 + random() % 60000);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        const std::string now = ReadFileText(file);
        ASSERT_TRUE(now == a || now == b) << "round " << round << ": " << now.size() << " bytes";
        for (const std::string& name : folder.Names())
            if (name != "big.oob")
                ++killedMidSave;
    }
    // Most kills land in the middle of a save, so the clean-up was needed.
    EXPECT_GT(killedMidSave, 0);
    ASSERT_TRUE(SaveFileSafely(file, a));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"big.oob"});
    EXPECT_EQ(ReadFileText(file), a);
}

} // namespace

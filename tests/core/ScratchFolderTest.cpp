// Every test has a temporary folder of its own: new, empty, and the one that programs it starts are given.
#include "tests/support/TempPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

TEST(ScratchFolder, EachTestHasANewEmptyFolderOfItsOwn)
{
    const std::filesystem::path mine = ::testing::TempDir();
    ASSERT_TRUE(std::filesystem::is_directory(mine)) << mine;
    EXPECT_TRUE(std::filesystem::is_empty(mine)) << mine;
    EXPECT_EQ(std::filesystem::weakly_canonical(std::filesystem::temp_directory_path()),
              std::filesystem::weakly_canonical(mine));
    EXPECT_NE(mine.parent_path().filename().string().rfind("brondel-test-", 0), std::string::npos) << mine;

    CTempPath file("kept.txt");
    std::ofstream(file.path) << "x";
    EXPECT_EQ(std::filesystem::path(file.path).parent_path(), mine.parent_path());
}

} // namespace

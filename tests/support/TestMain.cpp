// The tests' main: every test runs with a temporary folder of its own, new and empty at its start and removed with
// everything in it at its end, so that tests running side by side never meet and a run leaves nothing behind.
// ::testing::TempDir(), std::filesystem::temp_directory_path() and the programs a test starts all name it.
#include "TestPlatform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The variables that name the temporary folder, on POSIX systems and on Windows.
const char* const TemporaryVariables[] = {"TEST_TMPDIR", "TMPDIR", "TMP", "TEMP"};

class CScratchFolders : public ::testing::EmptyTestEventListener
{
public:
    void OnTestStart(const ::testing::TestInfo&) override
    {
        saved.clear();
        for (const char* name : TemporaryVariables) {
            const char* value = std::getenv(name);
            saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        folder = MakeTemporaryFolder("brondel-test-");
        if (folder.empty())
            return;
        for (const char* name : TemporaryVariables)
            SetEnvironment(name, folder);
    }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        for (const auto& [name, value] : saved) {
            if (value)
                SetEnvironment(name.c_str(), *value);
            else
                UnsetEnvironment(name.c_str());
        }
        if (!folder.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
        }
        folder.clear();
    }

private:
    std::string folder;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // The listener list owns what it is given.
    ::testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<CScratchFolders>().release());
    return RUN_ALL_TESTS();
}

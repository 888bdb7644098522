#pragma once
// Another program holding a workspace's lock with a record of its own choosing.
#include "foundation/Platform.h"
#include "session/WorkspaceLock.h"

#include <gtest/gtest.h>

#include <string>

class COtherHolder
{
public:
    COtherHolder(const std::string& workspace, const std::string& record)
        : path(CWorkspaceLock::LockPathFor(workspace))
    {
        bool held = false;
        fd = TakeFileLock(path, held);
        EXPECT_GE(fd, 0) << path;
        if (fd >= 0) {
            EXPECT_TRUE(ReplaceLockedContent(fd, record));
        }
    }
    ~COtherHolder()
    {
        if (fd >= 0)
            RemoveLockedFile(fd, path);
    }
    COtherHolder(const COtherHolder&) = delete;
    COtherHolder& operator=(const COtherHolder&) = delete;

private:
    std::string path;
    int fd = -1;
};

inline const char* const AliceRecord = "user alice\nhost fieldpc\nprocess 4242\nstarted 1797681600\n";

// The In use question about a workspace that AliceRecord holds.
inline std::string AliceHolds(const std::string& workspace)
{
    return workspace + " is open in another Brondel (alice on fieldpc, process 4242, since " +
           LocalTimeText(1797681600) + ").\nDo you want to open it anyway?";
}

// The In use question about a workspace whose lock file cannot be read.
inline std::string UnnamedHolds(const std::string& workspace)
{
    return workspace + " is held by someone we cannot name: its lock file " + CWorkspaceLock::LockPathFor(workspace) +
           " cannot be read.\nDo you want to open it anyway?";
}

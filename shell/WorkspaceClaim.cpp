#include "shell/WorkspaceClaim.h"

#include "session/Session.h"
#include "session/WorkspaceLock.h"
#include "ui/UserPort.h"

bool ClaimWorkspace(CSession& session, CUserPort& port, const std::string& path, std::unique_ptr<CWorkspaceLock>& lock)
{
    lock.reset();
    // Opening the open workspace again keeps the lock the session has.
    if (session.Lock() && session.Lock()->Covers(path))
        return true;
    CLockHolder holder;
    if (CWorkspaceLock::Take(path, lock, holder) != CWorkspaceLock::Outcome::Held)
        return true;
    // Both editors then save over each other's changes; only the user can tell whether the other one is idle.
    return port.Ask(InUseText(path, holder) + "\nDo you want to open it anyway?", "In use", MessageAnswer::No);
}

void TakeFreedLock(CSession& session)
{
    if (!session.IsOpen() || session.Lock() || session.Workspace()->name.empty())
        return;
    std::unique_ptr<CWorkspaceLock> lock;
    CLockHolder holder;
    if (CWorkspaceLock::Take(session.Workspace()->name, lock, holder) == CWorkspaceLock::Outcome::Taken)
        session.MoveLock(std::move(lock));
}

#pragma once
// Before a command opens or writes a workspace file: the lock of that workspace, and the question when another
// editor has it open.
#include <memory>
#include <string>

class CSession;
class CUserPort;
class CWorkspaceLock;

// Takes the lock of the workspace at path into lock (none when the session's own lock is that workspace's, or
// when no lock can be made there). When a running editor holds it, asks "<path> is open in another Brondel (...).
// Do you want to open it anyway?": Yes goes on without a lock, No (the default) gives false and the command
// stops.
bool ClaimWorkspace(CSession& session, CUserPort& port, const std::string& path, std::unique_ptr<CWorkspaceLock>& lock);

// An editor that opened its workspace past the In use question holds no lock. Once the other editor has let go of
// it, this one takes it, so that a third editor is asked again.
void TakeFreedLock(CSession& session);

#pragma once
// The recovery copy of the open workspace's tree: a file in DATA/recovery/ written once the window has been idle
// after a change (undo and redo included), so that edits survive a crash, and removed when the order-of-battle
// file holds the tree again. Its first line names the workspace file, the order-of-battle file and the time; the
// rest is the text a save of the order of battle writes. The text is made on the window's thread in slices of
// bounded time, between which the window goes on with its events; a thread of its own writes it.
#include "model/OobTree.h"
#include "session/RecoveryWriter.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

class CSession;

// What a recovery file holds.
struct CRecoveryFile
{
    std::string path; // the recovery file itself
    std::string workspacePath;
    std::string oobPath;
    std::string time; // "YYYY-MM-DD HH:MM:SS", local time
    std::string text; // the order of battle as a save writes it
};

// False when the file cannot be read whole or is no recovery copy.
bool ReadRecoveryFile(const std::string& path, CRecoveryFile& file);
// dataFolder + "recovery/".
std::string RecoveryFolder(const std::string& dataFolder);
// The copy of the workspace at workspacePath: its file name and a short hash of the whole path, so that workspaces
// of one name in different folders keep copies of their own.
std::string RecoveryPathFor(const std::string& dataFolder, const std::string& workspacePath);
// The recovery files in dataFolder's recovery folder.
std::vector<std::string> RecoveryFilesIn(const std::string& dataFolder);

class CRecoveryCopy : public COobTreeListener
{
public:
    explicit CRecoveryCopy(std::string dataFolder);
    ~CRecoveryCopy() override;
    CRecoveryCopy(const CRecoveryCopy&) = delete;
    CRecoveryCopy& operator=(const CRecoveryCopy&) = delete;

    // The window has been idle: the copy is brought up to date with the tree (written when the tree changed since
    // the last copy and differs from the order-of-battle file, removed when the tree is what that file holds). True
    // when more of the text is still to be made: call again once the window has handled the events waiting.
    bool Idle(const CSession& session);
    // A workspace was opened: its tree is its file's. A copy found on disk is the offer's to decide on.
    void Opened();
    // The recovered tree was opened from the copy at path, which holds it.
    void Adopt(const CSession& session, const std::string& path);
    // The copy at path was written in this run, by an earlier opening of the workspace just opened: it is not offered
    // (no run ended), but taken as this workspace's copy, replaced at the next idle time or removed.
    void Inherit(const std::string& path);
    bool WroteInThisRun(const std::string& path) const { return written.count(path) != 0; }
    // The order-of-battle file holds the tree.
    void Saved();
    // The workspace closes: a tree equal to its file takes its copy with it, any other keeps an up-to-date one.
    void Closing(const CSession& session);
    // The desktop session is ending and the process may not see the end of it: the copy is brought up to date at
    // once, and on disk when this returns.
    void Flush(const CSession& session);
    // Removes the file at path once whatever is being written is done.
    void Remove(const std::string& path) { writer.Remove(path); }
    // Returns once every copy asked for is written or removed.
    void Wait() { writer.Wait(); }

    // True the first time path is reported as unreadable in this run. A copy reported so is left alone.
    bool FirstReport(const std::string& path) { return reported.insert(path).second; }
    // The copy at path was accepted at start-up: opening its workspace takes its tree without asking again.
    void Accept(const std::string& path) { accepted = path; }
    bool TakeAccepted(const std::string& path);

    // While an offer is deciding on the copy at the open workspace's path, no copy of the tree may replace it.
    void Hold(bool on) { held = on; }

    // How much of the text one Idle makes at most: checked after every `nodes` nodes against `time`.
    void SetSlice(std::size_t nodes, std::chrono::nanoseconds time)
    {
        sliceNodes = nodes;
        sliceTime = time;
    }

    // Any change of the tree ends a text being made in slices.
    void NodeAboutToBeInserted(const COobNode*, int) override { ++changes; }
    void NodeAboutToBeRemoved(const COobNode*) override { ++changes; }
    void NodeChanged(const COobNode*) override { ++changes; }
    void TreeAboutToBeReset() override { ++changes; }

private:
    struct CSnapshot;
    // The copy's path for the open workspace; empty when its paths cannot be named in the first line.
    std::string PathFor(const CSession& session) const;
    // The copy's path when the tree needs a new copy; empty when there is nothing to write (and a tree equal to its
    // file takes its copy away).
    std::string DuePath(const CSession& session);
    void StartSnapshot(const CSession& session, std::string path);
    // True once the text is whole; with `unbounded`, it is made whole now.
    bool ContinueSnapshot(const CSession& session, bool unbounded);
    // The text made goes to the writer; the copy now holds its revision.
    void HandOver();
    // The copy up to date with the tree now, the text made whole at once.
    void CatchUp(const CSession& session);
    void Forget();

    std::string dataFolder;
    CRecoveryWriter writer;
    std::unique_ptr<CSnapshot> snapshot;
    std::uint64_t changes = 0;
    // The file the last copy went to, and the revision it holds.
    std::string copyPath;
    bool copyExists = false;
    std::uint64_t copiedRevision = 0;
    std::size_t lastSize = 0;
    std::set<std::string> reported;
    std::set<std::string> written;
    std::string accepted;
    bool held = false;
    std::size_t sliceNodes = 2048;
    std::chrono::nanoseconds sliceTime = std::chrono::milliseconds(10);
};

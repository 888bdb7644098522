#pragma once
// The recovery copy of the open workspace's tree: a file in DATA/recovery/ written once the user has left the
// window alone for a moment after a change (undo and redo included), and never later than a few seconds after the
// first change it lacks (see RecoverySchedule.h), so that edits survive a crash; removed when the order-of-battle
// file holds the tree again. Each editor process keeps copies of its own (RecoveryFile.h tells what a copy holds).
// The text is made on the window's thread in slices of bounded time, between which the window goes on with its
// events; a thread of its own writes it.
#include "session/RecoveryFile.h"
#include "session/RecoverySchedule.h"
#include "session/RecoveryWriter.h"
#include "session/SessionWatcher.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <string>

class CRecoveryCopy : public CSessionWatcher
{
public:
    using Clock = CRecoverySchedule::Clock;

    explicit CRecoveryCopy(std::string dataFolder);
    // Once every job is done: the editor's file says when it ended while a copy of its own is left, else it goes.
    ~CRecoveryCopy() override;
    CRecoveryCopy(const CRecoveryCopy&) = delete;
    CRecoveryCopy& operator=(const CRecoveryCopy&) = delete;

    // This editor process, as its copies name it.
    const std::string& Editor() const { return editor; }
    const std::string& DataFolder() const { return dataFolder; }
    // The copy of the workspace at workspacePath that this editor would write.
    std::string PathOf(const std::string& workspacePath) const
    {
        return RecoveryPathFor(dataFolder, workspacePath, editor);
    }

    // The window's timer: when a copy is due it is brought up to date with the tree (written when the tree
    // differs from the order-of-battle file, removed when the tree is what that file holds). True when more of the
    // text is still to be made: call again once the window has handled the events waiting.
    bool Idle(const CSession& session);
    // A key, a click or the wheel (moving the pointer is none): the copy waits for the user to pause, but never
    // longer than the longest wait.
    void Input() { schedule.Input(clock()); }
    // The time the schedule goes by (a test's own clock).
    void SetClock(std::function<Clock::time_point()> now) { clock = std::move(now); }
    // The first failure to write or remove a copy in this run, as the user is told it ("Your unsaved changes
    // cannot be kept safe: <reason>."); empty when there is nothing (new) to tell.
    std::string TakeWarning();

    void Opened() override;
    void Saved() override;
    // A tree equal to its file takes its copy with it, any other keeps an up-to-date one.
    void Closing(const CSession& session) override;
    // The user let the changes go (Exit, then No to saving): the copy goes with them.
    void Discard(const CSession& session);

    // The recovered tree was opened from the copy at path, which holds it.
    void Adopt(const CSession& session, const std::string& path);
    // The copy at path is this editor's, left by an earlier opening of the workspace just opened in this run: it is
    // not offered (no run ended), but replaced at the next idle time or removed.
    void Inherit(const std::string& path);
    // The desktop session is ending and the process may not see the end of it: the copy is brought up to date at
    // once, and on disk when this returns, with the time the editor ended.
    void Flush(const CSession& session);
    // Removes the file at path once whatever is being written is done.
    void Remove(const std::string& path) { writer.Remove(path); }
    // Returns once every copy asked for is written or removed.
    void Wait() { writer.Wait(); }

    // True the first time path is reported in this run.
    bool FirstReport(const std::string& path) { return reported.insert(path).second; }
    // The copy at path was accepted at start-up: opening its workspace takes its tree without asking again.
    void Accept(const std::string& path) { accepted = path; }
    std::string TakeAccepted() { return std::exchange(accepted, std::string()); }

    // While an offer is deciding on a copy of the open workspace, no copy of the tree may replace it.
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
    void NodesChanged() override { ++changes; }
    void TreeAboutToBeReset() override { ++changes; }

private:
    struct CSnapshot;
    static constexpr std::uint64_t NoRevision = UINT64_MAX;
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
    // What the writer could not do: a copy not written is tried again, and the user is told once.
    void TakeFailures();
    // The editor's file, held from its first copy on.
    void HoldEditorFile();
    void WriteEnded();

    std::string dataFolder;
    std::string editor;
    int editorFile = -1;
    CRecoveryWriter writer;
    std::unique_ptr<CSnapshot> snapshot;
    std::uint64_t changes = 0;
    CRecoverySchedule schedule;
    std::function<Clock::time_point()> clock = [] { return Clock::now(); };
    std::uint64_t seenRevision = NoRevision;
    // The file the last copy went to, and the revision it holds.
    std::string copyPath;
    bool copyExists = false;
    std::uint64_t copiedRevision = 0;
    std::size_t lastSize = 0;
    bool warned = false;
    // The changes of the open tree were let go of: no copy until the tree changes again.
    bool discarded = false;
    std::string warning;
    std::set<std::string> reported;
    std::string accepted;
    bool held = false;
    std::size_t sliceNodes = 2048;
    std::chrono::nanoseconds sliceTime = std::chrono::milliseconds(10);
};

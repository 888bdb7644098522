#include "session/RecoveryCopy.h"

#include "foundation/Platform.h"
#include "model/OobLineCursor.h"
#include "model/OrderOfBattle.h"
#include "session/Session.h"

#include <atomic>
#include <ctime>

namespace {

// Unique among the editors that share a DATA folder: the process, when it started, and which copy keeper of the
// process (a test runs several one after the other).
std::string NewEditorName()
{
    static std::atomic<unsigned> made{0};
    return std::to_string(CurrentProcessId()) + "-" + std::to_string(static_cast<long long>(std::time(nullptr))) +
           "-" + std::to_string(++made);
}

} // namespace

struct CRecoveryCopy::CSnapshot
{
    CSnapshot(const COobTree& tree, std::string to) : path(std::move(to)), lines(tree, nullptr) {}

    std::string path;
    std::uint64_t revision = 0;
    std::uint64_t changes = 0;
    std::string text;
    COobLineCursor lines;
};

CRecoveryCopy::CRecoveryCopy(std::string folder) : dataFolder(std::move(folder)), editor(NewEditorName()) {}

CRecoveryCopy::~CRecoveryCopy()
{
    writer.Wait();
    if (editorFile < 0)
        return;
    bool left = false;
    const std::string own = "." + editor + ".recovery";
    for (const std::string& path : RecoveryFilesIn(dataFolder))
        left = left || (path.size() > own.size() && path.compare(path.size() - own.size(), own.size(), own) == 0);
    if (left) {
        WriteEnded();
        CloseDescriptor(editorFile);
    } else {
        RemoveLockedFile(editorFile, EditorFilePath(dataFolder, editor));
    }
}

void CRecoveryCopy::HoldEditorFile()
{
    if (editorFile >= 0)
        return;
    MakeFolder(RecoveryFolder(dataFolder));
    bool taken = false;
    editorFile = TakeFileLock(EditorFilePath(dataFolder, editor), taken);
}

void CRecoveryCopy::WriteEnded()
{
    if (editorFile >= 0)
        ReplaceLockedContent(editorFile, "ended " + std::to_string(static_cast<long long>(std::time(nullptr))) + "\n");
}

std::string CRecoveryCopy::PathFor(const CSession& session) const
{
    const CWorkspace& w = *session.Workspace();
    if (w.name.empty() || w.OobFile.empty() || !FitsRecoveryHeader(w.name) || !FitsRecoveryHeader(w.OobFile) ||
        !FitsRecoveryHeader(w.TargetFile) || !FitsRecoveryHeader(session.SkippedFrom()))
        return {};
    return PathOf(w.name);
}

std::string CRecoveryCopy::TakeWarning()
{
    TakeFailures();
    return std::exchange(warning, std::string());
}

void CRecoveryCopy::TakeFailures()
{
    for (const CRecoveryWriter::CFailure& failure : writer.TakeFailures()) {
        if (failure.write && copyExists && failure.path == copyPath) {
            // Whatever is there does not hold the tree: the next idle time tries again.
            copiedRevision = NoRevision;
            schedule.Changed(clock());
        }
        if (!warned) {
            warned = true;
            warning = "Your unsaved changes cannot be kept safe: " + failure.path +
                      (failure.write ? " could not be written (" : " could not be removed (") + failure.reason +
                      ").";
        }
    }
}

void CRecoveryCopy::Forget()
{
    snapshot.reset();
    copyPath.clear();
    copyExists = false;
    schedule.Done();
}

void CRecoveryCopy::Opened()
{
    Forget();
    seenRevision = NoRevision;
}

void CRecoveryCopy::Adopt(const CSession& session, const std::string& path)
{
    snapshot.reset();
    copyPath = path;
    copyExists = true;
    copiedRevision = session.Revision();
    seenRevision = session.Revision();
    schedule.Done();
}

void CRecoveryCopy::Inherit(const std::string& path)
{
    snapshot.reset();
    copyPath = path;
    copyExists = true;
    // Holds none of this workspace's revisions.
    copiedRevision = NoRevision;
}

void CRecoveryCopy::Saved()
{
    snapshot.reset();
    if (copyExists)
        writer.Remove(copyPath);
    copyExists = false;
    schedule.Done();
}

void CRecoveryCopy::Discard(const CSession& session)
{
    Saved();
    // Until the tree changes again.
    seenRevision = session.Revision();
    // Closing the workspace now keeps no copy of the changes let go of.
    discarded = true;
}

void CRecoveryCopy::StartSnapshot(const CSession& session, std::string path)
{
    snapshot = std::make_unique<CSnapshot>(session.Tree(), std::move(path));
    snapshot->revision = session.Revision();
    snapshot->changes = changes;
    const CWorkspace& w = *session.Workspace();
    CRecoveryFile header;
    header.workspacePath = w.name;
    header.oobPath = w.OobFile;
    header.targetPath = w.TargetFile;
    header.time = RecoveryTimeText(static_cast<long long>(std::time(nullptr)));
    header.editor = editor;
    const CFileIdentity* base = session.KnownFiles.Find(w.OobFile);
    if (base)
        header.base = *base;
    header.skippedLines = session.SkippedLines();
    header.skippedFrom = session.SkippedLines() > 0 ? session.SkippedFrom() : std::string();
    // One allocation for the whole text: growing it would copy what was made so far, inside one slice. The first
    // copy after an open goes by the size of the file the tree was read from.
    const std::size_t expected = lastSize > 0 ? lastSize : base ? base->size : 0;
    snapshot->text = RecoveryHeader(header);
    snapshot->text.reserve(snapshot->text.size() + expected + expected / 8 + 4096);
    session.Oob()->AppendHeader(snapshot->text);
}

bool CRecoveryCopy::ContinueSnapshot(const CSession& session, bool unbounded)
{
    const COrderOfBattle& oob = *session.Oob();
    if (unbounded)
        return oob.WriteSlice(snapshot->text, snapshot->lines, SIZE_MAX);
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        if (oob.WriteSlice(snapshot->text, snapshot->lines, sliceNodes))
            return true;
        if (std::chrono::steady_clock::now() - start >= sliceTime)
            return false;
    }
}

std::string CRecoveryCopy::DuePath(const CSession& session)
{
    if (!session.IsOpen() || discarded)
        return {};
    if (session.OobState() == FileState::Saved) {
        Saved();
        return {};
    }
    const std::string path = PathFor(session);
    if (path.empty() || (copyExists && copyPath == path && copiedRevision == session.Revision()))
        return {};
    return path;
}

void CRecoveryCopy::HandOver()
{
    const std::string path = snapshot->path;
    lastSize = snapshot->text.size();
    HoldEditorFile();
    writer.Write(path, std::move(snapshot->text), true);
    // The workspace was saved under another name since (or its file replaced): its copy under the old one goes.
    if (copyExists && copyPath != path)
        writer.Remove(copyPath);
    copyPath = path;
    copyExists = true;
    copiedRevision = snapshot->revision;
    snapshot.reset();
    schedule.Done();
}

bool CRecoveryCopy::Idle(const CSession& session)
{
    TakeFailures();
    // In the middle of a command (a question asked inside a step) the tree is not what the command leaves.
    if (session.InStep() || held)
        return false;
    const Clock::time_point now = clock();
    if (!session.IsOpen() || session.OobState() == FileState::Saved) {
        if (session.IsOpen())
            Saved();
        seenRevision = session.Revision();
        snapshot.reset();
        schedule.Done();
        return false;
    }
    if (session.Revision() != seenRevision) {
        seenRevision = session.Revision();
        discarded = false;
        if (!(copyExists && copiedRevision == seenRevision))
            schedule.Changed(now);
    }
    if (!schedule.Due(now))
        return false;
    const std::string path = DuePath(session);
    if (path.empty()) {
        snapshot.reset();
        schedule.Done();
        return false;
    }
    // A text begun before a change, or for another file, is of no use now.
    if (snapshot && (snapshot->revision != session.Revision() || snapshot->changes != changes ||
                     snapshot->path != path))
        snapshot.reset();
    if (!snapshot)
        StartSnapshot(session, path);
    // Past the longest wait the text is made whole now: a stream of changes between slices cannot put it off.
    if (!ContinueSnapshot(session, schedule.Overdue(now)))
        return true;
    HandOver();
    return false;
}

void CRecoveryCopy::CatchUp(const CSession& session)
{
    const std::string path = DuePath(session);
    if (path.empty())
        return;
    snapshot.reset();
    StartSnapshot(session, path);
    ContinueSnapshot(session, true);
    HandOver();
}

void CRecoveryCopy::Closing(const CSession& session)
{
    // Nothing follows that could change the tree.
    CatchUp(session);
    Forget();
    discarded = false;
}

void CRecoveryCopy::Flush(const CSession& session)
{
    CatchUp(session);
    writer.Wait();
    WriteEnded();
}

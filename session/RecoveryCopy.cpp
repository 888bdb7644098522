#include "session/RecoveryCopy.h"

#include "foundation/FilePaths.h"
#include "foundation/Platform.h"
#include "foundation/ReadableFile.h"
#include "model/OobLineCursor.h"
#include "model/OrderOfBattle.h"
#include "model/TextHash.h"
#include "session/Session.h"

#include <cstdio>
#include <ctime>

namespace {

const char* const Mark = "Brondel recovery";
const char* const Extension = ".recovery";

// A field of the first line cannot hold these: the line would not read back.
bool FitsFirstLine(const std::string& path)
{
    return !path.empty() && path.find_first_of("|\r\n") == std::string::npos;
}

std::string LocalTimeNow()
{
    const std::time_t now = std::time(nullptr);
    char text[32] = "";
    // Called on the window's thread only.
    if (const std::tm* local = std::localtime(&now))
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", local);
    return text;
}

} // namespace

bool ReadRecoveryFile(const std::string& path, CRecoveryFile& file)
{
    std::string content;
    ReadFailure why;
    if (!ReadWholeFile(path, content, why))
        return false;
    const std::size_t end = content.find('\n');
    if (end == std::string::npos)
        return false;
    std::string first = content.substr(0, end);
    if (!first.empty() && first.back() == '\r')
        first.pop_back();
    std::vector<std::string> fields;
    for (std::size_t start = 0; start < first.size();) {
        const std::size_t bar = first.find('|', start);
        if (bar == std::string::npos)
            return false; // every field ends with "|"
        fields.push_back(first.substr(start, bar - start));
        start = bar + 1;
    }
    if (fields.size() != 4 || fields[0] != Mark || fields[1].empty() || fields[2].empty())
        return false;
    file.path = path;
    file.workspacePath = fields[1];
    file.oobPath = fields[2];
    file.time = fields[3];
    file.text = content.substr(end + 1);
    return true;
}

std::string RecoveryFolder(const std::string& dataFolder)
{
    return dataFolder + "recovery/";
}

std::string RecoveryPathFor(const std::string& dataFolder, const std::string& workspacePath)
{
    char hash[16];
    std::snprintf(hash, sizeof hash, ".%08x", static_cast<unsigned>(HashKeyText(workspacePath) & 0xffffffffu));
    // Room for the hash, the extension and a save's temporary tag within the longest file name.
    std::string name = FileNamePart(workspacePath).substr(0, 160);
    return RecoveryFolder(dataFolder) + name + hash + Extension;
}

std::vector<std::string> RecoveryFilesIn(const std::string& dataFolder)
{
    const std::string folder = RecoveryFolder(dataFolder);
    const std::string extension = Extension;
    std::vector<std::string> paths;
    for (const std::string& name : FileNamesIn(folder))
        if (name.size() > extension.size() &&
            name.compare(name.size() - extension.size(), extension.size(), extension) == 0)
            paths.push_back(folder + name);
    return paths;
}

// --- The copy of the open workspace -------------------------------------------------------------------------------

struct CRecoveryCopy::CSnapshot
{
    CSnapshot(const COobTree& tree, std::string to) : path(std::move(to)), lines(tree, nullptr) {}

    std::string path;
    std::uint64_t revision = 0;
    std::uint64_t changes = 0;
    std::string text;
    COobLineCursor lines;
};

CRecoveryCopy::CRecoveryCopy(std::string folder) : dataFolder(std::move(folder)) {}

CRecoveryCopy::~CRecoveryCopy() = default;

std::string CRecoveryCopy::PathFor(const CSession& session) const
{
    const CWorkspace& w = *session.Workspace();
    if (!FitsFirstLine(w.name) || !FitsFirstLine(w.OobFile))
        return {};
    return RecoveryPathFor(dataFolder, w.name);
}

bool CRecoveryCopy::TakeAccepted(const std::string& path)
{
    const bool taken = !accepted.empty() && accepted == path;
    accepted.clear();
    return taken;
}

void CRecoveryCopy::Forget()
{
    snapshot.reset();
    copyPath.clear();
    copyExists = false;
}

void CRecoveryCopy::Opened()
{
    Forget();
}

void CRecoveryCopy::Adopt(const CSession& session, const std::string& path)
{
    snapshot.reset();
    copyPath = path;
    copyExists = true;
    copiedRevision = session.Revision();
    written.insert(path);
}

void CRecoveryCopy::Inherit(const std::string& path)
{
    snapshot.reset();
    copyPath = path;
    copyExists = true;
    // Holds none of this workspace's revisions.
    copiedRevision = UINT64_MAX;
}

void CRecoveryCopy::Saved()
{
    snapshot.reset();
    if (copyExists)
        writer.Remove(copyPath);
    copyExists = false;
}

void CRecoveryCopy::StartSnapshot(const CSession& session, std::string path)
{
    snapshot = std::make_unique<CSnapshot>(session.Tree(), std::move(path));
    snapshot->revision = session.Revision();
    snapshot->changes = changes;
    // One allocation for the whole text: growing it would copy what was made so far, inside one slice.
    snapshot->text.reserve(lastSize + lastSize / 8 + 4096);
    const CWorkspace& w = *session.Workspace();
    snapshot->text.append(Mark).append("|").append(w.name).append("|").append(w.OobFile).append("|");
    snapshot->text.append(LocalTimeNow()).append("|\n");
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
    if (!session.IsOpen())
        return {};
    if (session.OobState() == FileState::Saved) {
        Saved();
        return {};
    }
    const std::string path = PathFor(session);
    if (path.empty() || reported.count(path) ||
        (copyExists && copyPath == path && copiedRevision == session.Revision()))
        return {};
    return path;
}

void CRecoveryCopy::HandOver()
{
    const std::string path = snapshot->path;
    lastSize = snapshot->text.size();
    written.insert(path);
    writer.Write(path, std::move(snapshot->text));
    // The workspace was saved under another name since: its copy under the old one goes.
    if (copyExists && copyPath != path)
        writer.Remove(copyPath);
    copyPath = path;
    copyExists = true;
    copiedRevision = snapshot->revision;
    snapshot.reset();
}

bool CRecoveryCopy::Idle(const CSession& session)
{
    // In the middle of a command (a question asked inside a step) the tree is not what the command leaves.
    if (session.InStep() || held)
        return false;
    const std::string path = DuePath(session);
    if (path.empty()) {
        snapshot.reset();
        return false;
    }
    // A text begun before a change, or for another file, is of no use now.
    if (snapshot && (snapshot->revision != session.Revision() || snapshot->changes != changes ||
                     snapshot->path != path))
        snapshot.reset();
    if (!snapshot)
        StartSnapshot(session, path);
    if (!ContinueSnapshot(session, false))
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
}

void CRecoveryCopy::Flush(const CSession& session)
{
    CatchUp(session);
    writer.Wait();
}

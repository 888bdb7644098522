#include "shell/RecoveryOffer.h"

#include "foundation/FilePaths.h"
#include "foundation/Platform.h"
#include "foundation/ReadableFile.h"
#include "foundation/SafeSave.h"
#include "model/OrderOfBattle.h"
#include "session/Session.h"
#include "shell/WorkspaceCommands.h"
#include "ui/UserPort.h"

#include <algorithm>
#include <vector>

namespace {

const char* const Caption = "Recover";

std::string EndedAt(const CRecoveryCopy& copy, const CRecoveryFile& file)
{
    // A killed editor could not say when it ended: its last copy is the latest time known.
    const std::int64_t ended = EditorEnded(copy.DataFolder(), file.editor);
    return ended > 0 ? RecoveryTimeText(ended) : file.time;
}

std::string NotSaved(const CRecoveryCopy& copy, const CRecoveryFile& file)
{
    return "Changes to " + file.oobPath + " were not saved when Brondel ended at " + EndedAt(copy, file) + ".\n";
}

bool AskToRecover(const CRecoveryCopy& copy, CUserPort& port, const CRecoveryFile& file)
{
    // Another save (a spelling of the workspace of its own, another program) came after the copy's tree was read.
    if (!SameBase(file.base, CFileIdentity::Of(file.oobPath)))
        return port.Ask(NotSaved(copy, file) + file.oobPath +
                            " has changed since they were made: recovering them replaces what it holds now.\nDo you "
                            "want to recover them?",
                        Caption, MessageAnswer::No);
    return port.Ask(NotSaved(copy, file) + "Do you want to recover them?", Caption);
}

// The editor a copy's file name ends with ("<name>.<hash>.<editor>.recovery").
std::string EditorOfName(const std::string& path)
{
    const std::string name = FileNamePart(path);
    const std::size_t end = name.rfind('.');
    const std::size_t start = end == std::string::npos ? end : name.rfind('.', end - 1);
    return start == std::string::npos ? std::string() : name.substr(start + 1, end - start - 1);
}

bool Holds(const CSession& session, const std::string& text)
{
    std::string opened;
    session.Oob()->AppendHeader(opened);
    session.Oob()->WriteTree(opened, session.Tree(), nullptr);
    return opened == text;
}

// Hold for the life of a scope: the window's idle time may come while a question is up.
class CHeldCopy
{
public:
    explicit CHeldCopy(CRecoveryCopy& c) : copy(c) { copy.Hold(true); }
    ~CHeldCopy() { copy.Hold(false); }
    CHeldCopy(const CHeldCopy&) = delete;
    CHeldCopy& operator=(const CHeldCopy&) = delete;

private:
    CRecoveryCopy& copy;
};

// The open workspace takes the copy's tree.
void TakeTree(CSession& session, CRecoveryCopy& copy, CUserPort& port, CRecoveryFile& file)
{
    const std::string oob = session.Workspace()->OobFile;
    session.ReloadText(std::move(file.text));
    if (file.skippedLines > 0)
        session.CarrySkippedLines(file.skippedLines, file.skippedFrom);
    // The file as the copy's tree found it: a change made to it since is asked about before a save replaces it.
    if (SameFile(oob, file.oobPath) && !SameBase(file.base, CFileIdentity::Of(oob)))
        session.KnownFiles.Record(oob, file.base);
    copy.Adopt(session, file.path);
    ReportSkippedLines(session, port);
}

// Reported once: removed, or kept aside under another name so that it is not reported again.
void ReportDamaged(CRecoveryCopy& copy, CUserPort& port, const std::string& path)
{
    if (!copy.FirstReport(path))
        return;
    const std::string aside = path + ".damaged";
    if (!port.Ask("The recovery copy " + path + " is damaged and cannot be opened.\nDo you want to remove it? No "
                  "keeps it as " + FileNamePart(aside) + ".",
                  Caption, MessageAnswer::No)) {
        if (CopyWholeFile(path, aside) != CopyResult::Copied)
            return;
    }
    copy.Remove(path);
}

// The copy of a workspace that is no longer there: its tree in a new workspace, or the copy removed.
bool OfferWithoutWorkspace(CSession& session, CRecoveryCopy& copy, CUserPort& port, CRecentList& recent,
                           CRecoveryFile& file)
{
    if (port.Ask(NotSaved(copy, file) + "They belong to the workspace " + file.workspacePath +
                     ", which is no longer there.\nDo you want to open them in a new workspace?",
                 Caption)) {
        CHeldCopy held(copy);
        if (NewWorkspaceFor(session, port, recent, file.oobPath, file.targetPath)) {
            TakeTree(session, copy, port, file);
            return true;
        }
        return false;
    }
    if (port.Ask("Do you want to remove the recovery copy of these changes?", Caption, MessageAnswer::No))
        copy.Remove(file.path);
    return false;
}

// Editors' files whose editor ended and whose copies are all gone.
void RemoveEndedEditors(CRecoveryCopy& copy, const std::vector<std::string>& copies)
{
    const std::string extension = ".editor";
    const std::string folder = RecoveryFolder(copy.DataFolder());
    for (const std::string& name : FileNamesIn(folder)) {
        if (name.size() <= extension.size() ||
            name.compare(name.size() - extension.size(), extension.size(), extension) != 0)
            continue;
        const std::string editor = name.substr(0, name.size() - extension.size());
        if (editor == copy.Editor() || EditorRuns(copy.DataFolder(), editor) ||
            std::any_of(copies.begin(), copies.end(), [&](const std::string& c) { return EditorOfName(c) == editor; }))
            continue;
        copy.Remove(folder + name);
    }
}

} // namespace

void CRecoveryKeeper::Settled(CSession& session, CUserPort& port)
{
    OfferRecoveryOnOpen(session, *this, port);
}

void OfferRecoveryAtStart(CSession& session, CRecoveryCopy& copy, CUserPort& port, CRecentList& recent)
{
    const std::vector<std::string> paths = RecoveryFilesIn(session.DataFolder());
    RemoveEndedEditors(copy, paths);
    std::vector<CRecoveryFile> found;
    for (const std::string& path : paths) {
        const std::string editor = EditorOfName(path);
        // A running editor keeps its copies up to date: its changes were not lost.
        if (editor == copy.Editor() || EditorRuns(session.DataFolder(), editor))
            continue;
        CRecoveryFile file;
        if (ReadRecoveryFile(path, file))
            found.push_back(std::move(file));
        else if (PathTaken(path))
            ReportDamaged(copy, port, path);
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const CRecoveryFile& a, const CRecoveryFile& b) { return a.time > b.time; });
    for (CRecoveryFile& file : found) {
        // Nothing to recover when the file holds the very text (the tree read back from it is compared again once
        // its workspace opens).
        std::string onDisk;
        ReadFailure why;
        if (ReadWholeFile(file.oobPath, onDisk, why) && onDisk == file.text) {
            copy.Remove(file.path);
            continue;
        }
        if (!FileExists(file.workspacePath)) {
            if (OfferWithoutWorkspace(session, copy, port, recent, file))
                return;
            continue;
        }
        if (!AskToRecover(copy, port, file)) {
            copy.Remove(file.path);
            continue;
        }
        copy.Accept(file.path);
        OpenWorkspaceFile(session, port, recent, file.workspacePath);
        // Not taken when the workspace could not be opened: the copy stays for another time.
        copy.TakeAccepted();
        return;
    }
}

void OfferRecoveryOnOpen(CSession& session, CRecoveryCopy& copy, CUserPort& port)
{
    if (!session.IsOpen())
        return;
    // A copy the workspace closed with a moment ago is on disk before it is looked for.
    copy.Wait();
    const std::string accepted = copy.TakeAccepted();
    const std::string& workspace = session.Workspace()->name;
    std::vector<CRecoveryFile> found;
    for (const std::string& path : RecoveryFilesIn(session.DataFolder())) {
        const std::string editor = EditorOfName(path);
        if (editor != copy.Editor() && EditorRuns(session.DataFolder(), editor))
            continue;
        CRecoveryFile file;
        // A damaged copy is the start-up's to report.
        if (!ReadRecoveryFile(path, file) || !SameFile(file.workspacePath, workspace))
            continue;
        if (file.editor == copy.Editor()) {
            copy.Inherit(path);
            return;
        }
        found.push_back(std::move(file));
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const CRecoveryFile& a, const CRecoveryFile& b) { return a.time > b.time; });
    CHeldCopy held(copy);
    for (CRecoveryFile& file : found) {
        if (file.path != accepted && (Holds(session, file.text) || !AskToRecover(copy, port, file))) {
            copy.Remove(file.path);
            continue;
        }
        TakeTree(session, copy, port, file);
        return;
    }
}

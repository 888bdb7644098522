#include "reports/GetData.h"

#include "foundation/FilePaths.h"
#include "foundation/ReadableFile.h"
#include "model/GameData.h"
#include "model/OrderOfBattle.h"
#include "reports/GetDataDlg.h"
#include "session/FileIdentity.h"
#include "session/OwnFiles.h"
#include "session/Session.h"
#include "ui/UserPort.h"

#include <cstdint>
#include <utility>

namespace {

constexpr const char* Caption = "Get Data";

// The order of battle and its backup may take an order of battle; the workspace's other files may not.
bool WritesOverAnotherOwnFile(const CSession& session, const std::string& path)
{
    const CWorkspace& w = *session.Workspace();
    return IsOwnFile(session, path) && !SameFile(path, session.Oob()->name) && !SameFile(path, w.OobFile) &&
           !SameFile(path, w.BackupFile);
}

} // namespace

namespace {

// The data file read whole first: a file that fails part way must not even clear the marker.
bool ReadGameDataFile(const CSession& session, const std::string& data, std::string& text)
{
    ReadFailure why;
    return session.IsOpen() && ReadWholeFile(data, text, why);
}

} // namespace

bool ApplyGameDataFile(CSession& session, const std::string& data, unsigned options, std::string* refusal)
{
    std::string text;
    if (!ReadGameDataFile(session, data, text))
        return false;
    // Refused before the step begins, so that not even the marker changes.
    if (std::string why = GameDataRefusal(text, session.Tree(), options); !why.empty()) {
        if (refusal)
            *refusal = std::move(why);
        return false;
    }
    // One step to undo, holding the items it changed and the subtrees it removed.
    return session.ChangeInOneStep("Get data", [&](COobTree& tree, CTreeEdits& edits) {
        ApplyGameDataText(std::move(text), tree, options, &edits);
        return true;
    });
}

void GetData(CSession& session, CUserPort& port)
{
    if (!session.IsOpen())
        return;
    CGetDataDlg dlg(port, session.DataFolder()); // where its file dialogs start
    if (port.RunModal(dlg) != DialogOk)
        return;
    if (dlg.Output == CGetDataDlg::OtherOob && WritesOverAnotherOwnFile(session, dlg.OtherFile)) {
        port.ReportWriteError(dlg.OtherFile);
        return;
    }
    const std::string data = dlg.DataFile;
    const unsigned options = dlg.Options();
    if (dlg.Output == CGetDataDlg::ThisOob) {
        std::string refusal;
        if (ApplyGameDataFile(session, data, options, &refusal))
            port.Inform("Data was read from file : " + data, Caption);
        else if (!refusal.empty())
            port.ShowError(refusal);
        else
            port.ShowError("Error while opening the file " + data + "!");
        return;
    }
    std::string text;
    if (!ReadGameDataFile(session, data, text)) {
        port.ShowError("Error while opening the file " + data + "!");
        return;
    }
    if (const std::string refusal = GameDataRefusal(text, session.Tree(), options); !refusal.empty()) {
        port.ShowError(refusal);
        return;
    }
    COrderOfBattle& oob = *session.Oob();
    const std::string own = oob.name;
    const std::string other = dlg.OtherFile;
    // Asked before the tree changes: No leaves the tree, its history and the file as they were.
    if (!MayReplaceFiles(session.KnownFiles, port, {other}))
        return;
    bool written = false;
    // The other file takes the changes; the open tree stays as it was, edits not yet saved included, unless that
    // file is the document's own. Written to another file, the change starts a new history, as opening one does.
    const bool kept = session.ChangeForWriting(
        [&](COobTree& tree, CTreeEdits& edits) { ApplyGameDataText(std::move(text), tree, options, &edits); },
        [&](const COobTree& changed) {
            written = oob.SaveFile(other, changed);
            oob.name = own;
            if (written)
                session.KnownFiles.Record(other);
            // A backup that took the changes holds the changed tree, not the one the tree goes back to.
            if (written && !SameFile(other, own) && SameFile(other, session.Workspace()->BackupFile))
                session.MarkBackedUp();
            return written && SameFile(other, own);
        });
    // The document's own file took the changes: the tree keeps them, so it is again what the file holds.
    if (kept)
        session.MarkSaved();
    if (written)
        port.Inform("Data was saved to file : " + other, Caption);
    else
        port.ReportWriteError(other);
}

#include "reports/GetData.h"

#include "foundation/FilePaths.h"
#include "foundation/ReadableFile.h"
#include "model/GameData.h"
#include "model/OrderOfBattle.h"
#include "reports/GetDataDlg.h"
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

bool ApplyGameDataFile(CSession& session, const std::string& data, unsigned options)
{
    // Read whole first: a file that fails part way must not even clear the marker.
    std::string text;
    ReadFailure why;
    if (!session.IsOpen() || !ReadWholeFile(data, text, why))
        return false;
    // One step to undo, holding the items it changed and the subtrees it removed.
    return session.ChangeWhole("Get data", [&](COobTree& tree, CTreeEdits& edits) {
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
    COrderOfBattle& oob = *session.Oob();
    const std::string own = oob.name;
    const std::uint64_t revision = session.Revision();
    if (!ApplyGameDataFile(session, data, options)) {
        port.ShowError("Error while opening the file " + data + "!");
        return;
    }
    if (dlg.Output == CGetDataDlg::ThisOob) {
        port.Inform("Data was read from file : " + data, Caption);
        return;
    }
    const std::string other = dlg.OtherFile;
    const bool written = oob.SaveFile(other, session.Tree());
    oob.name = own;
    if (written && SameFile(other, own)) {
        // The document's own file took the changes: the tree keeps them, so it is again what the file holds.
        session.MarkSaved();
    } else {
        // A backup that took the changes holds this tree, not the one it goes back to.
        if (written && SameFile(other, session.Workspace()->BackupFile))
            session.MarkBackedUp();
        // The other file takes the changes; the open tree goes back to what it was, edits not yet saved included.
        if (session.Revision() != revision)
            session.Undo();
    }
    // Written to another file, the change starts a new history, as opening a file does.
    session.ClearHistory();
    if (written)
        port.Inform("Data was saved to file : " + other, Caption);
    else
        port.ReportWriteError(other);
}

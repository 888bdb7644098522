/*
 * Carries out two menu commands that write workspace data to disk through the user port. Each
 * returns quietly without an open session or when the user declines, and reports only a refused or
 * failed write.
 */
#include "reports/DeployCommands.h"

#include "catalogue/Catalogue.h"
#include "model/OrderOfBattle.h"
#include "session/OwnFiles.h"
#include "session/FileIdentity.h"
#include "session/Session.h"
#include "ui/FileFilters.h"
#include "ui/UserPort.h"

namespace {

constexpr const char* Caption = "Save";

} // namespace

void DeployOob(CSession& session, CUserPort& port)
{
    if (!session.IsOpen())
        return;
    COrderOfBattle& oob = *session.Oob();
    if (!port.Ask("Do you want to deploy this oob to another file?", Caption))
        return;
    auto path = port.ChooseSaveFile({FileFilters::Oob, "oob", session.DataFolder(), true});
    if (!path)
        return;
    if (IsOwnFile(session, *path)) {
        port.ReportWriteError(*path);
        return;
    }
    const bool written = oob.SaveFile(*path, session.Tree());
    // Set before the result is looked at, so the document names the workspace's own file after a
    // failed write as well.
    oob.name = session.Workspace()->OobFile;
    if (!written)
        port.ReportWriteError(*path);
}

void SaveTargetFile(CSession& session, CUserPort& port)
{
    if (!session.IsOpen())
        return;
    CCatalogue& catalogue = *session.Catalogue();
    if (!port.Ask("Do you want to overwrite Target File?", Caption))
        return;
    if (!MayReplaceFiles(session.KnownFiles, port, {catalogue.path}))
        return;
    // Recorded only once the write has succeeded, in the same KnownFiles that MayReplaceFiles is
    // given before the next overwrite.
    if (catalogue.SaveFile(catalogue.path))
        session.KnownFiles.Record(catalogue.path);
    else
        port.ReportWriteError(catalogue.path);
}

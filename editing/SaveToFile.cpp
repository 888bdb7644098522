/*
 * Saves the selected part of the tree to a text file the user chooses, after a confirming
 * question.
 */
#include "editing/SaveToFile.h"

#include "session/OwnFiles.h"
#include "session/Session.h"
#include "ui/FileFilters.h"
#include "ui/UserPort.h"

void SaveItemToFile(CSession& session, CUserPort& port)
{
    if (!session.IsOpen())
        return;
    if (!port.Ask("Do you want to save this item to a text file?", "Save"))
        return;
    const std::optional<std::string> path =
        port.ChooseSaveFile({FileFilters::Text, "txt", session.DataFolder(), true});
    if (!path)
        return;
    // Checked before SaveTree opens the path, so the session's own files are not overwritten; the
    // user sees an ordinary write error.
    if (IsOwnFile(session, *path)) {
        port.ReportWriteError(*path);
        return;
    }
    if (!session.Oob()->SaveTree(*path, session.Tree(), session.Tree().Selected()))
        port.ReportWriteError(*path);
}

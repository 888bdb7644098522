/*
 * Leads from a question through a save dialog and the options to a written report, then confirms
 * it or reports the write error. No to the first question, or a cancelled dialog, ends quietly; No
 * to a later one only leaves an option out.
 */
#include "reports/ReportCommands.h"

#include "model/HtmlText.h"
#include "model/OrderOfBattle.h"
#include "session/OwnFiles.h"
#include "session/Session.h"
#include "ui/FileFilters.h"
#include "ui/UserPort.h"

namespace {

constexpr const char* Caption = "Report";

} // namespace

void CreateReport(ReportKind kind, const CSession& session, CUserPort& port)
{
    if (!session.IsOpen())
        return;
    const COrderOfBattle& oob = *session.Oob();
    const COobTree& tree = session.Tree();
    const CReportKindRow& row = ReportKindRow(kind);
    const std::string title = row.title;
    if (!port.Ask("Do you want to create a " + title + " Report?", Caption))
        return;
    auto path = port.ChooseSaveFile(
        {row.html ? FileFilters::Html : FileFilters::Text, row.html ? "html" : "txt", session.DataFolder(), true});
    if (!path)
        return;
    // Checked before WriteReport gets the path, since a report written there would replace a file
    // the workspace depends on.
    if (IsOwnFile(session, *path)) {
        port.ReportWriteError(*path);
        return;
    }
    // Text kinds keep 0; an HTML kind with only the second question answered Yes passes just
    // ReportImages.
    unsigned options = 0;
    if (row.html) {
        if (port.Ask("Add cost values to report?", Caption))
            options |= ReportCosts;
        if (port.Ask("Add images to report?", Caption))
            options |= ReportImages;
    }
    const bool written = WriteReport(kind, *path, oob, tree, options);
    if (written)
        port.Inform(title + " Report created in : " + *path, Caption);
    else
        port.ReportWriteError(*path);
}

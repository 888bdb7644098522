#include "reports/ReportCommands.h"

#include "model/HtmlText.h"
#include "model/OrderOfBattle.h"
#include "session/OwnFiles.h"
#include "session/Session.h"
#include "ui/UserPort.h"

namespace {

constexpr const char* Caption = "Report";
constexpr const char* HtmlFilter = "HTML Files (*.html)|*.html|HTM Files (*.htm)|*.htm|";
constexpr const char* TextFilter = "Text Files (*.txt)|*.txt|";

struct CReportTexts
{
    const char* question;
    const char* confirmation;
};

CReportTexts Texts(ReportKind kind)
{
    switch (kind) {
    case ReportKind::Html:
        return {"Do you want to create a HTML Report?", "HTML Report created in : "};
    case ReportKind::Dhtml:
        return {"Do you want to create a DHTML Report?", "DHTML Report created in : "};
    case ReportKind::Leader:
        return {"Do you want to create a Leader Report?", "Leader Report created in : "};
    case ReportKind::Cost:
        return {"Do you want to create a Cost Report?", "Cost Report created in : "};
    case ReportKind::Key:
        break;
    }
    return {"Do you want to create a Key Report?", "Key Report created in : "};
}

} // namespace

void CreateReport(ReportKind kind, const CSession& session, CUserPort& port)
{
    if (!session.IsOpen())
        return;
    const COrderOfBattle& oob = *session.Oob();
    const COobTree& tree = session.Tree();
    const CReportTexts texts = Texts(kind);
    if (!port.Ask(texts.question, Caption))
        return;
    const bool html = kind == ReportKind::Html || kind == ReportKind::Dhtml;
    auto path = port.ChooseSaveFile({html ? HtmlFilter : TextFilter, html ? "html" : "txt", session.DataFolder(), true});
    if (!path)
        return;
    if (IsOwnFile(session, *path)) {
        port.ReportWriteError(*path);
        return;
    }
    bool written = false;
    if (html) {
        unsigned options = 0;
        if (port.Ask("Add cost values to report?", Caption))
            options |= ReportCosts;
        if (port.Ask("Add images to report?", Caption))
            options |= ReportImages;
        written = kind == ReportKind::Html ? oob.WriteHtmlReport(*path, tree, options)
                                           : oob.WriteDhtmlReport(*path, tree, options);
    } else if (kind == ReportKind::Leader) {
        written = oob.WriteLeaderReport(*path, tree);
    } else if (kind == ReportKind::Cost) {
        written = oob.WriteCostReport(*path, tree);
    } else {
        written = oob.WriteKeyReport(*path, tree);
    }
    if (written)
        port.Inform(texts.confirmation + *path, Caption);
    else
        port.ReportWriteError(*path);
}

#include "reports/DeployCommands.h"

#include "catalogue/Catalogue.h"
#include "model/OrderOfBattle.h"
#include "shell/UserPort.h"

namespace {

constexpr const char* Caption = "Save";
constexpr const char* DeployFilter = "Order Of Battle Files (*.oob)|*.oob|Text Files (*.txt)|*.txt|";

} // namespace

void DeployOob(CUserPort& port, COrderOfBattle& oob, const COobTree& tree, const std::string& programFolder,
               const std::string& ownOobFile)
{
    if (!port.Ask("Do you want to deploy this oob to another file?", Caption))
        return;
    auto path = port.ChooseSaveFile({DeployFilter, "oob", programFolder, true});
    if (!path)
        return;
    const bool written = oob.SaveFile(*path, tree);
    oob.name = ownOobFile;
    if (!written)
        port.ReportWriteError(*path);
}

void SaveTargetFile(CUserPort& port, CCatalogue& catalogue)
{
    if (!port.Ask("Do you want to overwrite Target File?", Caption))
        return;
    if (!catalogue.SaveFile(catalogue.path))
        port.ReportWriteError(catalogue.path);
}

// The document's reports and Get data.
#include "foundation/SafeSave.h"
#include "model/GameData.h"
#include "model/HtmlReport.h"
#include "model/OrderOfBattle.h"
#include "model/TextReports.h"

namespace {

// The report written as it is made, through a streamed save.
template <class Append>
bool SaveStreamed(const std::string& path, Append&& append)
{
    // The save owns the buffer and outlives the append call; the text and the spill callback both
    // refer to it, so an appender must not keep either past that call.
    CSafeSave save(path);
    append(save.Text(), [&save] { save.Spill(); });
    // Appenders return nothing, so Finish alone decides the result: a report counts as written
    // only when the save completes.
    return save.Finish();
}

} // namespace

bool COrderOfBattle::WriteDhtmlReport(const std::string& path, const COobTree& tree, unsigned options) const
{
    // Capturing by reference holds because SaveStreamed runs the lambda before it returns.
    return SaveStreamed(path, [&](std::string& out, const std::function<void()>& spill) {
        AppendDhtmlReport(out, tree, options, spill);
    });
}

bool COrderOfBattle::WriteHtmlReport(const std::string& path, const COobTree& tree, unsigned options) const
{
    return SaveStreamed(path, [&](std::string& out, const std::function<void()>& spill) {
        AppendHtmlReport(out, tree, options, spill);
    });
}

bool COrderOfBattle::WriteLeaderReport(const std::string& path, const COobTree& tree) const
{
    return SaveStreamed(path, [&](std::string& out, const std::function<void()>& spill) {
        AppendLeaderReport(out, tree, spill);
    });
}

bool COrderOfBattle::WriteCostReport(const std::string& path, const COobTree& tree) const
{
    return SaveStreamed(path, [&](std::string& out, const std::function<void()>& spill) {
        AppendCostReport(out, tree, spill);
    });
}

bool COrderOfBattle::WriteKeyReport(const std::string& path, const COobTree& tree) const
{
    return SaveStreamed(path, [&](std::string& out, const std::function<void()>& spill) {
        AppendKeyReport(out, tree, spill);
    });
}

bool COrderOfBattle::GetData(const std::string& path, COobTree& tree, unsigned options, CTreeEdits* edits)
{
    // Nothing is checked here; the result and a null edits are left to ApplyGameData.
    return ApplyGameData(path, tree, options, edits);
}

const COobNode* COrderOfBattle::FindByOutline(std::string_view outline, const COobTree& tree) const
{
    // The leading :: is needed: a plain FindByOutline would find this member first and the call
    // would recurse into itself without end.
    return ::FindByOutline(outline, tree);
}

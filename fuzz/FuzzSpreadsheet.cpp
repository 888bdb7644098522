// Any bytes as a spreadsheet read against the sample order of battle: the update never crashes or reads outside
// the text, the CSV reader's views and strings agree (and on how each record ended), a refused file brings no
// change, the updated tree's own export reads back without a change or a skipped row, and undo brings the sample
// back as it was.
#include "catalogue/Catalogue.h"
#include "foundation/CsvText.h"
#include "foundation/LineReader.h"
#include "fuzz/FuzzInputs.h"
#include "model/Item.h"
#include "model/ParsePrompts.h"
#include "reports/CsvExport.h"
#include "reports/CsvImport.h"
#include "session/Session.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string TreeText(const CSession& session)
{
    std::string out;
    session.Oob()->WriteTree(out, session.Tree(), nullptr);
    return out;
}

void CheckReader(std::string_view text)
{
    CCsvReader views(text), strings(text);
    std::vector<std::string_view> v;
    std::vector<std::string> s;
    while (views.Next(v)) {
        if (!strings.Next(s) || s.size() != v.size())
            std::abort();
        for (std::size_t i = 0; i < v.size(); ++i)
            if (s[i] != v[i])
                std::abort();
        if (views.LineNumber() != strings.LineNumber() || views.EndedWithLineEnd() != strings.EndedWithLineEnd() ||
            views.UnclosedField() != strings.UnclosedField() || views.SpanningField() != strings.SpanningField())
            std::abort();
        // A field that holds a line end or runs to the end names the line it opened on, which is one of the
        // record's.
        if ((views.SpanningField() != CCsvReader::None && views.SpanningLine() < views.LineNumber()) ||
            (views.UnclosedField() != CCsvReader::None && views.UnclosedLine() < views.LineNumber()))
            std::abort();
    }
    if (strings.Next(s))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckReader(text);

    CSilentPrompts prompts;
    CSession session(std::string(), prompts);
    COpenRequest request;
    request.workspace = std::make_unique<CWorkspace>();
    request.workspace->OobFile = SamplesFolder() + "/varnet.oob";
    std::string target;
    SampleCatalogue().WriteRecord(target, 0);
    CLineReader in;
    in.SetText(target);
    request.catalogue = std::make_unique<CCatalogue>();
    request.catalogue->ReadRecord(in);
    if (session.Open(std::move(request)).oobLoad != COrderOfBattle::Loaded)
        std::abort();
    const std::string before = TreeText(session);

    CSpreadsheetUpdate update = ReadSpreadsheetUpdate(text, session);
    if (update.Report().empty())
        std::abort();
    if (!update.error.empty() && (!update.changes.empty() || !update.skipped.empty()))
        std::abort();
    const bool changes = !update.changes.empty();
    ApplySpreadsheetUpdate(session, update);
    const CSpreadsheetUpdate again = ReadSpreadsheetUpdate(CsvExportText(session.Tree()), session);
    if (!again.changes.empty() || !again.skipped.empty() || !again.error.empty())
        std::abort();
    if (changes != session.CanUndo())
        std::abort();
    if (changes)
        session.Undo();
    if (TreeText(session) != before)
        std::abort();
    return 0;
}

// Any bytes as edits of an order of battle: the input's first line is a script of edits, the rest a target file
// followed by an order of battle (its lines after the "</F>" line, its header first). The order of battle is opened
// as the editor opens it, then changed as a user changes it: names, strengths, qualities, leaderships and supply
// points typed into the item editors and Accepted, the same values brought by "Update from spreadsheet", moves up
// and down, drags, undo and redo. Whatever the edits, the tree saved then loads again as the same tree: the same
// nesting, labels and lines.
#include "catalogue/Catalogue.h"
#include "editing/DropCommands.h"
#include "editing/TreeCommands.h"
#include "editors/EditLeaderDlg.h"
#include "editors/EditProperties.h"
#include "editors/EditSupplyDlg.h"
#include "editors/TroopEditorDlg.h"
#include "foundation/CsvText.h"
#include "foundation/LineReader.h"
#include "fuzz/FuzzInputs.h"
#include "model/Item.h"
#include "model/OobTree.h"
#include "model/OrderOfBattle.h"
#include "model/ParsePrompts.h"
#include "reports/CsvExport.h"
#include "reports/CsvImport.h"
#include "session/Session.h"
#include "ui/UserPort.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The script's bytes one at a time; 0 once they run out.
class CScript
{
public:
    explicit CScript(std::string_view bytes) : bytes(bytes) {}
    bool Done() const { return at >= bytes.size(); }
    unsigned Take() { return at < bytes.size() ? static_cast<unsigned char>(bytes[at++]) : 0u; }
    unsigned TakeWide() { return Take() << 8 | Take(); }

    // A number as a user types it: mostly within the editors' ranges, now and then beyond them or negative.
    std::string Number()
    {
        const unsigned wide = TakeWide();
        return std::to_string(static_cast<int>(wide % 4200) - static_cast<int>(wide >> 15) * 50);
    }

    // A name in the form a line reads back in (single blanks inside, none at the ends): how a name typed
    // otherwise is stored is the editors' name rule, which this target does not check.
    std::string Name()
    {
        static const char letters[] = "AaBbEeginTdr19 |%<>/.-\xE9";
        const unsigned length = Take() % 24;
        std::string name;
        for (unsigned i = 0; i < length; ++i) {
            const char c = letters[Take() % (sizeof letters - 1)];
            if (c == ' ' && (name.empty() || name.back() == ' '))
                continue;
            name += c;
        }
        while (!name.empty() && name.back() == ' ')
            name.pop_back();
        return name;
    }

private:
    std::string_view bytes;
    std::size_t at = 0;
};

class CNoView : public CDialogView
{
public:
    void ShowFields() override {}
    void EndDialog(int) override {}
};

// Answers every question No and every other box OK, chooses no file, and plays its script in the first dialog it
// shows; a dialog the script leaves open is closed as Esc closes it.
class CFuzzPort : public CUserPort
{
public:
    MessageAnswer ShowMessage(const CMessage& message) override
    {
        switch (message.buttons) {
        case MessageButtons::Ok:
            return MessageAnswer::Ok;
        case MessageButtons::OkCancel:
        case MessageButtons::YesNoCancel:
            return MessageAnswer::Cancel;
        case MessageButtons::YesNo:
            break;
        }
        return MessageAnswer::No;
    }
    std::optional<std::string> ChooseOpenFile(const CFileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> ChooseSaveFile(const CFileDialogRequest&) override { return std::nullopt; }
    int RunModal(CDialog& dialog) override
    {
        CNoView view;
        CDialogView* previous = dialog.View();
        dialog.AttachView(&view);
        dialog.Open();
        if (!dialog.IsClosed() && script) {
            const std::function<void(CDialog&)> play = std::move(script);
            script = nullptr;
            play(dialog);
        }
        if (!dialog.IsClosed())
            dialog.OnClose();
        dialog.AttachView(previous);
        return dialog.Result();
    }
    bool ShiftKeyDown() override { return false; }
    std::optional<CBitmap> LoadBitmap(const std::string&) override { return std::nullopt; }

    std::function<void(CDialog&)> script;
};

// One line per node: depth, label and the item's line.
std::string Describe(const COobTree& tree)
{
    std::string out;
    WalkSubtree(tree.Root(), [&out](const COobNode* node, int depth) {
        out += std::to_string(depth) + "|" + node->Label() + "|";
        if (node->Item())
            node->Item()->FormatLine(out);
        out += '\n';
    });
    return out;
}

const COobNode* NodeAt(const COobTree& tree, unsigned index)
{
    const std::size_t count = SubtreeSize(tree.Root()) - 1;
    if (count == 0)
        return nullptr;
    std::size_t wanted = index % count;
    const COobNode* found = nullptr;
    WalkSubtree(tree.Root(), [&](const COobNode* node, int) {
        if (wanted-- == 0)
            found = node;
    });
    return found;
}

// A value typed into the node's editor, then Accept.
void EditInEditor(CSession& session, CFuzzPort& port, CScript& script)
{
    const COobNode* node = NodeAt(session.Tree(), script.TakeWide());
    if (!node)
        return;
    session.Select(node);
    const unsigned field = script.Take() % 3;
    const std::string name = field == 0 ? script.Name() : std::string();
    const std::string number = field != 0 ? script.Number() : std::string();
    port.script = [&](CDialog& dialog) {
        auto* editor = dynamic_cast<CItemEditorDlg*>(&dialog);
        if (!editor)
            return;
        auto* troop = dynamic_cast<CTroopEditorDlg*>(editor);
        auto* leader = dynamic_cast<CEditLeaderDlg*>(editor);
        auto* supply = dynamic_cast<CEditSupplyDlg*>(editor);
        if (field == 0) {
            editor->Name = name;
            editor->OnLeave(CItemEditorDlg::NameField);
        } else if (troop) {
            (field == 1 ? troop->Strength : troop->Quality) = number;
            troop->OnLeave(field == 1 ? CTroopEditorDlg::StrengthField : CTroopEditorDlg::QualityField);
        } else if (leader) {
            (field == 1 ? leader->Leadership : leader->ThirdValue) = number;
            leader->OnLeave(field == 1 ? CEditLeaderDlg::LeadershipField : CEditLeaderDlg::ThirdValueField);
        } else if (supply) {
            supply->SupplyPoints = number;
            supply->OnLeave(CEditSupplyDlg::SupplyPointsField);
        }
        editor->OnAccept();
    };
    EditProperties(session, port);
    port.script = nullptr;
}

// One cell of the tree's own export changed and read back as "Update from spreadsheet" reads it.
void EditInSpreadsheet(CSession& session, CScript& script)
{
    std::vector<std::vector<std::string>> rows;
    {
        const std::string exported = CsvExportText(session.Tree());
        CCsvReader reader(exported);
        std::vector<std::string> fields;
        while (reader.Next(fields))
            rows.push_back(fields);
    }
    if (rows.size() < 2)
        return;
    static const char* const columns[] = {"strength", "quality", "new_name", "men", "fanatic"};
    const std::string column = columns[script.Take() % 5];
    std::size_t c = 0;
    while (c < rows[0].size() && rows[0][c] != column)
        ++c;
    if (c == rows[0].size())
        for (auto& row : rows)
            row.push_back(&row == &rows[0] ? column : std::string());
    auto& row = rows[1 + script.TakeWide() % (rows.size() - 1)];
    row.resize(rows[0].size());
    row[c] = column == "new_name" ? script.Name() : column == "fanatic" ? std::to_string(script.Take() % 2)
                                                                         : script.Number();
    std::string csv;
    for (const auto& r : rows) {
        for (std::size_t i = 0; i < r.size(); ++i) {
            if (i)
                csv += ',';
            AppendCsvField(csv, r[i]);
        }
        csv += "\r\n";
    }
    CSpreadsheetUpdate update = ReadSpreadsheetUpdate(csv, session);
    ApplySpreadsheetUpdate(session, update);
}

void Edit(CSession& session, CFuzzPort& port, CScript& script)
{
    switch (script.Take() % 6) {
    case 0:
        EditInEditor(session, port, script);
        break;
    case 1:
        EditInSpreadsheet(session, script);
        break;
    case 2:
        if (const COobNode* node = NodeAt(session.Tree(), script.TakeWide())) {
            session.Select(node);
            if (script.Take() % 2)
                MoveUp(session);
            else
                MoveDown(session);
        }
        break;
    case 3: {
        const COobNode* node = NodeAt(session.Tree(), script.TakeWide());
        const COobNode* target = NodeAt(session.Tree(), script.TakeWide());
        const DropPlace place = script.Take() % 2 ? DropPlace::Into : DropPlace::After;
        if (node && target && CanDrop(session, node, target, place))
            DropNode(session, node, target, place, false);
        break;
    }
    case 4:
        if (session.CanUndo())
            session.Undo();
        break;
    default:
        if (session.CanRedo())
            session.Redo();
        break;
    }
}

// The tree saved as File > Save writes it and loaded into a tree of its own is the same tree.
void ReadsBackTheSame(CSession& session, const char* state)
{
    COrderOfBattle& oob = *session.Oob();
    std::string saved;
    oob.AppendHeader(saved);
    oob.WriteTree(saved, session.Tree(), nullptr);
    COobTree again;
    oob.LoadText(saved, again);
    const std::string tree = Describe(session.Tree());
    const std::string loaded = Describe(again);
    if (loaded != tree) {
        std::fprintf(stderr, "=== %s\n%s=== saved\n%s=== loaded again\n%s", state, tree.c_str(), saved.c_str(),
                     loaded.c_str());
        std::abort();
    }
}

// A file of this process's scratch folder; each input removes it once read.
const std::string& OobPath()
{
    static const std::string path = ScratchFile("edit.oob");
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t scriptEnd = input.find('\n');
    CScript script(input.substr(0, scriptEnd));
    CLineReader in;
    in.SetText(std::string(scriptEnd == std::string_view::npos ? std::string_view() : input.substr(scriptEnd + 1)));
    // The target file as the program writes it once its saves are final: a few saves settle a file that holds
    // texts the reader cannot take back as they are (see TargetMayChangeOnce).
    std::string target;
    try {
        CCatalogue read;
        read.ReadRecord(in);
        read.WriteRecord(target, 0);
        for (int round = 0;; ++round) {
            CCatalogue fresh;
            std::string again = ReadAndWriteRecord(fresh, target);
            if (again == target)
                break;
            if (round == 4)
                return 0; // the catalogue target reports a save that does not settle
            target = std::move(again);
        }
    } catch (const CCatalogueLoadError&) {
        return 0;
    }
    auto catalogue = std::make_unique<CCatalogue>();
    {
        CLineReader saved;
        saved.SetText(target);
        catalogue->ReadRecord(saved);
    }
    {
        std::ofstream oob(OobPath(), std::ios::binary | std::ios::trunc);
        std::string line;
        while (in.ReadLine(line))
            oob << line << '\n';
    }

    CSilentPrompts prompts;
    CSession session(std::string(), prompts);
    COpenRequest request;
    request.workspace = std::make_unique<CWorkspace>();
    request.workspace->OobFile = OobPath();
    request.catalogue = std::move(catalogue);
    const int opened = session.Open(std::move(request)).oobLoad;
    // Gone at once: a run that libFuzzer ends, or that fails, leaves no file behind.
    std::remove(OobPath().c_str());
    if (opened != COrderOfBattle::Loaded)
        std::abort();
    ReadsBackTheSame(session, "as opened");
    CFuzzPort port;
    for (int edits = 0; !script.Done() && edits < 64; ++edits)
        Edit(session, port, script);
    ReadsBackTheSame(session, "edited");
    return 0;
}

/*
 * Finds the editor for an item's kind in a table and runs it, giving back a new item or null. Most
 * kinds go straight into their dialog; an army and a supply variant are edited through a temporary
 * record of another class, and the accepted fields are then put into a clone of the original. Run
 * is the common end of these paths: it sets the line level, shows the dialog and hands over the
 * result. EditProperties supplies the context from the session and puts the result into the tree.
 */
#include "editors/EditProperties.h"

#include "catalogue/Catalogue.h"
#include "editors/EditGunboatDlg.h"
#include "editors/EditIndianLeaderDlg.h"
#include "editors/EditShipDlg.h"
#include "editors/EditStructureDlg.h"
#include "editors/EditSupplyDlg.h"
#include "editors/EditUnitDlg.h"
#include "model/Army.h"
#include "model/Gunboat.h"
#include "model/IndianLeader.h"
#include "model/OobTree.h"
#include "model/Ship.h"
#include "model/Structure.h"
#include "model/Supply.h"
#include "model/SupplyEx.h"
#include "model/Unit.h"
#include "session/Session.h"
#include "ui/UserPort.h"

namespace
{
// What a temporary record takes over from the item it stands for: the name and the references into the catalogue.
void CopyNameAndReferences(const CItem& from, CItem& to)
{
    to.name = from.name;
    to.key = from.key;
    to.classEntry = from.classEntry;
    to.type = from.type;
    to.weapon = from.weapon;
    to.catalogue = from.catalogue;
}

// The editor's result when it was accepted.
std::unique_ptr<CItem> Run(const CEditContext& c, CItemEditorDlg& editor, const COobNode& node)
{
    // Depth 1 gives level 0 and depth 3 gives level 2, the same measure RenameItem uses for a
    // name's line.
    editor.LineLevel = node.Depth() - 1;
    if (c.port.RunModal(editor) != DialogOk)
        return nullptr;
    // The editor is a local of the caller and ends with it, so the item is moved out and ownership
    // passes on.
    return std::move(editor.Edited);
}

// The cast to Item is not checked at run time. It relies on the editors table pairing each record
// kind with its own class, so a wrong pair there would be undefined behaviour.
template <class Dlg, class Item>
std::unique_ptr<CItem> RunDirect(const CEditContext& c, const COobNode& node)
{
    Dlg editor(c.port, c.catalogue, c.workspace, static_cast<const Item&>(*node.Item()));
    return Run(c, editor, node);
}

std::unique_ptr<CItem> RunLeader(const CEditContext& c, const COobNode& node)
{
    // Kept whatever the user does in the editor: "Position" shows the leader's place in tree order.
    c.numberLeaders();
    if (node.Item()->Kind() == RecordKind::IndianLeader)
        return RunDirect<CEditIndianLeaderDlg, CIndianLeader>(c, node);
    return RunDirect<CEditLeaderDlg, CLeader>(c, node);
}

std::unique_ptr<CItem> RunSupply(const CEditContext& c, const COobNode& node)
{
    return RunDirect<CEditSupplyDlg, CSupply>(c, node);
}

// A supply variant through a temporary supply; its picture number is carried whole (the temporary's field is
// as wide as the variant's), so a number above 32767 passes through unchanged.
std::unique_ptr<CItem> RunSupplyVariant(const CEditContext& c, const COobNode& node)
{
    const auto& variant = static_cast<const CSupplyEx&>(*node.Item());
    CSupply temporary;
    CopyNameAndReferences(variant, temporary);
    temporary.supplyPoints = variant.supplyPoints;
    temporary.picture = variant.picture;
    CEditSupplyDlg editor(c.port, c.catalogue, c.workspace, temporary, true);
    auto edited = Run(c, editor, node);
    if (!edited)
        return nullptr;
    // Starting from a clone keeps every field of the variant that the temporary does not carry.
    // Only the name, the supply points and the picture come back; the references copied in above
    // are not taken from the edited record.
    auto result = variant.Clone();
    auto& back = static_cast<CSupplyEx&>(*result);
    const auto& from = static_cast<const CSupply&>(*edited);
    back.name = from.name;
    back.supplyPoints = from.supplyPoints;
    back.picture = from.picture;
    return result;
}

std::unique_ptr<CItem> RunStructure(const CEditContext& c, const COobNode& node)
{
    // The tree and the node go along with the item because the dialog takes its totals over the
    // node's subtree.
    CEditStructureDlg editor(c.port, c.catalogue, c.workspace, *node.Item(), c.tree, &node);
    return Run(c, editor, node);
}

// An army through a temporary structure with the army's name and references; only the name comes back.
std::unique_ptr<CItem> RunArmy(const CEditContext& c, const COobNode& node)
{
    const CItem& army = *node.Item();
    CStructure temporary;
    CopyNameAndReferences(army, temporary);
    // The temporary is in no tree, so the army's own node is passed and the totals cover the
    // army's subtree.
    CEditStructureDlg editor(c.port, c.catalogue, c.workspace, temporary, c.tree, &node);
    auto edited = Run(c, editor, node);
    if (!edited)
        return nullptr;
    auto result = army.Clone();
    result->name = edited->name;
    return result;
}

bool Always(const CCatalogue&)
{
    return true;
}

bool ShipsAllowed(const CCatalogue& catalogue)
{
    return catalogue.shipsAllowed != 0;
}

// One row per record kind: whether its editor may open under the catalogue, and the function that
// runs it.
struct CEditorEntry
{
    RecordKind kind;
    bool (*mayOpen)(const CCatalogue&);
    std::unique_ptr<CItem> (*run)(const CEditContext&, const COobNode&);
};

// The first row with a matching kind decides, so a second row for the same kind would never be
// reached. A kind without a row has no editor.
const CEditorEntry editors[] = {
    {RecordKind::Unit, &Always, &RunDirect<CEditUnitDlg, CUnit>},
    {RecordKind::Leader, &Always, &RunLeader},
    {RecordKind::IndianLeader, &Always, &RunLeader},
    {RecordKind::Supply, &Always, &RunSupply},
    {RecordKind::SupplyEx, &Always, &RunSupplyVariant},
    {RecordKind::Structure, &Always, &RunStructure},
    {RecordKind::Army, &Always, &RunArmy},
    {RecordKind::Ship, &ShipsAllowed, &RunDirect<CEditShipDlg, CShip>},
    {RecordKind::Gunboat, &Always, &RunDirect<CEditGunboatDlg, CGunboat>},
};

const CEditorEntry* EditorOf(const CCatalogue& catalogue, const COobNode& node)
{
    if (!node.Item())
        return nullptr;
    // A matching kind ends the search even when its condition fails: a ship gives null while
    // shipsAllowed is 0.
    for (const CEditorEntry& e : editors)
        if (e.kind == node.Item()->Kind())
            return e.mayOpen(catalogue) ? &e : nullptr;
    return nullptr;
}
} // namespace

bool HasEditor(const CEditContext& context, const COobNode& node)
{
    return EditorOf(context.catalogue, node) != nullptr;
}

bool CanEditProperties(const CSession& session)
{
    const COobNode* node = session.Tree().Selected();
    // The order matters: the catalogue and the node are dereferenced only once the session is
    // known to be open and a node is selected.
    return session.IsOpen() && node && EditorOf(*session.Catalogue(), *node);
}

std::unique_ptr<CItem> EditNodeItem(const CEditContext& context, const COobNode& node)
{
    const CEditorEntry* entry = EditorOf(context.catalogue, node);
    // Null stands both for no editor and for one that was not accepted; callers need not tell them
    // apart.
    return entry ? entry->run(context, node) : nullptr;
}

void EditProperties(CSession& session, CUserPort& port)
{
    const COobNode* node = session.Tree().Selected();
    if (!session.IsOpen() || !node)
        return;
    // The context holds references and the lambda captures the session by reference, so it must
    // not outlive this call.
    CEditContext context{port, *session.Catalogue(), *session.Workspace(), session.Tree(),
                         [&session] { session.NumberLeaders(); }};
    if (auto edited = EditNodeItem(context, *node))
        session.ReplaceEdited(node, std::move(edited));
}

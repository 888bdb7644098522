#pragma once
// The open workspace as one object: the workspace, its catalogue, the order-of-battle document and the tree that
// holds its content, the copy/cut marker with its clipboard lines, and whether the order-of-battle file and the
// backup hold what the tree holds. A workspace is open with all of them present, or none is. The tree's content
// changes only through the functions here, so that every change is seen (and can become an undo step).
#include "catalogue/Catalogue.h"
#include "model/OobTree.h"
#include "model/OrderOfBattle.h"
#include "session/Workspace.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CItem;
class CParsePrompts;

// What the last Copy or Cut marked.
enum class MarkMode : std::uint8_t
{
    None = 0,
    Cut = 1,
    Copy = 2,
};

// Whether a file holds what the tree holds: no workspace, yes, or not (changed since, or never written).
enum class FileState : std::uint8_t
{
    None,
    Saved,
    Changed,
};

// "-", " " or "*", as the main window shows a state.
const char* StatusText(FileState state);

// What to open: the workspace, and optionally a catalogue made already (else the workspace's target file is read).
struct COpenRequest
{
    std::unique_ptr<CWorkspace> workspace;
    std::unique_ptr<CCatalogue> catalogue;
    // Write the starting order of battle to the workspace's OOB file before reading it.
    bool writeNewOob = false;
    // The file the tree is read from; empty for the workspace's OOB file. The document still saves to the
    // workspace's OOB file.
    std::string oobSource;
};

struct COpenResult
{
    // The target file could be opened (always true for a catalogue given in the request).
    bool targetRead = true;
    // writeNewOob only: the starting order of battle was written.
    bool newOobWritten = true;
    // COrderOfBattle::LoadFile's result for the tree's source.
    int oobLoad = COrderOfBattle::Loaded;
};

class CSession
{
public:
    // programFolder ends in '/'; the catalogue finds its library files in its DATA/ folder. The prompts answer
    // the questions raised while order-of-battle lines are read.
    CSession(std::string programFolder, CParsePrompts& prompts);
    ~CSession();
    CSession(const CSession&) = delete;
    CSession& operator=(const CSession&) = delete;

    bool IsOpen() const { return workspace != nullptr; }
    CWorkspace* Workspace() const { return workspace.get(); }
    CCatalogue* Catalogue() const { return catalogue.get(); }
    COrderOfBattle* Oob() const { return oob.get(); }
    const COobTree& Tree() const { return tree; }
    // For views: they follow the tree through its listeners, select and expand nodes. Its content changes only
    // through the session.
    COobTree& ViewTree() { return tree; }
    const std::string& ProgramFolder() const { return programFolder; }
    std::string DataFolder() const { return programFolder + "DATA/"; }

    // --- Opening and closing ---------------------------------------------------------------------------------
    // Replaces whatever was open: reads the catalogue, wires the document to it and the prompts, loads the tree.
    // Afterwards the OOB file is Saved and the backup Changed (none written yet), the marker clear. The target
    // file's load error closes everything and is thrown on (CCatalogueLoadError).
    COpenResult Open(COpenRequest request);
    void Close();
    // Empties the tree and reads it again from path (a restored backup); the marker is cleared.
    int Reload(const std::string& path);

    // --- File states -----------------------------------------------------------------------------------------
    FileState OobState() const;
    FileState BackupState() const;
    // The tree's content changed: neither file holds it now.
    void MarkChanged();
    // The OOB file (or the backup) now holds the tree.
    void MarkSaved() { savedRevision = revision; }
    void MarkBackedUp() { backupRevision = revision; }
    // The OOB file does not hold the tree although nothing was changed (it could not be written).
    void MarkUnsaved() { savedRevision = NoRevision; }
    // Every state of the tree has a number of its own; an undo history returns to an earlier one with SetRevision.
    std::uint64_t Revision() const { return revision; }
    std::uint64_t NewRevision() { return ++lastRevision; }
    void SetRevision(std::uint64_t r) { revision = r; }

    // --- The copy/cut marker ---------------------------------------------------------------------------------
    MarkMode Mark() const { return markMode; }
    COobNode* MarkedItem() const { return markedItem; }
    const std::string& MarkerName() const { return markerName; }
    const std::string& MarkerCaption() const { return markerCaption; }
    // Marks node ("Marked item [Copy]" or "[Cut]", the name its label); the clipboard lines are not touched.
    void SetMarker(COobNode* node, MarkMode mode);
    void ClearMarker();
    // The marked subtree as order-of-battle lines without indentation, taken at the Copy or Cut.
    std::vector<std::string> ClipboardLines;

    // --- Changes of the tree ---------------------------------------------------------------------------------
    // Each of these marks the tree changed. A marked node taken out of the tree clears the marker.
    COobNode* InsertFirst(COobNode* parent, std::unique_ptr<CItem> item, std::string label, int image);
    COobNode* InsertAfter(COobNode* parent, COobNode* after, std::unique_ptr<CItem> item, std::string label,
                          int image);
    void Delete(COobNode* node);
    void DeleteChildren(COobNode* node);
    std::unique_ptr<COobNode> Detach(COobNode* node);
    COobNode* Attach(COobNode* parent, int row, std::unique_ptr<COobNode> subtree);
    void SetLabel(COobNode* node, std::string label);
    void SetImage(COobNode* node, int image);
    std::unique_ptr<CItem> ReplaceItem(COobNode* node, std::unique_ptr<CItem> item);
    // Order-of-battle lines (as ListTree gives them) built into items under parent, the first at `at`.
    void LoadFromList(COobNode* parent, CInsertPosition at, const std::vector<std::string>& lines);
    // Section n of a template library file under parent; COrderOfBattle::LoadSection's result.
    int LoadSection(const std::string& path, COobNode* parent, CInsertPosition at, int n);
    // A change that needs the tree whole (reading game data into it): change(tree) in one bulk change; the
    // marker is cleared, since nodes may go.
    template <class Change>
    void ChangeWhole(Change&& change)
    {
        {
            CBulkChange bulk(tree);
            ClearMarker();
            change(tree);
        }
        MarkChanged();
    }

    // --- View state (no change of content) -------------------------------------------------------------------
    void Select(COobNode* node) { tree.Select(node); }
    void SetExpanded(COobNode* node, bool expanded) { tree.SetExpanded(node, expanded); }

private:
    static constexpr std::uint64_t NoRevision = UINT64_MAX;
    void ClearMarkerIfInside(const COobNode* top);

    std::string programFolder;
    CParsePrompts& prompts;
    // Declared before the tree, so the tree's items go before the catalogue they refer to.
    std::unique_ptr<CCatalogue> catalogue;
    std::unique_ptr<COrderOfBattle> oob;
    std::unique_ptr<CWorkspace> workspace;
    COobTree tree;

    std::uint64_t lastRevision = 0;
    std::uint64_t revision = 0;
    std::uint64_t savedRevision = 0;
    std::uint64_t backupRevision = NoRevision;

    MarkMode markMode = MarkMode::None;
    COobNode* markedItem = nullptr;
    std::string markerName = "empty";
    std::string markerCaption = "Marked item";
};

#pragma once
// The open workspace as one object: the workspace, its catalogue, the order-of-battle document and the tree that
// holds its content, the copy/cut marker with its clipboard lines, and whether the order-of-battle file and the
// backup hold what the tree holds. A workspace is open with all of them present, or none is. The tree's content
// changes only through the functions here, so that every change is seen (and can become an undo step).
#include "catalogue/Catalogue.h"
#include "model/GameData.h"
#include "model/OobTree.h"
#include "model/OrderOfBattle.h"
#include "session/Clipboard.h"
#include "session/FileIdentity.h"
#include "session/History.h"
#include "session/SessionWatcher.h"
#include "session/ViewedTree.h"
#include "session/Workspace.h"
#include "session/WorkspaceLock.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CItem;
class CParsePrompts;
class CUserPort;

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
    // The lock of the workspace's file, taken for it; without one the session keeps its own lock when that is the
    // same workspace's, else it holds none.
    std::unique_ptr<CWorkspaceLock> lock;
};

struct COpenResult
{
    // False when nothing was opened: the target file is missing or could not be read whole, or the order of
    // battle is there but could not be read whole (failedFile names the file). Whatever was open stays open.
    bool opened = true;
    std::string failedFile;
    // The target file could be read whole (always true for a catalogue given in the request).
    bool targetRead = true;
    // writeNewOob only: the starting order of battle was written.
    bool newOobWritten = true;
    // COrderOfBattle::LoadFile's result for the tree's source (CannotOpen also for a missing file, which opens an
    // empty tree).
    int oobLoad = COrderOfBattle::Loaded;
    // Item lines of the tree's source that the load skipped: they are not in the tree.
    std::size_t skippedLines = 0;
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
    CViewedTree& View() { return view; }
    const std::string& ProgramFolder() const { return programFolder; }
    std::string DataFolder() const { return programFolder + "DATA/"; }

    // --- Opening and closing ---------------------------------------------------------------------------------
    // Reads the catalogue and the tree first, then replaces whatever was open with them and wires the document
    // to the catalogue and the prompts. Afterwards the OOB file is Saved and the backup Changed (none written yet),
    // the marker clear. A target file or order of battle that cannot be read opens nothing (see COpenResult) and
    // leaves the open workspace as it was. The target file's load error closes everything and is thrown on
    // (CCatalogueLoadError).
    COpenResult Open(COpenRequest request);
    void Close();
    // Reads the order of battle again from the workspace's OOB file, and first the catalogue from its target file
    // when withCatalogue, as Open reads them: a new history, the OOB file Saved. What cannot be read leaves the
    // session as it was (COpenResult); the target file's load error closes everything and is thrown on.
    COpenResult ReadAgain(bool withCatalogue);
    // Replaces the tree with what path holds (a restored backup); the marker and the history are cleared. A file
    // that cannot be read to its end changes nothing (COrderOfBattle::LoadFile's result).
    int Reload(const std::string& path);
    // The same from a text (a recovery copy's tree); always Loaded.
    int ReloadText(std::string text);
    // Item lines that the last Open or Reload skipped, and the file they were in: the tree lacks them, so the
    // next save of the OOB file would leave them out. Forgotten once the user let a save leave them out.
    std::size_t SkippedLines() const { return skippedLines; }
    const std::string& SkippedFrom() const { return skippedFrom; }
    void ForgetSkippedLines() { skippedLines = 0; }
    // The tree came back from a recovery copy of a tree that lacked count lines of from.
    void CarrySkippedLines(std::size_t count, std::string from)
    {
        skippedLines = count;
        skippedFrom = std::move(from);
    }

    // The lock of the open workspace's file; none when it could not be taken. Closing lets go of it.
    const CWorkspaceLock* Lock() const { return lock.get(); }
    // The workspace's file has a new name (Save as): the lock taken for it replaces the old one (none: the old one
    // is kept only when it is that file's).
    void MoveLock(std::unique_ptr<CWorkspaceLock> taken);
    void ReleaseLock() { lock.reset(); }

    // --- File states -----------------------------------------------------------------------------------------
    FileState OobState() const;
    FileState BackupState() const;
    // The tree's content changed: neither file holds it now.
    void MarkChanged();
    // The OOB file (or the backup) now holds the tree.
    void MarkSaved();
    void MarkBackedUp() { backupRevision = revision; }
    // The OOB file does not hold the tree although nothing was changed (it could not be written).
    void MarkSaveFailed() { savedRevision = NoRevision; }
    // Every state of the tree has a number of its own; undo and redo return to the number a state had.
    std::uint64_t Revision() const { return revision; }
    std::uint64_t NewRevision() { return ++lastRevision; }

    // --- Watcher ----------------------------------------------------------------------------------------------
    // From now on watcher follows the workspaces opened and the tree (the editor's recovery copy).
    void Watch(std::unique_ptr<CSessionWatcher> watcher);
    // A command opened a workspace and reported what it read: the watcher may ask about it now.
    void Settled(CUserPort& port);

    // --- The copy/cut marker ---------------------------------------------------------------------------------
    MarkMode Mark() const { return markMode; }
    const COobNode* MarkedItem() const { return markedItem; }
    const std::string& MarkerName() const { return markerName; }
    const std::string& MarkerCaption() const { return markerCaption; }
    // Marks node ("Marked item [Copy]" or "[Cut]", the name its label); the clipboard lines are not touched.
    void SetMarker(const COobNode* node, MarkMode mode);
    void ClearMarker();
    // A copy of the marked subtree, taken at the Copy or Cut.
    CClipboard Clipboard;

    // What the workspace's files were when the session last read or wrote them (Open records the workspace file,
    // the target file, the order of battle and the template library; every command that writes one records it).
    CKnownFiles KnownFiles;

    // --- Undo history -----------------------------------------------------------------------------------------
    // The changes made through one CSessionStep undo and redo as one step called name ("Delete "2nd Foot""); the
    // selection on either side comes back with them. Steps nest (the outer name counts); a step that changed
    // nothing is dropped. The tree changes only through a step, so that no change escapes the history.
    bool InStep() const { return stepDepth > 0; }
    bool CanUndo() const { return history.NextUndo() != nullptr; }
    bool CanRedo() const { return history.NextRedo() != nullptr; }
    // "Undo Delete "2nd Foot"", "Redo Paste"; "Undo" and "Redo" alone when there is no step.
    std::string UndoText() const;
    std::string RedoText() const;
    void Undo();
    void Redo();
    void ClearHistory() { history.Clear(); }
    const CHistory& History() const { return history; }
    // One step that gives node a new item (an editor's accepted copy, a renamed item): the label becomes the
    // item's name, the picture stays. Undo brings back the previous item and label.
    void ReplaceItemStep(const COobNode* node, std::unique_ptr<CItem> item, std::string stepName);

    // --- Changes of the tree that open their own step --------------------------------------------------------
    // node to row among its siblings as one step called name. Moves of the same node one after the other are one
    // step (the first one's name), unless a save or a backup came between them.
    void MoveAmongSiblings(const COobNode* node, int row, std::string name);
    // An item editor's Accept, as one undo step (Undo Edit "1st Foot"): ReplaceItemStep named after the item's
    // name before the edit. The item taken out is kept by the history, so none is returned.
    std::unique_ptr<CItem> ReplaceEdited(const COobNode* node, std::unique_ptr<CItem> item);
    // A change that needs the tree whole (reading game data into it), as one undo step called name:
    // change(tree, edits) changes an item in place only after edits.BeforeChange(node) and removes a node only
    // through edits.Remove(node), so the step keeps the previous copies of the items it changed and the subtrees
    // it removed. One bulk change; the marker is cleared, since nodes may go. Returns what change returns.
    bool ChangeInOneStep(std::string name, const std::function<bool(COobTree&, CTreeEdits&)>& change);
    // The same change made only to be written elsewhere (game data into another file): write(tree) sees the
    // changed tree and says whether the tree keeps the change (the document's own file took it). If not, the kept
    // items and subtrees are put back, and the tree, the selection and the file states are as before, except what
    // write marked (MarkBackedUp: the backup holds the changed tree). Either way a new history starts. Returns
    // what write returns.
    bool ChangeForWriting(const std::function<void(COobTree&, CTreeEdits&)>& change,
                          const std::function<bool(const COobTree&)>& write);
    // Around changes of many items, labels or pictures: views hear of them once (COobTree::BeginManyChanges).
    void BeginManyChanges() { tree.BeginManyChanges(); }
    void EndManyChanges() { tree.EndManyChanges(); }

    // --- View state (no change of content) -------------------------------------------------------------------
    void Select(const COobNode* node) { tree.Select(tree.Writable(node)); }
    void SelectSought(const COobNode* node) { tree.SelectSought(tree.Writable(node)); }
    // Inside a step the state is part of the step (a delete expands the parent it selects).
    void SetExpanded(const COobNode* node, bool expanded);
    // Every leader's running number in tree order; not part of any line, so the files stay as they are (and
    // the history does not count it as a change).
    void NumberLeaders();

private:
    friend class CSessionStep;
    static constexpr std::uint64_t NoRevision = UINT64_MAX;

    // Opened and closed only by CSessionStep.
    void BeginStep(std::string name);
    void EndStep();

    // --- Changes of the tree, reached through CSessionStep ---------------------------------------------------
    // Each of these marks the tree changed. A marked node taken out of the tree clears the marker. Each is recorded
    // for undo by the open step; a deleted subtree is then kept by the step (and its items with it). Items change
    // only through these (an edited item is a new item given with ReplaceItem or ReplaceItemStep), so that undo
    // and the clipboard see every change. A change made outside a step anyway stops a debug build, and a release
    // build clears the history so that no step refers to a tree that is no longer there.
    const COobNode* InsertFirst(const COobNode* parent, std::unique_ptr<CItem> item, std::string label, int image);
    const COobNode* InsertAfter(const COobNode* parent, const COobNode* after, std::unique_ptr<CItem> item,
                                std::string label, int image);
    void Delete(const COobNode* node);
    void DeleteChildren(const COobNode* node);
    // A subtree made outside the tree (a pasted copy) put in at row among parent's children (none: the root).
    const COobNode* InsertSubtree(const COobNode* parent, int row, std::unique_ptr<COobNode> subtree);
    // node with its subtree to row among parent's children (none: the root), counted after it is taken out.
    void Move(const COobNode* node, const COobNode* parent, int row);
    void SetLabel(const COobNode* node, std::string label);
    void SetImage(const COobNode* node, int image);
    // Returns the old item; inside a step the step keeps it and none is returned.
    std::unique_ptr<CItem> ReplaceItem(const COobNode* node, std::unique_ptr<CItem> item);
    // Section n of a template library file under parent; COrderOfBattle::LoadSection's result.
    int LoadSection(const std::string& path, const COobNode* parent, CInsertPosition at, int n);
    // node's item is about to change in place; the step keeps its copy as it is now.
    void KeepItemBefore(const COobNode* node);

    // The target file read into a new catalogue; none when it cannot be read whole (result says so). The load
    // error closes everything and is thrown on.
    std::unique_ptr<CCatalogue> ReadCatalogue(const std::string& targetFile, COpenResult& result);
    std::unique_ptr<COrderOfBattle> MakeDocument(CCatalogue& against);
    // False when source is there but could not be read whole (result says so).
    bool ReadOob(COrderOfBattle& document, const std::string& source, COobTree& loaded, COpenResult& result);
    // Puts a document read whole in place of the open one, with its tree, as a new history.
    void InstallDocument(std::unique_ptr<COrderOfBattle> document, COobTree& loaded, const COpenResult& result,
                         const std::string& source);
    void ClearMarkerIfInside(const COobNode* top);
    void ClearMarkerIfGone();
    // Something at or below node is about to change: a marked subtree there is copied first.
    void KeepClipboardBefore(const COobNode* node);
    // Outside a step a change clears the history (and stops a debug build: see Unrecorded); inside one it is
    // recorded.
    void Record(std::unique_ptr<CTreeChange> change);
    // A change that no step records: the history no longer fits the tree and goes.
    void Unrecorded();
    void RecordInserted(COobNode* parent, int row, int count);
    // Reload's second half: the tree read beside the open one takes its place, with a new history.
    void TakeReloaded(COobTree& loaded, std::size_t skipped, const std::string& from);
    COobNode* ParentOrRoot(COobNode* parent) { return parent ? parent : tree.Root(); }

    std::string programFolder;
    CParsePrompts& prompts;
    // Declared before the tree, so the tree's items go before the catalogue they refer to.
    std::unique_ptr<CCatalogue> catalogue;
    std::unique_ptr<COrderOfBattle> oob;
    std::unique_ptr<CWorkspace> workspace;
    std::unique_ptr<CWorkspaceLock> lock;
    COobTree tree;
    CViewedTree view{tree};
    // After the tree: its steps hold subtrees whose items refer to the catalogue.
    CHistory history;
    std::unique_ptr<CHistoryStep> step;
    int stepDepth = 0;
    // After the tree, whose listener it is.
    std::unique_ptr<CSessionWatcher> watcher;

    std::uint64_t lastRevision = 0;
    std::uint64_t revision = 0;
    std::uint64_t savedRevision = 0;
    std::uint64_t backupRevision = NoRevision;

    std::size_t skippedLines = 0;
    std::string skippedFrom;

    MarkMode markMode = MarkMode::None;
    const COobNode* markedItem = nullptr;
    std::string markerName = "empty";
    std::string markerCaption = "Marked item";
};

// A step of the session's history for the life of a scope, so a command that ends early still closes it. The
// tree's changes are reached only through an open step, so none can be made that the history would not hold.
class CSessionStep
{
public:
    CSessionStep(CSession& s, std::string name) : session(s) { session.BeginStep(std::move(name)); }
    ~CSessionStep() { session.EndStep(); }
    CSessionStep(const CSessionStep&) = delete;
    CSessionStep& operator=(const CSessionStep&) = delete;

    // CSession's changes of the tree, recorded in this step.
    const COobNode* InsertFirst(const COobNode* parent, std::unique_ptr<CItem> item, std::string label, int image);
    const COobNode* InsertAfter(const COobNode* parent, const COobNode* after, std::unique_ptr<CItem> item,
                                std::string label, int image);
    void Delete(const COobNode* node) { session.Delete(node); }
    void DeleteChildren(const COobNode* node) { session.DeleteChildren(node); }
    const COobNode* InsertSubtree(const COobNode* parent, int row, std::unique_ptr<COobNode> subtree)
    {
        return session.InsertSubtree(parent, row, std::move(subtree));
    }
    void Move(const COobNode* node, const COobNode* parent, int row) { session.Move(node, parent, row); }
    void SetLabel(const COobNode* node, std::string label) { session.SetLabel(node, std::move(label)); }
    void SetImage(const COobNode* node, int image) { session.SetImage(node, image); }
    std::unique_ptr<CItem> ReplaceItem(const COobNode* node, std::unique_ptr<CItem> item);
    int LoadSection(const std::string& path, const COobNode* parent, CInsertPosition at, int n)
    {
        return session.LoadSection(path, parent, at, n);
    }
    void KeepItemBefore(const COobNode* node) { session.KeepItemBefore(node); }

private:
    CSession& session;
};

#include "session/Session.h"

#include "foundation/SafeSave.h"
#include "model/Item.h"
#include "model/ParsePrompts.h"
#include "session/TemplateLibrary.h"

#include <cassert>
#include <unordered_set>

const char* StatusText(FileState state)
{
    switch (state) {
    case FileState::Saved:
        return " ";
    case FileState::Changed:
        return "*";
    case FileState::None:
        break;
    }
    return "-";
}

CSession::CSession(std::string folder, CParsePrompts& p) : programFolder(std::move(folder)), prompts(p) {}

CSession::~CSession()
{
    if (watcher) {
        watcher->Closing(*this);
        tree.RemoveListener(watcher.get());
    }
    // Items refer to the catalogue; they go first.
    history.Clear();
    Clipboard.Clear();
    tree.Clear();
}

std::unique_ptr<CCatalogue> CSession::ReadCatalogue(const std::string& targetFile, COpenResult& result)
{
    auto read = std::make_unique<CCatalogue>();
    read->programFolder = programFolder;
    try {
        result.targetRead = read->LoadFile(targetFile);
    } catch (...) {
        Close();
        throw;
    }
    if (result.targetRead)
        return read;
    // Every line would fail to resolve against an empty catalogue: the tree would come up empty, and the next
    // save would write that over the order of battle.
    result.opened = false;
    result.failedFile = targetFile;
    return nullptr;
}

std::unique_ptr<COrderOfBattle> CSession::MakeDocument(CCatalogue& against)
{
    auto document = std::make_unique<COrderOfBattle>();
    document->catalogue = &against;
    document->prompts = &prompts;
    return document;
}

bool CSession::ReadOob(COrderOfBattle& document, const std::string& source, COobTree& loaded, COpenResult& result)
{
    result.oobLoad = document.LoadFile(source, loaded);
    if (result.oobLoad != COrderOfBattle::Loaded && PathTaken(source)) {
        // There but not read whole: an empty tree, once saved, would take its place.
        result.opened = false;
        result.failedFile = source;
        return false;
    }
    result.skippedLines = document.skippedLines;
    return true;
}

COpenResult CSession::Open(COpenRequest request)
{
    COpenResult result;
    CWorkspace& w = *request.workspace;
    // Each file as it was before it was read.
    CKnownFiles seen;
    seen.Record(w.name);
    seen.Record(w.TargetFile);
    // Not read here, but its next save replaces what another program may put there meanwhile.
    seen.Record(w.BackupFile);
    std::unique_ptr<CCatalogue> read =
        request.catalogue ? std::move(request.catalogue) : ReadCatalogue(w.TargetFile, result);
    if (!read)
        return result;
    std::unique_ptr<COrderOfBattle> document = MakeDocument(*read);
    // Read beside the open tree, which stays as it is until the new one is whole.
    COobTree loaded;
    if (request.writeNewOob)
        result.newOobWritten = document->WriteNewOob(w.OobFile);
    const std::string source = request.oobSource.empty() ? w.OobFile : request.oobSource;
    seen.Record(w.OobFile);
    if (!result.newOobWritten) {
        // Not an empty tree (nor an older file of that name): the next Save writes the starting order of battle
        // once the folder is writable.
        document->LoadNewOob(loaded);
    } else if (!ReadOob(*document, source, loaded, result)) {
        return result;
    }
    // Saving writes the workspace's own file, whatever the tree was read from.
    document->name = w.OobFile;

    CBulkChange bulk(tree);
    if (!request.lock && lock && lock->Covers(w.name))
        request.lock = std::move(lock);
    Close();
    lock = std::move(request.lock);
    catalogue = std::move(read);
    workspace = std::move(request.workspace);
    KnownFiles = std::move(seen);
    // The catalogue's template list describes the library as it is now.
    KnownFiles.Record(TemplateLibraryIn(DataFolder(), catalogue.get()));
    InstallDocument(std::move(document), loaded, result, source);
    return result;
}

COpenResult CSession::ReadAgain(bool withCatalogue)
{
    COpenResult result;
    if (!workspace) {
        result.opened = false;
        return result;
    }
    const CWorkspace& w = *workspace;
    CKnownFiles seen = KnownFiles;
    seen.Record(w.OobFile);
    std::unique_ptr<CCatalogue> read;
    if (withCatalogue) {
        seen.Record(w.TargetFile);
        read = ReadCatalogue(w.TargetFile, result);
        if (!read)
            return result;
    }
    std::unique_ptr<COrderOfBattle> document = MakeDocument(read ? *read : *catalogue);
    COobTree loaded;
    if (!ReadOob(*document, w.OobFile, loaded, result))
        return result;
    document->name = w.OobFile;

    CBulkChange bulk(tree);
    ClearMarker();
    history.Clear();
    // The old items refer to the old catalogue: they go before it.
    tree.Clear();
    if (read)
        catalogue = std::move(read);
    // The user let the file's version replace the changes: their recovery copy goes with them.
    if (watcher)
        watcher->Saved();
    KnownFiles = std::move(seen);
    KnownFiles.Record(TemplateLibraryIn(DataFolder(), catalogue.get()));
    InstallDocument(std::move(document), loaded, result, w.OobFile);
    return result;
}

void CSession::InstallDocument(std::unique_ptr<COrderOfBattle> document, COobTree& loaded, const COpenResult& result,
                               const std::string& source)
{
    oob = std::move(document);
    tree.TakeContent(loaded);
    skippedLines = result.skippedLines;
    skippedFrom = source;
    revision = NewRevision();
    savedRevision = revision;
    backupRevision = NoRevision;
    if (watcher)
        watcher->Opened();
}

void CSession::Close()
{
    if (watcher)
        watcher->Closing(*this);
    CBulkChange bulk(tree);
    ClearMarker();
    history.Clear();
    tree.Clear();
    oob.reset();
    workspace.reset();
    lock.reset();
    catalogue.reset();
    KnownFiles.Clear();
    skippedLines = 0;
    skippedFrom.clear();
}

void CSession::MoveLock(std::unique_ptr<CWorkspaceLock> taken)
{
    if (taken || !lock || !workspace || !lock->Covers(workspace->name))
        lock = std::move(taken);
}

int CSession::Reload(const std::string& path)
{
    if (!oob)
        return COrderOfBattle::CannotOpen;
    COobTree loaded;
    const std::size_t skippedBefore = oob->skippedLines;
    const CFileIdentity seen = CFileIdentity::Of(path);
    const int read = oob->LoadFile(path, loaded);
    if (workspace)
        oob->name = workspace->OobFile;
    if (read != COrderOfBattle::Loaded)
        return read;
    KnownFiles.Record(path, seen);
    // Read into a tree of its own first: a failed read keeps the tree.
    TakeReloaded(loaded, oob->skippedLines - skippedBefore, path);
    return read;
}

int CSession::ReloadText(std::string text)
{
    if (!oob)
        return COrderOfBattle::CannotOpen;
    COobTree loaded;
    const std::size_t skippedBefore = oob->skippedLines;
    const int read = oob->LoadText(std::move(text), loaded);
    TakeReloaded(loaded, oob->skippedLines - skippedBefore, oob->name);
    return read;
}

void CSession::TakeReloaded(COobTree& loaded, std::size_t skipped, const std::string& from)
{
    CBulkChange bulk(tree);
    ClearMarker();
    history.Clear();
    tree.TakeContent(loaded);
    skippedLines = skipped;
    skippedFrom = from;
    MarkChanged();
}

void CSession::MarkSaved()
{
    savedRevision = revision;
    if (watcher)
        watcher->Saved();
}

void CSession::Watch(std::unique_ptr<CSessionWatcher> w)
{
    if (watcher)
        tree.RemoveListener(watcher.get());
    watcher = std::move(w);
    if (watcher)
        tree.AddListener(watcher.get());
}

void CSession::Settled(CUserPort& port)
{
    if (watcher && IsOpen())
        watcher->Settled(*this, port);
}

FileState CSession::OobState() const
{
    if (!IsOpen())
        return FileState::None;
    // Tested for equality, not order, because undo puts an older number back.
    return revision == savedRevision ? FileState::Saved : FileState::Changed;
}

FileState CSession::BackupState() const
{
    if (!IsOpen())
        return FileState::None;
    return revision == backupRevision ? FileState::Saved : FileState::Changed;
}

void CSession::MarkChanged()
{
    // The number has to be a fresh one; a repeated one could equal savedRevision and show a
    // changed tree as saved.
    revision = NewRevision();
}

void CSession::SetMarker(const COobNode* node, MarkMode mode)
{
    if (!node || node->IsRoot() || mode == MarkMode::None) {
        ClearMarker();
        return;
    }
    markedItem = node;
    markMode = mode;
    markerCaption = mode == MarkMode::Copy ? "Marked item [Copy]" : "Marked item [Cut]";
    markerName = node->Label();
}

void CSession::ClearMarker()
{
    // Nothing can be pasted without a marker; the kept copy goes too.
    Clipboard.Clear();
    markMode = MarkMode::None;
    markedItem = nullptr;
    markerCaption = "Marked item";
    markerName = "empty";
}

void CSession::ClearMarkerIfInside(const COobNode* top)
{
    // Climbing from the marked node finds a marker at top or at any depth below it; without a
    // marker the loop does not run.
    for (const COobNode* n = markedItem; n; n = n->Parent())
        if (n == top) {
            ClearMarker();
            return;
        }
}

void CSession::ClearMarkerIfGone()
{
    // A chain of parents that ends without reaching the root means the node has left the tree, as
    // when its insertion was undone. The step then holds the subtree, so the pointer can still be
    // followed.
    const COobNode* n = markedItem;
    while (n && !n->IsRoot())
        n = n->Parent();
    if (!n)
        ClearMarker();
}

void CSession::KeepClipboardBefore(const COobNode* node)
{
    const COobNode* source = Clipboard.Source();
    if (!source || !node)
        return;
    for (const COobNode* n = node; n; n = n->Parent())
        if (n == source) {
            Clipboard.TakeOwnCopy();
            return;
        }
}

// --- Undo history ------------------------------------------------------------------------------------------------

void CSession::BeginStep(std::string name)
{
    // A nested call just raises the count, so its name is dropped and its changes join the outer
    // step.
    if (stepDepth++ > 0)
        return;
    step = std::make_unique<CHistoryStep>(std::move(name));
    step->selectedBefore = tree.Selected();
    step->revisionBefore = revision;
}

void CSession::EndStep()
{
    // From depth 2 the count falls to 1 and the step stays open; from 1 it falls to 0 and the step
    // is finished.
    if (stepDepth == 0 || --stepDepth > 0)
        return;
    // The move leaves step null, which the recording methods take to mean that no step is open.
    std::unique_ptr<CHistoryStep> done = std::move(step);
    if (done->Empty()) {
        // Nothing changed: the files still hold what they held.
        revision = done->revisionBefore;
        return;
    }
    done->selectedAfter = tree.Selected();
    done->revisionAfter = revision;
    CHistoryStep* last = history.NextUndo();
    // Moving one node row by row is one step: ten presses of Move up are taken back by one Undo, and the bounded
    // history keeps its room for the edits around them. A move joins only a move of the same node right before it,
    // never across a save or a backup (the states they wrote stay reachable) nor while undone steps wait for Redo.
    if (done->movedAlone && last && !history.NextRedo() && last->movedAlone == done->movedAlone &&
        last->revisionAfter == done->revisionBefore && savedRevision != done->revisionBefore &&
        backupRevision != done->revisionBefore) {
        last->Join(*done);
        return;
    }
    history.Push(std::move(done));
}

std::string CSession::UndoText() const
{
    const CHistoryStep* s = history.NextUndo();
    return s ? "Undo " + s->Name() : "Undo";
}

std::string CSession::RedoText() const
{
    const CHistoryStep* s = history.NextRedo();
    return s ? "Redo " + s->Name() : "Redo";
}

void CSession::Undo()
{
    CHistoryStep* s = history.NextUndo();
    if (!s || InStep())
        return;
    Clipboard.TakeOwnCopy();
    s->Undo(tree);
    tree.Select(s->selectedBefore);
    revision = s->revisionBefore;
    history.StepBack();
    ClearMarkerIfGone();
}

void CSession::Redo()
{
    CHistoryStep* s = history.NextRedo();
    if (!s || InStep())
        return;
    Clipboard.TakeOwnCopy();
    s->Redo(tree);
    tree.Select(s->selectedAfter);
    revision = s->revisionAfter;
    history.StepForward();
    ClearMarkerIfGone();
}

void CSession::Record(std::unique_ptr<CTreeChange> change)
{
    if (step)
        step->Add(std::move(change));
    else
        Unrecorded();
}

void CSession::Unrecorded()
{
    // Every command changes the tree inside a step; a change outside one is a fault a debug build stops at.
    assert(!"the tree changed outside a step");
    // The steps hold rows and nodes of a tree that has changed without them, so they can no longer
    // be applied.
    history.Clear();
}

void CSession::RecordInserted(COobNode* parent, int row, int count)
{
    COobNode* p = ParentOrRoot(parent);
    // Recorded in rising order: row 2 and count 3 give rows 2, 3 and 4. Undo takes them out from
    // the last, and redo puts each back when the rows before it are filled.
    for (int i = 0; i < count; ++i)
        Record(std::make_unique<CPlaceChange>(p->ChildAt(row + i)));
}

std::unique_ptr<CItem> CSession::ReplaceEdited(const COobNode* node, std::unique_ptr<CItem> item)
{
    if (!node || node->IsRoot() || !item || !node->Item())
        return item;
    ReplaceItemStep(node, std::move(item), "Edit " + ('"' + node->Item()->name + '"'));
    return nullptr;
}

void CSession::ReplaceItemStep(const COobNode* node, std::unique_ptr<CItem> item, std::string stepName)
{
    if (!node || node->IsRoot() || !item)
        return;
    BeginStep(std::move(stepName));
    std::string label = item->name;
    ReplaceItem(node, std::move(item));
    SetLabel(node, std::move(label));
    EndStep();
}

namespace {

// Get data's changes, recorded in the session's open step: an item's previous copy once per node, removals as
// session deletes (which keep the subtree).
class CRecordedEdits : public CTreeEdits
{
public:
    explicit CRecordedEdits(CSessionStep& s) : step(s) {}
    void BeforeChange(COobNode* node) override
    {
        if (node && node->Item() && kept.insert(node).second)
            step.KeepItemBefore(node);
    }
    void Remove(COobNode* node) override { step.Delete(node); }

private:
    CSessionStep& step;
    // A removed subtree lives on in the open step, so an address noted here cannot turn up again
    // as a different node's.
    std::unordered_set<const COobNode*> kept;
};

} // namespace

bool CSession::ChangeInOneStep(std::string name, const std::function<bool(COobTree&, CTreeEdits&)>& change)
{
    CSessionStep whole(*this, std::move(name));
    CBulkChange bulk(tree);
    ClearMarker();
    CRecordedEdits edits(whole);
    return change(tree, edits);
}

bool CSession::ChangeForWriting(const std::function<void(COobTree&, CTreeEdits&)>& change,
                                const std::function<bool(const COobTree&)>& write)
{
    // Recorded as a step of its own that never goes into the history.
    assert(!InStep());
    std::unique_ptr<CHistoryStep> aside;
    {
        CSessionStep asideStep(*this, std::string());
        {
            CBulkChange bulk(tree);
            ClearMarker();
            CRecordedEdits edits(asideStep);
            change(tree, edits);
        }
        aside = std::move(step);
        // Taken before the step ends, so it never reaches the history.
        stepDepth = 0;
    }
    const bool keeps = write(tree);
    if (aside->Empty()) {
        // Nothing changed: the files still hold what they held.
        revision = aside->revisionBefore;
    } else if (!keeps) {
        aside->Undo(tree);
        tree.Select(aside->selectedBefore);
        revision = aside->revisionBefore;
    }
    history.Clear();
    return keeps;
}

void CSession::KeepItemBefore(const COobNode* nodeHandle)
{
    COobNode* node = tree.Writable(nodeHandle);
    KeepClipboardBefore(node);
    // The node keeps its item, changed in place; the step holds the copy to swap back in.
    Record(std::make_unique<CItemChange>(node, node->Item()->Clone(), node->Label(), node->Image()));
    MarkChanged();
}

// --- Changes of the tree -----------------------------------------------------------------------------------------

const COobNode* CSession::InsertFirst(const COobNode* parentHandle, std::unique_ptr<CItem> item, std::string label,
                                      int image)
{
    COobNode* parent = tree.Writable(parentHandle);
    KeepClipboardBefore(parent);
    COobNode* node = tree.InsertFirst(parent, std::move(item), std::move(label), image);
    Record(std::make_unique<CPlaceChange>(node));
    MarkChanged();
    return node;
}

const COobNode* CSession::InsertAfter(const COobNode* parentHandle, const COobNode* afterHandle,
                                      std::unique_ptr<CItem> item, std::string label, int image)
{
    COobNode* parent = tree.Writable(parentHandle);
    COobNode* after = tree.Writable(afterHandle);
    KeepClipboardBefore(parent);
    COobNode* node = tree.InsertAfter(parent, after, std::move(item), std::move(label), image);
    Record(std::make_unique<CPlaceChange>(node));
    MarkChanged();
    return node;
}

void CSession::Delete(const COobNode* nodeHandle)
{
    COobNode* node = tree.Writable(nodeHandle);
    if (!node || node->IsRoot())
        return;
    ClearMarkerIfInside(node);
    KeepClipboardBefore(node);
    COobNode* parent = node->Parent();
    const int row = node->Row();
    std::unique_ptr<COobNode> detached = tree.Detach(node);
    // Kept by the step for undo; without a step the subtree goes now.
    if (step)
        step->Add(std::make_unique<CPlaceChange>(parent, row, std::move(detached)));
    else
        Unrecorded();
    MarkChanged();
}

void CSession::DeleteChildren(const COobNode* nodeHandle)
{
    COobNode* node = tree.Writable(nodeHandle);
    if (!node)
        return;
    KeepClipboardBefore(node);
    if (step) {
        while (COobNode* child = node->FirstChild())
            Delete(child);
        return;
    }
    for (COobNode* child = node->FirstChild(); child; child = child->NextSibling())
        ClearMarkerIfInside(child);
    Unrecorded();
    tree.DeleteChildren(node);
    MarkChanged();
}

const COobNode* CSession::InsertSubtree(const COobNode* parentHandle, int row, std::unique_ptr<COobNode> subtree)
{
    COobNode* parent = tree.Writable(parentHandle);
    KeepClipboardBefore(parent);
    COobNode* node = tree.Attach(parent, row, std::move(subtree));
    if (!node)
        return nullptr;
    Record(std::make_unique<CPlaceChange>(node));
    MarkChanged();
    return node;
}

void CSession::Move(const COobNode* nodeHandle, const COobNode* parentHandle, int row)
{
    COobNode* node = tree.Writable(nodeHandle);
    COobNode* parent = tree.Writable(parentHandle);
    if (!node || node->IsRoot())
        return;
    KeepClipboardBefore(node);
    KeepClipboardBefore(parent);
    COobNode* from = node->Parent();
    const int fromRow = node->Row();
    // Selection follows the node, which stays in the tree.
    const bool wasSelected = tree.Selected() == node;
    tree.Attach(parent, row, tree.Detach(node));
    if (wasSelected)
        tree.Select(node);
    Record(std::make_unique<CMoveChange>(node, from, fromRow));
    MarkChanged();
}

void CSession::MoveAmongSiblings(const COobNode* nodeHandle, int row, std::string name)
{
    COobNode* node = tree.Writable(nodeHandle);
    if (!node || node->IsRoot())
        return;
    const bool alone = !InStep();
    CSessionStep moving(*this, std::move(name));
    Move(node, node->Parent(), row);
    if (alone)
        step->movedAlone = node;
}

void CSession::SetLabel(const COobNode* nodeHandle, std::string label)
{
    COobNode* node = tree.Writable(nodeHandle);
    if (!node || node->IsRoot())
        return;
    Record(std::make_unique<CItemChange>(node, nullptr, node->Label(), node->Image()));
    tree.SetLabel(node, std::move(label));
    MarkChanged();
}

void CSession::SetImage(const COobNode* nodeHandle, int image)
{
    COobNode* node = tree.Writable(nodeHandle);
    if (!node || node->IsRoot())
        return;
    Record(std::make_unique<CItemChange>(node, nullptr, node->Label(), node->Image()));
    tree.SetImage(node, image);
    MarkChanged();
}

std::unique_ptr<CItem> CSession::ReplaceItem(const COobNode* nodeHandle, std::unique_ptr<CItem> item)
{
    COobNode* node = tree.Writable(nodeHandle);
    if (!node || node->IsRoot())
        return item;
    KeepClipboardBefore(node);
    std::string label = node->Label();
    std::unique_ptr<CItem> old = tree.ReplaceItem(node, std::move(item));
    MarkChanged();
    if (step) {
        step->Add(std::make_unique<CItemChange>(node, std::move(old), std::move(label), node->Image()));
        return nullptr;
    }
    Unrecorded();
    return old;
}

void CSession::SetExpanded(const COobNode* nodeHandle, bool expanded)
{
    COobNode* node = tree.Writable(nodeHandle);
    if (!node || node->IsRoot() || node->Expanded() == expanded)
        return;
    if (step)
        step->Add(std::make_unique<CExpandChange>(node, node->Expanded()));
    tree.SetExpanded(node, expanded);
}

namespace {

// The row the first item read at `at` takes among parent's children.
int FirstRow(const COobNode* parent, CInsertPosition at)
{
    switch (at.where) {
    case CInsertPosition::Where::First:
        return 0;
    case CInsertPosition::Where::After:
        if (at.after && at.after->Parent() == parent)
            return at.after->Row() + 1;
        break;
    case CInsertPosition::Where::Last:
        break;
    }
    return parent->ChildCount();
}

} // namespace

void CSession::NumberLeaders()
{
    if (oob)
        oob->NumberLeaders(tree);
}

int CSession::LoadSection(const std::string& path, const COobNode* parentHandle, CInsertPosition at, int n)
{
    COobNode* parent = tree.Writable(parentHandle);
    if (!oob)
        return COrderOfBattle::CannotOpen;
    COobNode* p = ParentOrRoot(parent);
    KeepClipboardBefore(p);
    const int row = FirstRow(p, at);
    const int before = p->ChildCount();
    int loaded = oob->LoadSection(path, tree, parent, at, n);
    RecordInserted(p, row, p->ChildCount() - before);
    if (loaded == COrderOfBattle::Loaded)
        MarkChanged();
    return loaded;
}

const COobNode* CSessionStep::InsertFirst(const COobNode* parent, std::unique_ptr<CItem> item, std::string label,
                                          int image)
{
    return session.InsertFirst(parent, std::move(item), std::move(label), image);
}

const COobNode* CSessionStep::InsertAfter(const COobNode* parent, const COobNode* after, std::unique_ptr<CItem> item,
                                          std::string label, int image)
{
    return session.InsertAfter(parent, after, std::move(item), std::move(label), image);
}

std::unique_ptr<CItem> CSessionStep::ReplaceItem(const COobNode* node, std::unique_ptr<CItem> item)
{
    return session.ReplaceItem(node, std::move(item));
}

#include "session/Session.h"

#include "model/Item.h"
#include "model/ParsePrompts.h"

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
    // Items refer to the catalogue; they go first.
    tree.Clear();
}

COpenResult CSession::Open(COpenRequest request)
{
    CBulkChange bulk(tree);
    Close();
    COpenResult result;
    const bool readTarget = !request.catalogue;
    catalogue = readTarget ? std::make_unique<CCatalogue>() : std::move(request.catalogue);
    oob = std::make_unique<COrderOfBattle>();
    workspace = std::move(request.workspace);
    oob->catalogue = catalogue.get();
    oob->prompts = &prompts;
    try {
        if (readTarget) {
            catalogue->programFolder = programFolder;
            result.targetRead = catalogue->LoadFile(workspace->TargetFile);
        }
        if (request.writeNewOob)
            result.newOobWritten = oob->WriteNewOob(workspace->OobFile);
        const std::string source = request.oobSource.empty() ? workspace->OobFile : request.oobSource;
        result.oobLoad = oob->LoadFile(source, tree);
        // Saving writes the workspace's own file, whatever the tree was read from.
        oob->name = workspace->OobFile;
    } catch (...) {
        Close();
        throw;
    }
    revision = NewRevision();
    savedRevision = revision;
    backupRevision = NoRevision;
    return result;
}

void CSession::Close()
{
    CBulkChange bulk(tree);
    ClearMarker();
    tree.Clear();
    oob.reset();
    workspace.reset();
    catalogue.reset();
}

int CSession::Reload(const std::string& path)
{
    CBulkChange bulk(tree);
    ClearMarker();
    tree.Clear();
    int loaded = oob ? oob->LoadFile(path, tree) : COrderOfBattle::CannotOpen;
    if (oob && workspace)
        oob->name = workspace->OobFile;
    MarkChanged();
    return loaded;
}

FileState CSession::OobState() const
{
    if (!IsOpen())
        return FileState::None;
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
    revision = NewRevision();
}

void CSession::SetMarker(COobNode* node, MarkMode mode)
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
    markMode = MarkMode::None;
    markedItem = nullptr;
    markerCaption = "Marked item";
    markerName = "empty";
}

void CSession::ClearMarkerIfInside(const COobNode* top)
{
    for (const COobNode* n = markedItem; n; n = n->Parent())
        if (n == top) {
            ClearMarker();
            return;
        }
}

COobNode* CSession::InsertFirst(COobNode* parent, std::unique_ptr<CItem> item, std::string label, int image)
{
    COobNode* node = tree.InsertFirst(parent, std::move(item), std::move(label), image);
    MarkChanged();
    return node;
}

COobNode* CSession::InsertAfter(COobNode* parent, COobNode* after, std::unique_ptr<CItem> item, std::string label,
                                int image)
{
    COobNode* node = tree.InsertAfter(parent, after, std::move(item), std::move(label), image);
    MarkChanged();
    return node;
}

void CSession::Delete(COobNode* node)
{
    Detach(node);
}

void CSession::DeleteChildren(COobNode* node)
{
    if (!node)
        return;
    for (COobNode* child = node->FirstChild(); child; child = child->NextSibling())
        ClearMarkerIfInside(child);
    tree.DeleteChildren(node);
    MarkChanged();
}

std::unique_ptr<COobNode> CSession::Detach(COobNode* node)
{
    if (!node || node->IsRoot())
        return nullptr;
    ClearMarkerIfInside(node);
    std::unique_ptr<COobNode> detached = tree.Detach(node);
    MarkChanged();
    return detached;
}

COobNode* CSession::Attach(COobNode* parent, int row, std::unique_ptr<COobNode> subtree)
{
    COobNode* node = tree.Attach(parent, row, std::move(subtree));
    if (node)
        MarkChanged();
    return node;
}

void CSession::SetLabel(COobNode* node, std::string label)
{
    tree.SetLabel(node, std::move(label));
    MarkChanged();
}

void CSession::SetImage(COobNode* node, int image)
{
    tree.SetImage(node, image);
    MarkChanged();
}

std::unique_ptr<CItem> CSession::ReplaceItem(COobNode* node, std::unique_ptr<CItem> item)
{
    std::unique_ptr<CItem> old = tree.ReplaceItem(node, std::move(item));
    MarkChanged();
    return old;
}

void CSession::LoadFromList(COobNode* parent, CInsertPosition at, const std::vector<std::string>& lines)
{
    if (!oob)
        return;
    oob->LoadFromList(tree, parent, at, lines);
    MarkChanged();
}

int CSession::LoadSection(const std::string& path, COobNode* parent, CInsertPosition at, int n)
{
    if (!oob)
        return COrderOfBattle::CannotOpen;
    int loaded = oob->LoadSection(path, tree, parent, at, n);
    if (loaded == COrderOfBattle::Loaded)
        MarkChanged();
    return loaded;
}

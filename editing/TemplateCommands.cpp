#include "editing/TemplateCommands.h"

#include "catalogue/Catalogue.h"
#include "editing/EditRules.h"
#include "editing/SaveTemplateDlg.h"
#include "editing/SelectTemplateDlg.h"
#include "foundation/FilePaths.h"
#include "foundation/ReadableFile.h"
#include "foundation/SafeSave.h"
#include "model/OrderOfBattle.h"
#include "session/FileIdentity.h"
#include "session/OwnFiles.h"
#include "session/Session.h"
#include "ui/UserPort.h"

#include <filesystem>
#include <optional>

namespace {

// The library's bytes; none when something is there that cannot be read to its end (part of it would be
// written back as the whole). Nothing at the path reads as empty.
std::optional<std::string> ReadLibrary(const std::string& path)
{
    // Lets the first template create the library: an absent file is an empty text, not a failure.
    if (!PathTaken(path))
        return std::string();
    std::string text;
    ReadFailure why;
    if (!ReadWholeFile(path, text, why))
        return std::nullopt;
    return text;
}

// Puts the library back as it was before a template was appended.
void RestoreLibrary(CSession& session, const std::string& path, const std::string& before, bool existed)
{
    if (existed) {
        if (SaveFileSafely(path, before))
            session.KnownFiles.RecordWritten(path);
        return;
    }
    std::error_code ec;
    std::filesystem::remove(path, ec);
}

void AddTemplate(CSession& session, CUserPort& port, bool asChild)
{
    if (!CanAddTemplate(session, asChild))
        return;
    const COobNode* node = SelectedNode(session);
    const COobNode* parent = asChild ? node : RealParent(node);
    CSelectTemplateDlg dialog(*session.Catalogue());
    port.RunModal(dialog);
    const CTemplateEntry* chosen = dialog.Chosen();
    if (!chosen || !MayHold(parent, chosen->group))
        return;
    const std::string path = TemplateLibraryPath(session);
    if (path.empty())
        return;
    const COobNode* selected = session.Tree().Selected();
    CSessionStep step(session, "Add template " + Quoted(chosen->name));
    const CFileIdentity read = CFileIdentity::Of(path);
    const int loaded = step.LoadSection(
        path, parent, asChild ? CInsertPosition::FirstChild() : CInsertPosition::After(node),
        static_cast<int>(chosen->index));
    session.Select(selected);
    if (loaded == COrderOfBattle::Loaded)
        session.KnownFiles.Record(path, read);
    // A missing library adds nothing, as it always has; one that is there and cannot be read is a fault to tell.
    if (loaded == COrderOfBattle::CannotOpen && PathTaken(path))
        port.ShowError("Error while opening the file " + path + "!");
}

} // namespace

std::string TemplateLibraryPath(const CSession& session)
{
    return TemplateLibraryFile(session);
}

bool CanSaveAsTemplate(const CSession& session)
{
    const COobNode* node = SelectedNode(session);
    return node && BelowArmyKind(KeyKindOf(node));
}

bool CanAddTemplate(const CSession& session, bool asChild)
{
    const COobNode* node = SelectedNode(session);
    if (!node)
        return false;
    const int kind = KeyKindOf(node);
    return asChild ? FormationKind(kind) : RealParent(node) != nullptr;
}

void SaveAsTemplate(CSession& session, CUserPort& port)
{
    if (!CanSaveAsTemplate(session))
        return;
    const COobNode* node = SelectedNode(session);
    CCatalogue& catalogue = *session.Catalogue();
    CSaveTemplateDlg dialog(catalogue, session.Tree(), *node);
    if (port.RunModal(dialog) != DialogOk)
        return;

    const std::string library = TemplateLibraryPath(session);
    const std::string shownLibrary = library.empty() ? session.DataFolder() + catalogue.templateFile : library;
    // Both are written; another workspace on the same library may have changed either since.
    if (!library.empty() && !MayReplaceFiles(session.KnownFiles, port, {library, catalogue.path}))
        return;
    std::error_code ec;
    const bool existed = !library.empty() && std::filesystem::exists(library, ec);
    const std::optional<std::string> before = library.empty() ? std::nullopt : ReadLibrary(library);
    if (!before) {
        port.ReportWriteError(shownLibrary);
        return;
    }
    // Streamed after the sections already there, so the library is not held twice.
    CSafeSave save(library);
    save.Write(*before);
    if (!before->empty() && before->back() != '\n')
        save.Write("\n");
    session.Oob()->StreamTree(save, session.Tree(), node);
    save.Write("</T>\n");
    if (!save.Finish()) {
        port.ReportWriteError(library);
        return;
    }
    session.KnownFiles.RecordWritten(library);

    catalogue.templates.Append(dialog.MakeEntry(catalogue.templates.Count()));
    if (catalogue.SaveFile(catalogue.path)) {
        session.KnownFiles.RecordWritten(catalogue.path);
    } else {
        catalogue.templates.Remove(catalogue.templates.Last());
        RestoreLibrary(session, library, *before, existed);
        port.ReportWriteError(catalogue.path);
    }
}

void AddTemplateNext(CSession& session, CUserPort& port)
{
    AddTemplate(session, port, false);
}

void AddTemplateChild(CSession& session, CUserPort& port)
{
    AddTemplate(session, port, true);
}

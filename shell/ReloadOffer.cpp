/*
 * Compares the open workspace's two files with what the session last knew of them and, after a
 * Yes, has the session read them again. Check goes through Offered, Ask and ReadAgain in that
 * order. Each file has its own declined record, which Ask fills and Offered consults and
 * refreshes.
 */
#include "shell/ReloadOffer.h"

#include "session/Session.h"
#include "shell/WorkspaceCommands.h"
#include "ui/UserPort.h"

void CReloadOffer::Check(CSession& session, CUserPort& port)
{
    if (asking || !session.IsOpen())
        return;
    asking = true;
    const std::string target = session.Workspace()->TargetFile;
    const std::string oob = session.Workspace()->OobFile;
    // A No to the target still lets the order of battle be asked about; a Yes skips that second
    // question.
    if (Offered(session, target, declinedTarget) && Ask(session, port, target, declinedTarget))
        ReadAgain(session, port, true);
    else if (Offered(session, oob, declinedOob) && Ask(session, port, oob, declinedOob))
        ReadAgain(session, port, false);
    asking = false;
}

bool CReloadOffer::Offered(const CSession& session, const std::string& path, CDeclined& declined) const
{
    if (!session.KnownFiles.ChangedOnDisk(path))
        return false;
    const CFileIdentity now = CFileIdentity::Of(path);
    if (now == declined.identity)
        return false;
    std::uint64_t digest = 0;
    // The size is compared before any digest is made, so a different size settles it at once. A
    // digest that cannot be made counts as a new change.
    if (!declined.digested || now.size != declined.identity.size || !DigestOf(path, now, digest) ||
        digest != declined.digest)
        return true;
    // With the new identity kept, the next check stops at the comparison above and needs no
    // digest.
    declined.identity = now;
    return false;
}

bool CReloadOffer::Ask(const CSession& session, CUserPort& port, const std::string& path, CDeclined& declined)
{
    const bool unsaved = session.OobState() == FileState::Changed;
    std::string text = path + " was changed by another program.\nDo you want to load it again?";
    if (unsaved)
        text += "\nYour changes in Brondel will be lost.";
    // The identity before the question: a change made while it is up is offered again.
    const CFileIdentity now = CFileIdentity::Of(path);
    const MessageAnswer answer = port.ShowMessage({text, "Changed on disk", MessageIcon::Question,
                                                   MessageButtons::YesNo,
                                                   unsaved ? MessageAnswer::No : MessageAnswer::Yes});
    if (answer == MessageAnswer::Yes)
        return true;
    declined.identity = now;
    // Without a digest only this exact identity stays silent: the same bytes under another
    // identity are asked about again.
    declined.digested = DigestOf(path, now, declined.digest);
    return false;
}

void CReloadOffer::ReadAgain(CSession& session, CUserPort& port, bool withCatalogue)
{
    COpenResult result;
    try {
        result = session.ReadAgain(withCatalogue);
    } catch (const CCatalogueLoadError&) {
        port.ReportCatalogueError();
        return;
    }
    if (!result.opened) {
        port.ShowError("Bad or missing " + result.failedFile + " file!");
        return;
    }
    ReportSkippedLines(session, port);
}

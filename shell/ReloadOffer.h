#pragma once
// When the main window becomes active again: the order of battle or the target file that another program
// changed since the session read or wrote it is offered for loading again. A change the user declined is not
// offered again until the file changes once more.
#include "session/FileIdentity.h"

#include <cstdint>
#include <string>

class CSession;
class CUserPort;

class CReloadOffer
{
public:
    // Asks about the target file first (loading it again reads the tree again too), then about the order of
    // battle. Does nothing while a question of its own is up (the box's closing activates the window again).
    void Check(CSession& session, CUserPort& port);

private:
    // The file as the user declined it, with the digest of its bytes: the same bytes under a new identity (touched,
    // copied again) are the same change.
    struct CDeclined
    {
        CFileIdentity identity;
        bool digested = false;
        std::uint64_t digest = 0;
    };
    // True when path changed on disk and is not the change the user declined last.
    bool Offered(const CSession& session, const std::string& path, CDeclined& declined) const;
    // The question for path; true for Yes. A No remembers the file as it is now in declined.
    bool Ask(const CSession& session, CUserPort& port, const std::string& path, CDeclined& declined);
    // Reads the files again as File > Load would, and reports what could not be read.
    void ReadAgain(CSession& session, CUserPort& port, bool withCatalogue);

    bool asking = false;
    CDeclined declinedTarget;
    CDeclined declinedOob;
};

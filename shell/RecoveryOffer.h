#pragma once
// Offering the recovery copies that editors no longer running left in DATA/recovery/ (see
// session/RecoveryCopy.h): a copy whose tree differs from its order-of-battle file asks "Changes to <oob path> were
// not saved when Brondel ended at <time>.\nDo you want to recover them?" (saying so, with No the default, when the
// file has changed since). Yes opens its workspace with the recovered tree ("OOB file" "*", a new undo history, the
// lines its tree lacked still counted, and the file's state as the copy found it); No removes the copy. A copy
// whose tree is its file's goes without asking; a damaged one is reported once with the offer to remove it; one
// whose workspace is gone can be opened in a new workspace.
#include "session/RecoveryCopy.h"

class CRecentList;
class CSession;
class CUserPort;

// The editor's recovery copy, which offers the copies of a workspace when it opens.
class CRecoveryKeeper : public CRecoveryCopy
{
public:
    using CRecoveryCopy::CRecoveryCopy;
    void Settled(CSession& session, CUserPort& port) override;
};

// At start-up: the copies newest first, each offered in turn until one is taken; the rest wait for their workspace
// to be opened.
void OfferRecoveryAtStart(CSession& session, CRecoveryCopy& copy, CUserPort& port, CRecentList& recent);
// Right after a workspace was opened: its copies, compared with the tree just read. A copy this editor wrote (the
// workspace closed with changes the user did not save, and opened again) is not offered: it follows the tree.
void OfferRecoveryOnOpen(CSession& session, CRecoveryCopy& copy, CUserPort& port);

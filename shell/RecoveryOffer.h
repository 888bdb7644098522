#pragma once
// Offering the recovery copies that an earlier run left in DATA/recovery/ (see session/RecoveryCopy.h): a copy
// whose tree differs from its order-of-battle file asks "Changes to <oob path> were not saved when Brondel ended
// at <time>.\nDo you want to recover them?". Yes opens its workspace with the recovered tree ("OOB file" "*", a new
// undo history); No removes the copy. A copy whose tree is its file's goes without asking; one that cannot be read
// is left alone and reported once in a run.
class CRecentList;
class CSession;
class CUserPort;

// At start-up: the copies newest first, each offered in turn until one is taken; the rest wait for their workspace
// to be opened.
void OfferRecoveryAtStart(CSession& session, CUserPort& port, CRecentList& recent);
// Right after a workspace was opened: its copy, compared with the tree just read. A copy this run wrote (the
// workspace closed with changes the user did not save, and opened again) is not offered: it follows the tree.
void OfferRecoveryOnOpen(CSession& session, CUserPort& port);

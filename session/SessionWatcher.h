#pragma once
// Something that follows the open workspace's life from outside the session (the recovery copy): told when a tree
// was read from its file, when the file holds the tree again, when the workspace closes, and when a command that
// opened a workspace has reported what it read, so that questions about it may follow. It sees the tree's
// changes as one of the tree's listeners.
#include "model/OobTree.h"

class CSession;
class CUserPort;

class CSessionWatcher : public COobTreeListener
{
public:
    // A workspace was opened (or its file read again): its tree is its file's.
    virtual void Opened() {}
    // The order-of-battle file holds the tree (saved, or its changes let go of).
    virtual void Saved() {}
    // The workspace closes (also when the session ends).
    virtual void Closing(const CSession& /*session*/) {}
    // The command that opened the workspace has reported what it read.
    virtual void Settled(CSession& /*session*/, CUserPort& /*port*/) {}
};

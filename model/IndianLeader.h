#pragma once
// An Indian leader: a leader of its own kind, with types of its own class code and its own warning text.
#include "model/Leader.h"

class CIndianLeader : public CLeader
{
public:
    CIndianLeader() : CLeader(RecordKind::IndianLeader) {}

    std::unique_ptr<CItem> Clone() const override;

protected:
    const char* TypeWords() const override { return "Indian leader type"; }
    const char* NewTypeName() const override { return "Indian leader type '"; }
};

#pragma once
// "Edit Indian leader": the leader editor over the types of class code 5.
#include "editors/EditLeaderDlg.h"

class CIndianLeader;

class CEditIndianLeaderDlg : public CEditLeaderDlg
{
public:
    static constexpr const char* CaptionText = "Edit Indian leader";
    CEditIndianLeaderDlg(CUserPort& port, const CCatalogue& catalogue, const CWorkspace& workspace,
                         const CIndianLeader& leader);
    static constexpr char Id[] = "EditIndianLeader";
    const char* DialogName() const override { return Id; }
    const char* Caption() const override { return CaptionText; }
};

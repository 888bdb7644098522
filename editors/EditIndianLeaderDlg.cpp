/*
 * Starts the leader editor with class code 5, so its command list offers only types of that code.
 */
#include "editors/EditIndianLeaderDlg.h"

#include "model/IndianLeader.h"

CEditIndianLeaderDlg::CEditIndianLeaderDlg(CUserPort& port, const CCatalogue& catalogue, const CWorkspace& workspace,
                                           const CIndianLeader& leader)
    : CEditLeaderDlg(port, catalogue, workspace, leader, 5)
{
}

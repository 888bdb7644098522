/*
 * Hands the gunboat to the vessel editor and adds nothing of its own.
 */
#include "editors/EditGunboatDlg.h"

#include "model/Gunboat.h"

CEditGunboatDlg::CEditGunboatDlg(CUserPort& port, const CCatalogue& catalogue, const CWorkspace& workspace,
                                 const CGunboat& gunboat)
    : CEditVesselDlg(port, catalogue, workspace, gunboat)
{
}

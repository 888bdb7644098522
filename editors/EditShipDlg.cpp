/*
 * Hands the vessel editor a pointer to the ship's own icon, through which it reads and writes the
 * number.
 */
#include "editors/EditShipDlg.h"

#include "model/Ship.h"

CEditShipDlg::CEditShipDlg(CUserPort& port, const CCatalogue& catalogue, const CWorkspace& workspace,
                           const CShip& ship)
    : CEditVesselDlg(port, catalogue, workspace, ship)
{
}

std::int32_t* CEditShipDlg::IconOf(CItem& item) const
{
    return &static_cast<CShip&>(item).icon;
}

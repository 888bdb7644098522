/*
 * Keeps the choices of the dialog in plain fields: the browse and list handlers change a field and
 * then show the fields again. Opening resets them all, so nothing carries over from an earlier
 * use. Options turns the chosen rows into bits for the command to read.
 */
#include "reports/GetDataDlg.h"

#include "model/GameData.h"
#include "ui/UserPort.h"

CGetDataDlg::CGetDataDlg(CUserPort& p, std::string folder) : port(p), programFolder(std::move(folder)) {}

void CGetDataDlg::OnOpen()
{
    DataFile.clear();
    NotFound = NotFoundRemove;
    EmptyStructures = EmptyRemove;
    Output = ThisOob;
    OtherFile.clear();
    ShowFields();
}

void CGetDataDlg::OnBrowseData()
{
    if (auto chosen = port.ChooseOpenFile({DataFilter, "scn", programFolder, false}))
        DataFile = *chosen;
    ShowFields();
}

void CGetDataDlg::OnBrowseOther()
{
    if (!OtherFileEnabled())
        return;
    if (auto chosen = port.ChooseSaveFile({OobFilter, "oob", programFolder, true}))
        OtherFile = *chosen;
    ShowFields();
}

void CGetDataDlg::OnOutputChanged(int row)
{
    Output = row == OtherOob ? OtherOob : ThisOob;
    if (Output == ThisOob)
        OtherFile.clear();
    ShowFields();
}

void CGetDataDlg::OnAccept()
{
    if (AcceptEnabled())
        Close(DialogOk);
}

// Skip sets no bit in either list, so "Set strength to 0" together with Skip gives ZeroNotFound
// alone.
unsigned CGetDataDlg::Options() const
{
    unsigned bits = 0;
    if (NotFound == NotFoundRemove)
        bits |= RemoveNotFound;
    else if (NotFound == NotFoundZero)
        bits |= ZeroNotFound;
    if (EmptyStructures == EmptyRemove)
        bits |= RemoveEmptyStructures;
    return bits;
}

#pragma once
// Options > "Update from spreadsheet...": the CSV chosen, what will change shown, and applied on Accept as one undo
// step.
class CSession;
class CUserPort;

void UpdateFromSpreadsheet(CSession& session, CUserPort& port);

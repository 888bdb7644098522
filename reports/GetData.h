#pragma once
// Options > Get data: "Get Data - options", then the game's data file applied to the tree or to another file.
#include <string>

class CSession;
class CUserPort;

// The data file applied to the session's tree as one change (options: GameDataOption bits); the tree and both
// files are marked changed. False, with nothing changed, when the file cannot be read, or when a value it brings
// would make an item's line read back under another key (the sentence that says so is then left in refusal).
bool ApplyGameDataFile(CSession& session, const std::string& data, unsigned options, std::string* refusal = nullptr);

// Into "This OOB file" the tree changes in one step and both files are marked changed. Into "Other OOB file" the
// updated order of battle is written there and the open tree stays as it was, edits not yet saved included;
// when that file is the document's own, the tree keeps the changes and is marked saved; either way a new undo
// history starts. A data file that cannot be read, or another file of the workspace's own (OwnFiles) chosen as
// the other file, or data that would make an item's line read back under another key, is reported and changes
// nothing. Nothing happens without an open workspace.
void GetData(CSession& session, CUserPort& port);

#pragma once
// The folder each kind of file dialog starts in: where a file of that kind (the same filter; every order-of-battle
// filter is one kind) was last chosen in this run, else where the request says. A request that names a file of
// its own (the one a field holds now) starts beside that file.
#include "ui/UserPort.h"

#include <map>
#include <string>

class CDialogFolders
{
public:
    // The request's startIn when it is a file's path; else the remembered folder of its kind, if any.
    std::string StartIn(const CFileDialogRequest& request) const;
    // A file was chosen in a dialog of that request.
    void Chose(const CFileDialogRequest& request, const std::string& path);

private:
    std::map<std::string, std::string> lastFolder; // by kind of file
};

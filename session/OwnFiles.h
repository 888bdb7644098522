#pragma once
// The files that belong to the open workspace. A command whose job is to write some other file never writes over
// one of these: a report written over the order of battle would replace it while its status still says saved.
#include <string>
#include <vector>

class CSession;

// The recent-workspace list's file in DATA/.
inline constexpr const char* RecentFileName = "recent.inf";

// The template library the catalogue names, in DATA/; empty when none is open or the name is not a bare file name.
std::string TemplateLibraryFile(const CSession& session);
// The workspace file, the files it names (order of battle, backup, target file, the chosen bitmaps), the
// document's and the catalogue's own paths, the template library, the attached library's copies, recent.inf and
// the workspace's lock file; none without a workspace.
std::vector<std::string> OwnFiles(const CSession& session);
// path leads to one of them: compared by file identity, so another spelling or a link is caught.
bool IsOwnFile(const CSession& session, const std::string& path);

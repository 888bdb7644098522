#pragma once
#include <functional>
#include <string>
#include <string_view>

// Writes content to path through a temporary file beside it that is renamed over the old file only when every
// byte is written and flushed to the disk, then flushes the folder, so a failed or interrupted save never leaves
// a damaged file and a save reported done survives a power loss. A symlink is followed: the file it names is
// replaced, not the link. A path that exists and is not a regular file (a device, a FIFO, a folder) is refused.
// The old file's mode is kept, and its owner and group where the process may set them; a new file gets the
// mode the umask gives. Temporaries left by a killed save of the same file are removed. True when the file was
// written completely; otherwise errno tells why (EINVAL for a target that is not a regular file).
bool SaveFileSafely(const std::string& path, const std::string& content);
// The same for content made piece by piece, so that a large file is never held whole: produce hands each piece to
// the sink it is given, which is false once a write failed. False from produce gives up the save, leaving the old
// file as it was.
using CSavePieceSink = std::function<bool(std::string_view)>;
bool SaveFileInPieces(const std::string& path, const std::function<bool(const CSavePieceSink&)>& produce);

// True when path (its symlinks followed) exists and is not a regular file: a save to it is refused.
bool SaveTargetIsNotRegular(const std::string& path);

// True when a regular file of that path can be opened for reading.
bool FileExists(const std::string& path);
// Whether anything is at path, readable or not (a file, a folder, a device); a dangling link is nothing.
bool PathTaken(const std::string& path);

// The part every temporary of a save of path has after the file's own name; a killed save leaves a file named
// "<name>.brondel-save-XXXXXX" beside it.
inline constexpr const char* SaveTemporaryTag = ".brondel-save-";

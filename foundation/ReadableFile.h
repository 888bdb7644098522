#pragma once
// Opening a file to read: only a regular file is taken, and nothing else is opened in a way that could block
// (a FIFO) or act on a device.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

enum class ReadFailure : std::uint8_t { None, Missing, NotRegular, ReadError };

// A descriptor open for reading on the regular file at path (a symlink is followed), or -1 with why set.
int OpenRegularFile(const std::string& path, ReadFailure& why);
// True when path names a regular file that can be opened for reading.
bool IsReadableRegularFile(const std::string& path);
// The whole content of a regular file; false with why set when it cannot be opened or read to its end.
bool ReadWholeFile(const std::string& path, std::string& content, ReadFailure& why);
// The same content handed to take block by block, so that a large file is never held whole; false with why set
// when it cannot be opened or a read fails part way (take may then have had some blocks).
bool ReadFileInBlocks(const std::string& path, const std::function<void(std::string_view)>& take, ReadFailure& why);
// A short text for messages: "cannot be opened", "is not a regular file", "could not be read to its end".
const char* ReadFailureText(ReadFailure why);

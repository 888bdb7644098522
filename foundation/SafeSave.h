#pragma once
#include <string>

// Writes content to path through a temporary file beside it that is renamed over the old file only when every
// byte is written, so a failed save never leaves a damaged file. True when the file was written completely.
bool SaveFileSafely(const std::string& path, const std::string& content);

// True when a file of that path can be opened for reading.
bool FileExists(const std::string& path);

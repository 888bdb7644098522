#pragma once
// Where the open catalogue's template library is.
#include <string>

class CCatalogue;

// The template library the catalogue names, in dataFolder; empty without a catalogue or when the name is not a
// bare file name.
std::string TemplateLibraryIn(const std::string& dataFolder, const CCatalogue* catalogue);

#pragma once
// Shared by the fuzz targets: the sample game as a catalogue to resolve OOB text against.
#include <string>

class CCatalogue;

// Loads the sample target file once; an empty catalogue when it cannot be read.
const CCatalogue& SampleCatalogue();
std::string SamplesFolder();

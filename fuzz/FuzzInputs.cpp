#include "fuzz/FuzzInputs.h"

#include "catalogue/Catalogue.h"

#include <cstdlib>

std::string SamplesFolder()
{
    const char* folder = std::getenv("BRONDEL_SAMPLES");
    return folder ? folder : BRONDEL_DEFAULT_SAMPLES;
}

const CCatalogue& SampleCatalogue()
{
    static CCatalogue catalogue;
    static bool loaded = catalogue.LoadFile(SamplesFolder() + "/varnet.inf");
    (void)loaded;
    return catalogue;
}

/*
 * Joins the folder and the catalogue's template name as they stand, so dataFolder must end in a
 * separator.
 */
#include "session/TemplateLibrary.h"

#include "catalogue/Catalogue.h"
#include "foundation/FilePaths.h"

std::string TemplateLibraryIn(const std::string& dataFolder, const CCatalogue* catalogue)
{
    if (!catalogue || !IsBareFileName(catalogue->templateFile))
        return {};
    return dataFolder + catalogue->templateFile;
}

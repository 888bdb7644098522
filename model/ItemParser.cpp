/*
 * Lends one parser per thread to the outermost reader, so threads share no buffers.
 */
#include "model/ItemParser.h"

namespace {

thread_local CFieldParser sharedParser(' ');
thread_local bool sharedBusy = false;

} // namespace

CItemParser::CItemParser() : parser(&own), shared(!sharedBusy)
{
    if (shared) {
        sharedBusy = true;
        parser = &sharedParser;
        // An earlier borrower may have set another separator.
        parser->SetSeparator(' ');
    }
}

CItemParser::~CItemParser()
{
    if (shared)
        sharedBusy = false;
}

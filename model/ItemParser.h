#pragma once
// A field parser for reading one OOB line. Lines are read by the million on load, so the parser's buffers are
// kept between lines instead of being grown again for each; a nested read (a prompt that reads lines while a
// line is being read) gets a parser of its own.
#include "foundation/FieldParser.h"

class CItemParser
{
public:
    CItemParser();
    ~CItemParser();
    CItemParser(const CItemParser&) = delete;
    CItemParser& operator=(const CItemParser&) = delete;

    CFieldParser& operator*() const { return *parser; }
    CFieldParser* operator->() const { return parser; }

private:
    CFieldParser* parser;
    bool shared;
    CFieldParser own{' '};
};

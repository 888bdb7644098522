#pragma once
// How an item's name reads back from its line in an order-of-battle file. The name ends the line, and reading
// tidies the line's blanks and takes at most a line's length of it: a name kept in any other form would come back
// changed, and the next save would write another file.
#include <string>

class CItem;

// The name as the item's line reads it back, the line's length aside: line breaks, tabs and runs of blanks one
// blank, none at the end, and none at the start unless the line keeps one there (after a formation's key that does
// not end in a blank).
std::string TidyName(const CItem& item, const std::string& name);
// TidyName, cut to the room the item's line leaves for it at `level` tabs of indentation (its depth below the top
// level); a UTF-8 character is not cut in two.
std::string ReadBackName(const CItem& item, const std::string& name, int level);
// A name had to be cut to `kept` so that its line reads back whole.
std::string NameCutText(const std::string& kept);

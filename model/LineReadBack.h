#pragma once
// Whether an item's line, written as the item is now, is read back as that item. A line is resolved by the first
// key in catalogue order that it starts with, so a value or a name that makes the line start with the text of an
// earlier key extending the item's own ("U 9" before "U ": strength 9 after "U ") hands the line to that key; and
// a type or weapon text that is missing (a unit read from a line that ended early, then named) moves the fields
// after it.
#include <string>

class CItem;
class CKeyEntry;

// The key the item's line is resolved to when read back; none when no key takes it.
const CKeyEntry* KeyReadBackUnder(const CItem& item);

// Empty when the item's line reads back under its own key with every field before the name in its place.
// Otherwise the sentence that refuses the change, naming the item and the key that would take its line (or the
// field that is missing).
std::string ReadBackRefusal(const CItem& item);

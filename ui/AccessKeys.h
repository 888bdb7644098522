#pragma once
// Access keys of the captions of one window: "&" before the letter that Alt and that letter reach. Captions are
// the program's own words; a "&&" stands for a literal '&'.
#include <string>
#include <vector>

// The access key of a caption in lower case; 0 when it has none.
char AccessKeyOf(const std::string& caption);
// The caption without its access-key mark ("&&" becomes "&").
std::string WithoutAccessKey(const std::string& caption);
// The captions, in screen order, each with an access key unique among them. A caption that carries one keeps it
// (clashes between those are kept: they were chosen); the others take, in order, the first free letter that
// begins a word, then the first free letter or digit anywhere; `taken` keys (lower case) are free to none of them.
// A caption without a free character, or without letters and digits ("...", "<-"), stays as it is.
std::vector<std::string> WithAccessKeys(const std::vector<std::string>& captions, const std::string& taken = "");

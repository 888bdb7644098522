#pragma once
// Outline numbers in tree order, as Get data, Find and the key report number the items: "1." for the first
// top-level item, "1.2." for its second item, "2." for the next top-level one.
#include <cstddef>
#include <string>
#include <vector>

class COutlineNumbers
{
public:
    // The number of the next node of a walk in tree order, at that depth (1 for a top-level node).
    const std::string& Next(int depth);

private:
    std::vector<int> counters;
    std::vector<std::size_t> ends; // where each level's number ends in outline
    std::string outline;
};

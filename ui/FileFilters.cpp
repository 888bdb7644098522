/*
 * Looks up a bitmap file filter by slot in a fixed table, where each entry offers one named file
 * first and then *.bmp.
 */
#include "ui/FileFilters.h"

namespace {

// The index is the slot, so reordering entries changes what callers get: 0 gives units.bmp, 5
// gives 3Dunits100f.bmp.
const char* const BitmapFilters[] = {
    "Unit Picture Files (units.bmp)|units.bmp|Bitmap Files (*.bmp)|*.bmp|",
    "Leader Face Files (leaders.bmp)|leaders.bmp|Bitmap Files (*.bmp)|*.bmp|",
    "Infantry Icon Files (3dunits100c.bmp)|3dunits100c.bmp|Bitmap Files (*.bmp)|*.bmp|",
    "Cavalry Icon Files (3dunits100b.bmp)|3dunits100b.bmp|Bitmap Files (*.bmp)|*.bmp|",
    "Artillery Icon Files (3dunits100a.bmp)|3dunits100a.bmp|Bitmap Files (*.bmp)|*.bmp|",
    "Ship Icon Files (3Dunits100f.bmp)|3Dunits100f.bmp|Bitmap Files (*.bmp)|*.bmp|",
};

} // namespace

const char* FileFilters::Bitmap(int slot)
{
    // The bound follows the table's size, six here, so -1 and 6 both give nullptr.
    return slot >= 0 && slot < static_cast<int>(sizeof BitmapFilters / sizeof BitmapFilters[0]) ? BitmapFilters[slot]
                                                                                                 : nullptr;
}

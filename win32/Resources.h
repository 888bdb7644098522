#pragma once
// Resource numbers shared by brondel.rc and the code.
#define BRONDEL_TREE_PICTURE_BASE 100 // + picture index, 0 to 12
#define BRONDEL_TOOL_PICTURE_BASE 200 // + tool button place
#define BRONDEL_TREE_PICTURE_COUNT 13

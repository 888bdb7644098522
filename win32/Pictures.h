#pragma once
// The program's pictures, compiled in as bitmap resources (see brondel.rc): pure black is their mask colour.
#include "win32/WindowsApi.h"

namespace Win32Pictures
{
constexpr int TreeWidth = 15;
constexpr int TreeHeight = 12;
constexpr int ToolSize = 15;
// The 13 tree pictures by index; the caller owns the list.
HIMAGELIST TreePictures();
// A face per tool button place, left to right.
HIMAGELIST ToolPictures();
} // namespace Win32Pictures

/*
 * Builds image lists from runs of numbered bitmap resources, so that a picture's index in the list
 * is its resource number less the base: tree picture 12 comes from resource 112.
 */
#include "win32/Pictures.h"

#include "shell/CommandTable.h"
#include "win32/Resources.h"

namespace
{
HIMAGELIST Load(int first, int count, int width, int height)
{
    HIMAGELIST list = ImageList_Create(width, height, ILC_COLOR24 | ILC_MASK, count, 0);
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    for (int i = 0; i < count; ++i) {
        auto* bitmap = static_cast<HBITMAP>(
            ::LoadImageW(instance, MAKEINTRESOURCEW(first + i), IMAGE_BITMAP, width, height, LR_CREATEDIBSECTION));
        if (!bitmap) {
            // Keeps the places of the pictures after it.
            HDC screen = ::GetDC(nullptr);
            bitmap = ::CreateCompatibleBitmap(screen, width, height);
            ::ReleaseDC(nullptr, screen);
        }
        // The list copies the pixels, so the bitmap can be deleted straight after.
        ImageList_AddMasked(list, bitmap, RGB(0, 0, 0));
        ::DeleteObject(bitmap);
    }
    return list;
}
} // namespace

namespace Win32Pictures
{
HIMAGELIST TreePictures()
{
    return Load(BRONDEL_TREE_PICTURE_BASE, BRONDEL_TREE_PICTURE_COUNT, TreeWidth, TreeHeight);
}

HIMAGELIST ToolPictures()
{
    return Load(BRONDEL_TOOL_PICTURE_BASE, ToolButtonCount(), ToolSize, ToolSize);
}
} // namespace Win32Pictures

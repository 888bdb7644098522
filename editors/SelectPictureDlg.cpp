/*
 * Steps through the equal-sized pictures of one bitmap and hands back the chosen number. The
 * current index counts cells across the whole bitmap, row by row, while the number shown and
 * returned counts from First. OnOpen must run first, since it sets the last index that ShowIndex
 * clamps to.
 */
#include "editors/SelectPictureDlg.h"

#include "editors/NumberField.h"

#include <algorithm>

void CSelectPictureDlg::OnOpen()
{
    bitmap = port.LoadBitmap(BitmapFile);
    hasPictures = false;
    columns = rows = 0;
    // Signed arithmetic and a check of every size: an unreadable file or a size of 0 or less gives no pictures
    // instead of a division by zero or a wrapped last index.
    if (bitmap && PictureWidth > 0 && PictureHeight > 0 && First >= 0 && Unusable >= 0) {
        columns = bitmap->width / PictureWidth;
        rows = bitmap->height / PictureHeight;
        // A 100 by 40 bitmap with 20 by 20 pictures has 5 columns and 2 rows; with 3 unusable
        // cells the last index is 10 - 3 - 1 = 6.
        const long long lastIndex = static_cast<long long>(columns) * rows - Unusable - 1;
        if (columns > 0 && rows > 0 && lastIndex >= First) {
            last = static_cast<long>(lastIndex);
            hasPictures = true;
        }
    }
    OnReset();
}

void CSelectPictureDlg::ShowIndex(long long index)
{
    if (!hasPictures) {
        NumberText.clear();
        ShowFields();
        return;
    }
    // The index arrives in 64 bits, so First plus a large number is clamped instead of wrapping.
    current = static_cast<long>(std::clamp<long long>(index, First, last));
    NumberText = std::to_string(current - First);
    ShowFields();
}

void CSelectPictureDlg::OnReset()
{
    ShowIndex(static_cast<long long>(First) + Number);
}

void CSelectPictureDlg::OnNext()
{
    if (hasPictures && current < last)
        ShowIndex(current + 1LL);
}

void CSelectPictureDlg::OnPrevious()
{
    if (hasPictures && current > First)
        ShowIndex(current - 1LL);
}

bool CSelectPictureDlg::OnNumberLeft()
{
    if (!hasPictures)
        return true;
    // The check knows only MaxNumber; a number past the bitmap's last picture is accepted and then
    // clamped by ShowIndex.
    auto value = ReadNumber(port, NumberText, {0, MaxNumber}, "Picture number");
    if (!value) {
        MoveFocusTo = NumberField;
        ShowFields();
        return false;
    }
    ShowIndex(static_cast<long long>(First) + *value);
    return true;
}

void CSelectPictureDlg::OnAccept()
{
    if (!AcceptButtonEnabled())
        return;
    // A number still being typed has not reached current yet, so it is read first.
    if (Focus == NumberField && !OnNumberLeft())
        return;
    Number = static_cast<std::int32_t>(current - First);
    Close(DialogOk);
}

void CSelectPictureDlg::OnDefaultButton()
{
    if (Focus == AcceptButton) {
        OnAccept();
        return;
    }
    if (Focus == NumberField && !OnNumberLeft())
        return;
    if (AcceptButtonEnabled()) {
        Focus = MoveFocusTo = AcceptButton;
        ShowFields();
    }
}

std::optional<CPictureRect> CSelectPictureDlg::SourceRect() const
{
    if (!hasPictures)
        return std::nullopt;
    // With 5 columns of 20 by 20 pictures, index 7 is column 2, row 1, so the rectangle starts at
    // 40, 20.
    return CPictureRect{static_cast<int>(current % columns * PictureWidth),
                        static_cast<int>(current / columns * PictureHeight), static_cast<int>(PictureWidth),
                        static_cast<int>(PictureHeight)};
}

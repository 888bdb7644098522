/*
 * Describes picture buttons as positions in the workspace's and catalogue's tables, and runs the
 * chooser from such a description. The functions that build a button look nothing up;
 * ChoosePicture fetches the sizes and icon values when it is called.
 */
#include "editors/PictureButton.h"

#include "catalogue/Catalogue.h"
#include "editors/SelectPictureDlg.h"
#include "ui/UserPort.h"
#include "session/Workspace.h"

CPictureButton UnitPictureButton()
{
    return {UnitPictures, 0, 1, -1, -1, true};
}

CPictureButton LeaderFaceButton(bool acceptEnabled)
{
    return {LeaderFaces, 2, 3, -1, -1, acceptEnabled};
}

CPictureButton ShipIconButton()
{
    return {ShipIcons, 10, 11, -1, -1, true};
}

std::optional<CPictureButton> UnitIconButton(int classCode)
{
    // Each class takes the next pair in both tables: code 2 has picture ranges 6 and 7 and icon
    // values 2 and 3.
    switch (classCode) {
    case 1:
        return CPictureButton{InfantryIcons, 4, 5, 0, 1, true};
    case 2:
        return CPictureButton{CavalryIcons, 6, 7, 2, 3, true};
    case 3:
        return CPictureButton{ArtilleryIcons, 8, 9, 4, 5, true};
    default:
        return std::nullopt;
    }
}

std::optional<std::int32_t> ChoosePicture(CUserPort& port, const CCatalogue& catalogue, const CWorkspace& workspace,
                                          const CPictureButton& button, std::int32_t number)
{
    const auto slot = static_cast<std::size_t>(button.slot);
    if (workspace.BitmapFlags[slot] != 1)
        return std::nullopt;
    // A negative position has to be caught before the cast, which would turn -1 into a huge index.
    auto value = [&](int position) -> long {
        return position < 0 ? 0 : catalogue.iconValues[static_cast<std::size_t>(position)];
    };
    CSelectPictureDlg chooser(port);
    chooser.BitmapFile = workspace.BitmapFiles[slot];
    chooser.AcceptEnabled = button.acceptEnabled;
    chooser.Number = number;
    chooser.First = value(button.firstValue);
    chooser.Unusable = value(button.unusableValue);
    chooser.PictureWidth = catalogue.pictureRanges[static_cast<std::size_t>(button.widthRange)];
    chooser.PictureHeight = catalogue.pictureRanges[static_cast<std::size_t>(button.heightRange)];
    if (port.RunModal(chooser) != DialogOk)
        return std::nullopt;
    // Counted from First, like the number passed in, so it is not an index into the whole bitmap.
    return chooser.Number;
}

#pragma once
// What a "..." button beside a Picture, Icon or Third value field gives the picture chooser.
#include <cstdint>
#include <optional>

class CCatalogue;
class CUserPort;
class CWorkspace;

// Workspace bitmap slots, in the workspace file's order.
enum BitmapSlot : int
{
    UnitPictures = 0,
    LeaderFaces = 1,
    InfantryIcons = 2,
    CavalryIcons = 3,
    ArtilleryIcons = 4,
    ShipIcons = 5,
};

struct CPictureButton
{
    int slot = UnitPictures;
    // Positions (0-based) of the picture width and height among the catalogue's twelve picture ranges.
    int widthRange = 0;
    int heightRange = 1;
    // Positions among the catalogue's six icon values of the first number and the unusable count; -1 for 0.
    int firstValue = -1;
    int unusableValue = -1;
    bool acceptEnabled = true;
};

CPictureButton UnitPictureButton();
CPictureButton LeaderFaceButton(bool acceptEnabled);
CPictureButton ShipIconButton();
// The icon strip of a unit class code (1 infantry, 2 cavalry, 3 artillery); none for any other code, which has
// no icon values in the catalogue.
std::optional<CPictureButton> UnitIconButton(int classCode);

// Opens the chooser on the button's bitmap file with `number` to start from. None when the workspace has that
// file disabled, or the chooser was cancelled or had nothing to choose.
std::optional<std::int32_t> ChoosePicture(CUserPort& port, const CCatalogue& catalogue, const CWorkspace& workspace,
                                          const CPictureButton& button, std::int32_t number);

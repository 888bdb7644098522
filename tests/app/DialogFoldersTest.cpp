// Where file dialogs start: the folder last used for the same kind of file in this run, else the request's own.
#include "ui/DialogFolders.h"
#include "ui/FileFilters.h"

#include <gtest/gtest.h>

namespace {

TEST(DialogFolders, EachKindStartsWhereAFileOfItsKindWasLastChosen)
{
    CDialogFolders folders;
    const CFileDialogRequest workspace{FileFilters::Workspace, "txt", "/game/DATA/", false};
    const CFileDialogRequest oob{FileFilters::Oob, "oob", "/game/DATA/", true};
    EXPECT_EQ(folders.StartIn(workspace), "/game/DATA/");

    folders.Chose(workspace, "/home/me/campaigns/east.txt");
    EXPECT_EQ(folders.StartIn(workspace), "/home/me/campaigns/");
    EXPECT_EQ(folders.StartIn(oob), "/game/DATA/") << "another kind of file keeps its own folder";

    folders.Chose(oob, "/mnt/oobs/west.oob");
    folders.Chose(workspace, "/srv/again.txt");
    EXPECT_EQ(folders.StartIn(workspace), "/srv/");
    EXPECT_EQ(folders.StartIn(oob), "/mnt/oobs/");
}

TEST(DialogFolders, ARequestNamingItsCurrentFileStartsBesideIt)
{
    CDialogFolders folders;
    const std::string filter = FileFilters::Bitmap(0);
    folders.Chose({filter, "bmp", "empty", false}, "/pictures/units.bmp");
    EXPECT_EQ(folders.StartIn({filter, "bmp", "/other/units.bmp", false}), "/other/units.bmp");
    // "empty" names no file: the folder of the last choice.
    EXPECT_EQ(folders.StartIn({filter, "bmp", "empty", false}), "/pictures/");
    EXPECT_EQ(CDialogFolders().StartIn({filter, "bmp", "empty", false}), "empty");
    // A chosen path without a folder part is not remembered.
    folders.Chose({filter, "bmp", "/a/", false}, "bare.bmp");
    EXPECT_EQ(folders.StartIn({filter, "bmp", "/a/", false}), "/pictures/");
}

} // namespace

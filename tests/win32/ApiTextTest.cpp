// Texts at the edge of the Windows API: UTF-16 both ways, file dialog filters and folders, menu texts, shortcuts.
#include "foundation/Platform.h"
#include "shell/CommandTable.h"
#include "ui/FileFilters.h"
#include "win32/FileDialogText.h"
#include "win32/MenuText.h"
#include "win32/WideText.h"

#include <gtest/gtest.h>

#include "win32/WindowsApi.h"

#include <algorithm>
#include <string>

using namespace std::string_literals;

// Each case goes both ways: Shown() decodes the bytes, then Stored() gets the wide text together
// with the old bytes and must give those bytes back. The old bytes matter because the wide text
// alone does not tell the encoding: the same é comes from C3 A9 in the second case and from E9 in
// the third.
TEST(Win32Text, NamesInUtf8AndWindows1252ShowAndStoreBackByteForByte)
{
    struct CCase
    {
        // The literals are split after \xa9 and \xe9 because a hex escape takes every hex digit
        // that follows, and the next letter, e, is one.
        std::string bytes;
        std::wstring shown;
    } const cases[] = {
        {"First Army", L"First Army"},
        {"Arm\xc3\xa9" "e du Nord", L"Arm\u00e9e du Nord"},       // UTF-8
        {"Arm\xe9" "e \x93Sorrow\x94", L"Arm\u00e9e \u201cSorrow\u201d"}, // Windows-1252
        {"\xce\xa9mega \xe2\x82\xac", L"\u03a9mega \u20ac"},
        {"\xf0\x9f\x97\xba map", L"\U0001F5FA map"}, // beyond the basic plane: a surrogate pair
    };
    for (const CCase& c : cases) {
        EXPECT_EQ(WideText::Shown(c.bytes), c.shown) << c.bytes;
        EXPECT_EQ(WideText::Stored(WideText::Shown(c.bytes), c.bytes), c.bytes) << c.bytes;
    }
    // Typed in the editor: stored in the game's own encoding where it can be.
    EXPECT_EQ(WideText::Stored(L"Arm\u00e9e", ""), "Arm\xe9" "e");
}

TEST(Win32Text, PathsWithNonAsciiCharactersRoundTripThroughTheSystem)
{
    // TempDir() is joined without a separator, so it has to end in one, as the paths of
    // MakeTemporaryFolder() do. The process id keeps runs that share a temporary folder apart.
    const std::wstring folder = WideText::Wide(::testing::TempDir()) + L"brondel-\u00e9t\u00e9-\u03a9-" +
                                std::to_wstring(CurrentProcessId());
    ASSERT_TRUE(::CreateDirectoryW(folder.c_str(), nullptr) || ::GetLastError() == ERROR_ALREADY_EXISTS);
    const std::wstring wide = folder + L"\\Arm\u00e9e \U0001F5FA.oob";
    const std::string path = WideText::ToPath(wide);
    EXPECT_EQ(WideText::FromPath(path), wide);
    // What the program writes by the UTF-8 path, the system finds by the UTF-16 one, and the other way round.
    bool taken = false;
    const int fd = TakeFileLock(path, taken);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(ReplaceLockedContent(fd, "A Arm\xe9" "e\n"));
    CFileStatus status;
    EXPECT_TRUE(StatusOfPath(path, status));
    // "A Arm" is five bytes, then E9, e and the newline: eight, with no carriage return added on
    // the way to the file.
    EXPECT_EQ(status.size, 8u);
    // The file has to be gone before the next step, since CREATE_NEW fails on a name that exists.
    RemoveLockedFile(fd, path);
    EXPECT_EQ(::GetFileAttributesW(wide.c_str()), INVALID_FILE_ATTRIBUTES);
    HANDLE made = ::CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(made, INVALID_HANDLE_VALUE);
    ::CloseHandle(made);
    EXPECT_TRUE(StatusOfPath(path, status));
    const std::vector<std::string> names = FileNamesIn(WideText::ToPath(folder + L"\\"));
    // The one name proves that nothing else, such as a leftover of the lock, stays in the folder.
    // RemoveDirectoryW at the end needs it empty too.
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(WideText::Wide(names[0]), L"Arm\u00e9e \U0001F5FA.oob");
    EXPECT_TRUE(RemoveFile(path));
    ::RemoveDirectoryW(folder.c_str());
}

TEST(Win32Text, FileDialogsTakeTheProgramsFiltersAndStartFolders)
{
    // Each '|' of the filter becomes a null and one more null ends the list. The s suffix keeps
    // the embedded nulls in the expected text; without it the comparison would stop at the first
    // one.
    EXPECT_EQ(FileDialogFilter(FileFilters::Workspace), L"Workspace Files (*.txt)\0*.txt\0\0"s);
    EXPECT_EQ(FileDialogFilter(FileFilters::Oob),
              L"Order Of Battle Files (*.oob)\0*.oob\0Text Files (*.txt)\0*.txt\0\0"s);
    EXPECT_EQ(FileDialogFilter("Pictures|*.bmp;*.dib|"), L"Pictures\0*.bmp;*.dib\0\0"s);
    EXPECT_EQ(FileDialogFilter(""), L"\0"s);

    EXPECT_EQ(FileDialogFolder("C:/Games/Varnet/DATA/"), L"C:\\Games\\Varnet\\DATA");
    EXPECT_EQ(FileDialogFolder("C:\\Games\\Donn\xc3\xa9" "es\\varnet.txt"), L"C:\\Games\\Donn\u00e9es");
    // The root keeps its backslash, for "C:" alone means the current folder of that drive.
    EXPECT_EQ(FileDialogFolder("C:/varnet.txt"), L"C:\\");
    // A text that names no folder lets the dialog start where it likes.
    EXPECT_EQ(FileDialogFolder("empty"), L"");
}

TEST(Win32Menu, EntriesShowTheirAccessKeysShortcutsAndChangingTexts)
{
    EXPECT_EQ(MenuItemText(*FindCommand("File/New/Empty OOB"), nullptr), "&Empty OOB\tCtrl+N");
    EXPECT_EQ(MenuItemText(*FindCommand("File/Save as..."), nullptr), "Save &as...");
    // The first of several shortcuts is shown.
    const std::string redo = "Redo Paste";
    EXPECT_EQ(MenuItemText(*FindCommand("Edit/Redo"), &redo), "&Redo Paste\tCtrl+Shift+Z");
    const std::string undo = "Undo Delete R&D";
    // A single & marks the access key in a Windows menu, so one that belongs to the text is
    // doubled. The tab sets off the shortcut column.
    EXPECT_EQ(MenuItemText(*FindCommand("Edit/Undo"), &undo), "&Undo Delete R&&D\tCtrl+Z");
    // A recent entry shows its file name as it is, without an access key.
    const std::string recent = "R&D campaign.txt";
    EXPECT_EQ(MenuItemText(*FindCommand("File/Recent 1"), &recent), "R&&D campaign.txt");
}

TEST(Win32Menu, EveryShortcutOfTheTableBecomesAnAccelerator)
{
    for (const CCommand& command : MainCommands()) {
        if (!command.shortcut)
            continue;
        const std::string all = command.shortcut;
        // Shortcuts are separated by ';', so one separator means two keys and none means one. A
        // shortcut that gave no accelerator would leave the list short of this count.
        const std::size_t count = 1 + static_cast<std::size_t>(std::count(all.begin(), all.end(), ';'));
        EXPECT_EQ(AcceleratorKeys(command.shortcut).size(), count) << command.path << ": " << command.shortcut;
    }
    struct CCase
    {
        const char* portable;
        // FVIRTKEY makes the key a virtual-key code instead of a character. For letters that code
        // is the capital, hence 'N' for Ctrl+N without FSHIFT.
        unsigned char flags;
        unsigned short key;
    } const cases[] = {
        {"Ctrl+N", FVIRTKEY | FCONTROL, 'N'},
        {"Ctrl+Shift+V", FVIRTKEY | FCONTROL | FSHIFT, 'V'},
        {"Del", FVIRTKEY, VK_DELETE},
        {"Alt+Up", FVIRTKEY | FALT, VK_UP},
        {"Alt+Down", FVIRTKEY | FALT, VK_DOWN},
        {"F5", FVIRTKEY, VK_F5},
    };
    for (const CCase& c : cases) {
        const auto key = AcceleratorKey(c.portable);
        ASSERT_TRUE(key) << c.portable;
        EXPECT_EQ(key->flags, c.flags) << c.portable;
        EXPECT_EQ(key->key, c.key) << c.portable;
    }
    // An unknown modifier and a missing key both give an empty result, not a key with the wrong
    // flags.
    EXPECT_FALSE(AcceleratorKey("Hyper+X"));
    EXPECT_FALSE(AcceleratorKey("Ctrl+"));
}

#pragma once
// The one way the application layer reaches the user. The Qt front end implements it with real message boxes,
// file dialogs and windows; tests implement it with a script (tests/app/ScriptedPort.h).
// Every text here is bytes as the files hold them; a front end shows them through DisplayText (foundation/DisplayText.h)
// and hands back paths as the file system spells them.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CDialog;

enum class MessageIcon
{
    None,
    Information,
    Question,
    Exclamation,
    Stop,
};

// The buttons of a message box, left to right in the order of their names.
enum class MessageButtons
{
    Ok,
    OkCancel,
    YesNo,
    YesNoCancel,
};

enum class MessageAnswer
{
    Ok,
    Cancel,
    Yes,
    No,
};

// The answers of a box's buttons, left to right.
std::vector<MessageAnswer> ButtonAnswers(MessageButtons buttons);
// What a box answers when it is closed without a button (Esc, the close box).
MessageAnswer ClosedAnswer(MessageButtons buttons);

struct CMessage
{
    std::string text;
    std::string caption;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    // The button that Enter presses; always one of `buttons`.
    MessageAnswer defaultButton = MessageAnswer::Ok;
};

struct CFileDialogRequest
{
    // Description and pattern pairs, each followed by '|': "Workspace Files (*.txt)|*.txt|". Split it with
    // SplitFileFilter. A pattern may be a plain file name ("units.bmp").
    std::string filter;
    // Without the dot ("txt"); added to a typed name that has no extension of its own.
    std::string defaultExtension;
    // Where the dialog starts: a folder ending in '/', or a path whose folder part is used (a file name, or a text
    // such as "empty" that names no folder, lets the dialog start where it likes).
    std::string startIn;
    // Save dialogs only: ask before a chosen file that already exists is replaced.
    bool overwritePrompt = false;
};

// A picture read from a bitmap file: width x height pixels, row by row from the top, each 0xAARRGGBB.
struct CBitmap
{
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

class CUserPort
{
public:
    virtual ~CUserPort() = default;

    // A modal message box. Closing it without a button (Esc, close box, where the toolkit allows it) answers
    // Cancel when the box has a Cancel button, No when it has Yes and No only, Ok otherwise.
    virtual MessageAnswer ShowMessage(const CMessage& message) = 0;

    // The read-only check is never shown. None when the user cancels. The path comes back whole, however long.
    virtual std::optional<std::string> ChooseOpenFile(const CFileDialogRequest& request) = 0;
    virtual std::optional<std::string> ChooseSaveFile(const CFileDialogRequest& request) = 0;

    // Shows the dialog's view modally over the current window, as follows: attach a view (CDialog::AttachView),
    // call dialog.Open() (which runs its opening logic and asks the view to show the fields), and unless the
    // dialog is already closed run until the dialog calls its view's EndDialog; detach the view; return
    // dialog.Result(). The view to build is chosen by dialog.DialogName().
    virtual int RunModal(CDialog& dialog) = 0;

    // Whether a Shift key is held down right now.
    virtual bool ShiftKeyDown() = 0;

    // None when the file cannot be read as a picture.
    virtual std::optional<CBitmap> LoadBitmap(const std::string& path) = 0;

    // Shorthands for the program's usual boxes.
    // A question with Yes and No (Yes the default unless another is given) and the question icon; true only for
    // Yes.
    bool Ask(const std::string& text, const std::string& caption, MessageAnswer defaultButton = MessageAnswer::Yes);
    // A note with the information icon and OK.
    void Inform(const std::string& text, const std::string& caption);
    // Refused input, missing files: exclamation icon and OK; caption "Error" unless another is given.
    void ShowError(const std::string& text, const std::string& caption = "Error");
    // "Error while saving the file <path>!" for a file that could not be created or written (or may not be
    // written); a second line says when its folder is not writable.
    void ReportWriteError(const std::string& path);
    // "Error during the process!", caption "Warning", stop icon: the target file's load error.
    void ReportCatalogueError();
};

// "A (*.a)|*.a|B|*.b|" -> {{"A (*.a)", "*.a"}, {"B", "*.b"}}; a trailing description without a pattern is dropped.
std::vector<std::pair<std::string, std::string>> SplitFileFilter(const std::string& filter);

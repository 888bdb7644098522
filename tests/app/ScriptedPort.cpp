/*
 * Plays a queue of prepared steps against code that talks to the user, and turns each departure
 * from it into a test failure. The Expect methods and AddDialog queue steps; ShowMessage,
 * ChooseFile and RunModal fetch them through Next, compare what was asked with what was expected
 * and hand back the scripted answer. The queues form a stack, with one more level for each dialog
 * that is running, and the innermost level that still has steps is served first. Failures do not
 * throw, so the calling code receives a fallback answer and runs on. Done belongs at the end, as
 * it reports steps nobody asked for.
 */
#include "ScriptedPort.h"

#include <ostream>

namespace {

const char* IconName(MessageIcon i)
{
    switch (i) {
    case MessageIcon::None: return "none";
    case MessageIcon::Information: return "information";
    case MessageIcon::Question: return "question";
    case MessageIcon::Exclamation: return "exclamation";
    case MessageIcon::Stop: return "stop";
    }
    // Reached only by a value outside the enumeration, so that a failure text can still be
    // printed.
    return "?";
}

const char* ButtonsName(MessageButtons b)
{
    switch (b) {
    case MessageButtons::Ok: return "OK";
    case MessageButtons::OkCancel: return "OK+Cancel";
    case MessageButtons::YesNo: return "Yes+No";
    case MessageButtons::YesNoCancel: return "Yes+No+Cancel";
    }
    return "?";
}

const char* AnswerName(MessageAnswer a)
{
    switch (a) {
    case MessageAnswer::Ok: return "OK";
    case MessageAnswer::Cancel: return "Cancel";
    case MessageAnswer::Yes: return "Yes";
    case MessageAnswer::No: return "No";
    }
    return "?";
}

// Prints all five fields that ShowMessage compares, so whichever one differs can be seen in the
// failure text.
std::string DescribeMessage(const CMessage& m)
{
    return "message [" + m.caption + "] \"" + m.text + "\" (" + IconName(m.icon) + ", " + ButtonsName(m.buttons) +
           ", default " + AnswerName(m.defaultButton) + ")";
}

// Records that a view was told to show or close, as a front end would be.
class CRecordingView : public CDialogView
{
public:
    void ShowFields() override { ++shows; }
    void EndDialog(int) override { ++ends; }
    // RunModal reads this after the dialog has ended, to check that the fields were shown at least
    // once.
    int shows = 0;
    int ends = 0;
};

} // namespace

bool operator==(const CFileDialogRequest& a, const CFileDialogRequest& b)
{
    return a.filter == b.filter && a.defaultExtension == b.defaultExtension && a.startIn == b.startIn &&
           a.overwritePrompt == b.overwritePrompt;
}

// Lets a mismatch in ChooseFile print both requests in full.
std::ostream& operator<<(std::ostream& out, const CFileDialogRequest& r)
{
    return out << "{filter \"" << r.filter << "\", ext \"" << r.defaultExtension << "\", start \"" << r.startIn
               << "\", overwrite " << r.overwritePrompt << "}";
}

CScriptedPort::~CScriptedPort() = default;

void CScriptedPort::ExpectMessage(const CMessage& message, MessageAnswer answer)
{
    // Steps are filled by position: kind, message, answer, path, request, dialog name, script.
    // Reordering the members of Step means changing each of these initialisers.
    Add(Step{Kind::Message, message, answer, {}, {}, {}, {}});
}

void CScriptedPort::ExpectQuestion(const std::string& text, const std::string& caption, bool yes,
                                   MessageAnswer defaultButton)
{
    ExpectMessage({text, caption, MessageIcon::Question, MessageButtons::YesNo, defaultButton},
                  yes ? MessageAnswer::Yes : MessageAnswer::No);
}

void CScriptedPort::ExpectError(const std::string& text, const std::string& caption)
{
    ExpectMessage({text, caption, MessageIcon::Exclamation, MessageButtons::Ok, MessageAnswer::Ok}, MessageAnswer::Ok);
}

void CScriptedPort::ExpectNote(const std::string& text, const std::string& caption)
{
    ExpectMessage({text, caption, MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok}, MessageAnswer::Ok);
}

void CScriptedPort::ExpectStop(const std::string& text, const std::string& caption)
{
    ExpectMessage({text, caption, MessageIcon::Stop, MessageButtons::Ok, MessageAnswer::Ok}, MessageAnswer::Ok);
}

void CScriptedPort::ExpectOpenFile(std::optional<std::string> answer, std::optional<CFileDialogRequest> request)
{
    // The message and the answer are fillers here; a file step is judged by its kind and request
    // and answered by its path.
    Add(Step{Kind::Open, {}, MessageAnswer::Ok, std::move(answer), std::move(request), {}, {}});
}

void CScriptedPort::ExpectSaveFile(std::optional<std::string> answer, std::optional<CFileDialogRequest> request)
{
    Add(Step{Kind::Save, {}, MessageAnswer::Ok, std::move(answer), std::move(request), {}, {}});
}

void CScriptedPort::AddDialog(const std::string& id, std::function<void(CDialog&)> script)
{
    // The id is later compared with the dialog's DialogName(), so the two must be equal.
    Add(Step{Kind::Dialog, {}, MessageAnswer::Ok, {}, {}, id, std::move(script)});
}

std::string CScriptedPort::Describe(const Step& step)
{
    switch (step.kind) {
    case Kind::Message: return DescribeMessage(step.message);
    case Kind::Open: return "open-file dialog";
    case Kind::Save: return "save-file dialog";
    case Kind::Dialog: return "dialog " + step.dialogName;
    }
    return "?";
}

bool CScriptedPort::Done()
{
    std::size_t left = 0;
    const Step* first = nullptr;
    // Walks from the innermost level outwards, the same order Next uses, so the step named in the
    // failure is the one that would have been played next. The count covers all levels.
    for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
        if (!first && !level->empty())
            first = &level->front();
        left += level->size();
    }
    if (!first)
        return true;
    ADD_FAILURE() << left << " step(s) not shown; the first: " << Describe(*first);
    return false;
}

std::optional<CScriptedPort::Step> CScriptedPort::Next(Kind kind, const std::string& what)
{
    std::deque<Step>* steps = nullptr;
    // An inner level that has run empty falls through to the one outside it, so a dialog can also
    // use up steps queued before it opened.
    for (auto level = levels.rbegin(); level != levels.rend() && !steps; ++level)
        if (!level->empty())
            steps = &*level;
    if (!steps) {
        ADD_FAILURE() << "unexpected " << what << " (the script has ended)";
        return std::nullopt;
    }
    // A step of the wrong kind stays in the queue and can still match a later call. A step of the
    // right kind is removed even if its details then turn out to differ.
    if (steps->front().kind != kind) {
        ADD_FAILURE() << "unexpected " << what << "; the script expects " << Describe(steps->front());
        return std::nullopt;
    }
    Step s = std::move(steps->front());
    steps->pop_front();
    return s;
}

MessageAnswer CScriptedPort::ShowMessage(const CMessage& message)
{
    Shown.push_back("Message " + message.caption + ": " + message.text);
    Messages.push_back(message);
    // Runs before the step is fetched, so the hook can still queue the step that answers this very
    // message.
    if (WhileShown)
        WhileShown(message);
    auto step = Next(Kind::Message, DescribeMessage(message));
    // The answer after a failure: No for a Yes and No box, OK for a box with only OK, otherwise
    // Cancel.
    MessageAnswer fallback = message.buttons == MessageButtons::YesNo ? MessageAnswer::No
                             : message.buttons == MessageButtons::Ok  ? MessageAnswer::Ok
                                                                      : MessageAnswer::Cancel;
    if (!step)
        return fallback;
    const CMessage& e = step->message;
    if (e.text != message.text || e.caption != message.caption || e.icon != message.icon ||
        e.buttons != message.buttons || e.defaultButton != message.defaultButton) {
        ADD_FAILURE() << "shown " << DescribeMessage(message) << "\n   expected " << DescribeMessage(e);
        return fallback;
    }
    return step->answer;
}

std::optional<std::string> CScriptedPort::ChooseFile(Kind kind, const CFileDialogRequest& request)
{
    Shown.push_back(std::string(kind == Kind::Open ? "Open " : "Save ") + request.startIn);
    FileRequests.push_back(request);
    auto step = Next(kind, kind == Kind::Open ? "open-file dialog" : "save-file dialog");
    if (!step)
        return std::nullopt;
    // A step without a request accepts any file dialog of its kind. A differing request is
    // answered as if cancelled.
    if (step->request && !(*step->request == request)) {
        ADD_FAILURE() << "file dialog " << request << "\n   expected " << *step->request;
        return std::nullopt;
    }
    return step->path;
}

std::optional<std::string> CScriptedPort::ChooseOpenFile(const CFileDialogRequest& request)
{
    return ChooseFile(Kind::Open, request);
}

std::optional<std::string> CScriptedPort::ChooseSaveFile(const CFileDialogRequest& request)
{
    return ChooseFile(Kind::Save, request);
}

int CScriptedPort::RunModal(CDialog& dialog)
{
    Shown.push_back(std::string("Dialog ") + dialog.DialogName());
    CRecordingView view;
    // The recording view lives on this function's stack, so the earlier view has to be put back
    // before returning, or the dialog would keep a dangling pointer.
    CDialogView* previous = dialog.View();
    dialog.AttachView(&view);
    // Fetched before the new level is pushed, since the dialog's own step belongs to the level
    // outside it.
    auto step = Next(Kind::Dialog, std::string("dialog ") + dialog.DialogName());
    if (step && step->dialogName != dialog.DialogName()) {
        ADD_FAILURE() << "dialog " << dialog.DialogName() << " shown; expected " << step->dialogName;
        // Without a step the wrong script is not run, but the dialog is still opened and closed so
        // that the caller gets a result.
        step.reset();
    }
    // What the dialog shows while it opens and while its script runs is played before the steps after it.
    levels.emplace_back();
    dialog.Open();
    // A dialog may close itself while opening; its script is then skipped.
    if (step && !dialog.IsClosed() && step->script)
        step->script(dialog);
    // Steps the dialog did not use move to the front of the outer level in their order: A, B left
    // inside and C waiting outside become A, B, C. They are moved out first because pop_back
    // destroys the inner queue.
    std::deque<Step> leftover = std::move(levels.back());
    levels.pop_back();
    levels.back().insert(levels.back().begin(), std::make_move_iterator(leftover.begin()),
                         std::make_move_iterator(leftover.end()));
    // A dialog left open is closed here so the caller can go on. This is reported only if a script
    // had been found, as the other cases have already failed.
    if (!dialog.IsClosed()) {
        if (step)
            ADD_FAILURE() << "the script left dialog " << dialog.DialogName() << " open";
        dialog.OnClose();
    }
    // Checked again because OnClose may leave the dialog open.
    if (!dialog.IsClosed()) {
        ADD_FAILURE() << "dialog " << dialog.DialogName() << " does not close on Esc";
    }
    EXPECT_GE(view.shows, 1) << "dialog " << dialog.DialogName() << " never showed its fields";
    dialog.AttachView(previous);
    return dialog.Result();
}

std::optional<CBitmap> CScriptedPort::LoadBitmap(const std::string& path)
{
    // Serves only paths the test has put in the map, matched exactly. An unknown path gives an
    // empty result without failing the test or adding to Shown.
    auto it = bitmaps.find(path);
    if (it == bitmaps.end())
        return std::nullopt;
    return it->second;
}

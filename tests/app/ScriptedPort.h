#pragma once
// A user port that plays a script: every message box, file dialog and nested dialog the code shows must be the
// next step of the script, or the test fails. Everything shown is recorded in Shown.
#include "ui/Dialog.h"
#include "ui/UserPort.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class CScriptedPort : public CUserPort
{
public:
    ~CScriptedPort() override;

    // --- Steps, played in the order they are added ---------------------------------------------------------------
    void ExpectMessage(const CMessage& message, MessageAnswer answer);
    // A question with Yes and No (Yes the default unless another is given) and the question icon.
    void ExpectQuestion(const std::string& text, const std::string& caption, bool yes,
                        MessageAnswer defaultButton = MessageAnswer::Yes);
    // An exclamation box with OK; caption "Error" unless given.
    void ExpectError(const std::string& text, const std::string& caption = "Error");
    // An information box with OK.
    void ExpectNote(const std::string& text, const std::string& caption);
    void ExpectStop(const std::string& text, const std::string& caption);
    void ExpectWarning(const std::string& text) { ExpectMessage({text, "Warning!", MessageIcon::Exclamation,
                                                                 MessageButtons::Ok, MessageAnswer::Ok},
                                                                MessageAnswer::Ok); }
    // A file dialog answered with a path, or cancelled (none). When a request is given, the dialog's must equal it.
    void ExpectOpenFile(std::optional<std::string> answer, std::optional<CFileDialogRequest> request = {});
    void ExpectSaveFile(std::optional<std::string> answer, std::optional<CFileDialogRequest> request = {});
    // A nested dialog of class Dlg, known by the Id the class gives itself: the script plays its events; it must
    // close the dialog. The script may take the dialog as Dlg or as a base of it.
    template <class Dlg>
    void ExpectDialog(std::function<void(Dlg&)> script)
    {
        ExpectDialogById<Dlg>(Dlg::Id, std::move(script));
    }
    // The same for a table of cases that picks the dialog class by its Id (CEditUnitDlg::Id) and scripts it
    // through a base class.
    template <class Base>
    void ExpectDialogById(const std::string& id, std::function<void(Base&)> script)
    {
        AddDialog(id, [id, script](CDialog& d) {
            auto* typed = dynamic_cast<Base*>(&d);
            ASSERT_NE(typed, nullptr) << "dialog " << id << " is not of the expected class";
            script(*typed);
        });
    }

    // True when every step was played; reports the first step left over.
    bool Done();

    // --- CUserPort -----------------------------------------------------------------------------------------------
    MessageAnswer ShowMessage(const CMessage& message) override;
    std::optional<std::string> ChooseOpenFile(const CFileDialogRequest& request) override;
    std::optional<std::string> ChooseSaveFile(const CFileDialogRequest& request) override;
    int RunModal(CDialog& dialog) override;
    bool ShiftKeyDown() override { return shift; }
    std::optional<CBitmap> LoadBitmap(const std::string& path) override;

    // "Message <caption>: <text>", "Open <startIn>", "Save <startIn>", "Dialog <name>", in order.
    std::vector<std::string> Shown;
    std::vector<CMessage> Messages;
    std::vector<CFileDialogRequest> FileRequests;
    bool shift = false;
    std::map<std::string, CBitmap> bitmaps;
    // Runs while each message box is up, before it is answered (what the front end may do meanwhile).
    std::function<void(const CMessage&)> WhileShown;

private:
    enum class Kind { Message, Open, Save, Dialog };
    struct Step
    {
        Kind kind;
        CMessage message;
        MessageAnswer answer = MessageAnswer::Ok;
        std::optional<std::string> path;
        std::optional<CFileDialogRequest> request;
        std::string dialogName;
        std::function<void(CDialog&)> script;
    };
    static std::string Describe(const Step& step);
    // The next step when it is of that kind; reports the mismatch otherwise.
    std::optional<Step> Next(Kind kind, const std::string& what);
    std::optional<std::string> ChooseFile(Kind kind, const CFileDialogRequest& request);

    void Add(Step step) { levels.back().push_back(std::move(step)); }
    void AddDialog(const std::string& id, std::function<void(CDialog&)> script);

    // Steps added while a dialog's script runs come before the steps that were waiting when it started.
    std::vector<std::deque<Step>> levels{1};
};

// Two requests are the same dialog.
bool operator==(const CFileDialogRequest& a, const CFileDialogRequest& b);
std::ostream& operator<<(std::ostream& out, const CFileDialogRequest& r);

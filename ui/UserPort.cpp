/*
 * Builds the standard message boxes on ShowMessage and supplies the lookups that go with dialogs:
 * filter pairs, the answers of a button set and the answer for a closed box. Ask turns the answer
 * into a bool, while the reporting methods discard it. The free functions keep no state.
 */
#include "ui/UserPort.h"

#include "foundation/SafeSave.h"

bool CUserPort::Ask(const std::string& text, const std::string& caption, MessageAnswer defaultButton)
{
    return ShowMessage({text, caption, MessageIcon::Question, MessageButtons::YesNo, defaultButton}) ==
           MessageAnswer::Yes;
}

void CUserPort::Inform(const std::string& text, const std::string& caption)
{
    ShowMessage({text, caption, MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok});
}

void CUserPort::ShowError(const std::string& text, const std::string& caption)
{
    ShowMessage({text, caption, MessageIcon::Exclamation, MessageButtons::Ok, MessageAnswer::Ok});
}

void CUserPort::ReportWriteError(const std::string& path)
{
    std::string text = "Error while saving the file " + path + "!";
    // Without a new file beside it the old one could only be overwritten in place, which a failed save damages.
    std::string folder;
    if (SaveRefusalOf(path, &folder) == SaveRefusal::FolderNotWritable)
        text += "\nThe folder " + folder + " is not writable.";
    ShowError(text);
}

void CUserPort::ReportCatalogueError()
{
    ShowMessage({"Error during the process!", "Warning", MessageIcon::Stop, MessageButtons::Ok, MessageAnswer::Ok});
}

// "Text Files (*.txt)|*.txt|" has bars at 18 and 24, which gives one pair; pos then becomes 25,
// the length, and the loop ends.
std::vector<std::pair<std::string, std::string>> SplitFileFilter(const std::string& filter)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    std::size_t pos = 0;
    while (pos < filter.size()) {
        std::size_t bar = filter.find('|', pos);
        // A last description with no bar after it has no pattern and is dropped.
        if (bar == std::string::npos)
            break;
        std::string description = filter.substr(pos, bar - pos);
        std::size_t end = filter.find('|', bar + 1);
        // Without a closing bar the pattern runs to the end of the text.
        if (end == std::string::npos)
            end = filter.size();
        pairs.emplace_back(std::move(description), filter.substr(bar + 1, end - bar - 1));
        pos = end + 1;
    }
    return pairs;
}

std::vector<MessageAnswer> ButtonAnswers(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok: return {MessageAnswer::Ok};
    case MessageButtons::OkCancel: return {MessageAnswer::Ok, MessageAnswer::Cancel};
    case MessageButtons::YesNo: return {MessageAnswer::Yes, MessageAnswer::No};
    case MessageButtons::YesNoCancel: return {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Cancel};
    }
    return {MessageAnswer::Ok};
}

// Picks the answer that commits to least: Cancel where the set has it, else No, else Ok. For each
// named set the result is also one of its ButtonAnswers.
MessageAnswer ClosedAnswer(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel: return MessageAnswer::Cancel;
    case MessageButtons::YesNo: return MessageAnswer::No;
    case MessageButtons::Ok: break;
    }
    return MessageAnswer::Ok;
}

#pragma once
// The user-interface port on Qt: message boxes, file dialogs, the modal run of every dialog's view, the Shift key
// and bitmap files. Tests derive from it to answer boxes and file dialogs from a script.
#include "ui/DialogFolders.h"
#include "ui/UserPort.h"

#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

class QtUserPort : public CUserPort
{
public:
    MessageAnswer ShowMessage(const CMessage& message) override;
    std::optional<std::string> ChooseOpenFile(const CFileDialogRequest& request) override;
    std::optional<std::string> ChooseSaveFile(const CFileDialogRequest& request) override;
    int RunModal(CDialog& dialog) override;
    bool ShiftKeyDown() override;
    std::optional<CBitmap> LoadBitmap(const std::string& path) override;

    // The window the next box or dialog is shown over: the innermost running view, or none.
    QWidget* CurrentWindow() const;

    // "Desc (*.a)|*.a|Other|*.b;*.c|" as Qt name filters: {"Desc (*.a)", "Other (*.b *.c)"}.
    static QStringList NameFilters(const std::string& filter);
    // The folder a file dialog starts in; empty when the text names none.
    static QString StartFolder(const std::string& startIn);

private:
    std::optional<std::string> ChooseFile(const CFileDialogRequest& request, bool save);

    // The views of the dialogs being run, innermost last.
    std::vector<QWidget*> running;
    // Before a dialog opens: the windows it opens over show their current state.
    void ShowWindowsBehind() const;
    CDialogFolders folders;
};

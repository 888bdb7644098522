#pragma once
// "Get Data - options": the game's data file to read, what happens to what it does not name, and where the result
// goes. The command applies the choices once the dialog is accepted.
#include "ui/Dialog.h"
#include "ui/FileFilters.h"

#include <string>

class CUserPort;

class CGetDataDlg : public CDialog
{
public:
    static constexpr const char* Caption = "Get Data - options";
    static constexpr const char* DataFilter = FileFilters::GameData;
    static constexpr const char* OobFilter = FileFilters::OobOnly;
    // The rows of the three lists.
    static constexpr const char* NotFoundRows[] = {"Remove", "Set strength to 0", "Skip"};
    static constexpr const char* EmptyRows[] = {"Remove", "Skip"};
    static constexpr const char* OutputRows[] = {"This OOB file", "Other OOB file"};
    enum NotFoundRow { NotFoundRemove, NotFoundZero, NotFoundSkip };
    enum EmptyRow { EmptyRemove, EmptySkip };
    enum OutputRow { ThisOob, OtherOob };

    // programFolder (ending in '/') is where both file dialogs start.
    CGetDataDlg(CUserPort& port, std::string programFolder);
    static constexpr char Id[] = "GetData";
    const char* DialogName() const override { return Id; }

    // --- Fields --------------------------------------------------------------------------------------------------
    std::string DataFile; // read-only, filled by the first "..."
    int NotFound = NotFoundRemove;
    int EmptyStructures = EmptyRemove;
    int Output = ThisOob;
    std::string OtherFile; // read-only, filled by the second "..."
    bool OtherFileEnabled() const { return Output == OtherOob; }
    bool AcceptEnabled() const { return !DataFile.empty() && (Output == ThisOob || !OtherFile.empty()); }

    // --- Events --------------------------------------------------------------------------------------------------
    void OnBrowseData();
    void OnBrowseOther();
    // A new row of "Output to"; "This OOB file" empties the other file's path.
    void OnOutputChanged(int row);
    // Closes with DialogOk when Accept is enabled.
    void OnAccept();

    // The GameDataOption bits of the choices.
    unsigned Options() const;

protected:
    void OnOpen() override;

private:
    CUserPort& port;
    std::string programFolder;
};

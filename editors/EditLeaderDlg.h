#pragma once
// "Edit leader" and, with the types of class code 5, "Edit Indian leader": name, command type, leadership, the
// third value (whose meaning the catalogue's leader third value mode sets) and the running number "Position".
#include "editors/ItemEditorDlg.h"

#include <cstdint>
#include <string>
#include <vector>

class CLeader;
class CTypeEntry;

class CEditLeaderDlg : public CItemEditorDlg
{
public:
    static constexpr const char* CaptionText = "Edit leader";
    enum Control : int
    {
        CommandList = 1,
        LeadershipField = 2,
        ThirdValueField = 3,
        PositionField = 4,
        FaceButton = 5,
    };

    CEditLeaderDlg(CUserPort& port, const CCatalogue& catalogue, const CWorkspace& workspace, const CLeader& leader);
    static constexpr char Id[] = "EditLeader";
    const char* DialogName() const override { return Id; }
    const char* Caption() const override { return CaptionText; }

    // --- Fields --------------------------------------------------------------------------------------------------
    std::vector<std::string> CommandRows;
    int CommandSelected = -1;
    std::string Leadership;
    std::string ThirdValue;
    std::string Position; // always disabled

    // "Picture" in third value mode 2, otherwise "Third value".
    const char* ThirdValueLabel() const;
    // Disabled in mode 0.
    bool ThirdValueEnabled() const;

    // --- Events --------------------------------------------------------------------------------------------------
    void OnCommandChanged();
    // "...": the leader-face chooser.
    void OnFaceButton();

protected:
    CEditLeaderDlg(CUserPort& port, const CCatalogue& catalogue, const CWorkspace& workspace, const CLeader& leader,
                   std::uint8_t commandClassCode);

    void FillFields() override;
    bool ReadFields() override;
    void TakeOver(int control) override;
    bool IsEditField(int control) const override;
    void CopyOwnFields(CItem& to) const override;

private:
    CLeader& Leader() const;
    void ShowCosts();
    std::uint8_t Mode() const;

    std::uint8_t commandClassCode;
    std::vector<CTypeEntry*> commandEntries;
    long leadershipValue = 0;
    long thirdValue = 0;
};

/*
 * Edits a leader through text fields that mirror a working record. Filling copies the record into
 * the fields and lists the types of one class code; reading parses the typed text into two long
 * values, and taking over moves those into the record and refreshes what is shown. The catalogue's
 * third value mode runs through all of it: it decides the label, whether typing counts, where the
 * chooser starts and whether the value is copied back.
 */
#include "editors/EditLeaderDlg.h"

#include "catalogue/Catalogue.h"
#include "editors/EntryRows.h"
#include "editors/NumberField.h"
#include "editors/PictureButton.h"
#include "model/Leader.h"

#include <cstdlib>

CEditLeaderDlg::CEditLeaderDlg(CUserPort& port, const CCatalogue& catalogue, const CWorkspace& workspace,
                               const CLeader& leader)
    : CEditLeaderDlg(port, catalogue, workspace, leader, 4)
{
}

CEditLeaderDlg::CEditLeaderDlg(CUserPort& port, const CCatalogue& catalogue, const CWorkspace& workspace,
                               const CLeader& leader, std::uint8_t code)
    : CItemEditorDlg(port, catalogue, workspace, leader), commandClassCode(code)
{
}

CLeader& CEditLeaderDlg::Leader() const
{
    return static_cast<CLeader&>(*work);
}

std::uint8_t CEditLeaderDlg::Mode() const
{
    return catalogue.leaderThirdValueMode;
}

const char* CEditLeaderDlg::ThirdValueLabel() const
{
    return Mode() == 2 ? "Picture" : "Third value";
}

bool CEditLeaderDlg::ThirdValueEnabled() const
{
    return Rule(ItemValue::ThirdValue).changeable(catalogue);
}

bool CEditLeaderDlg::IsEditField(int control) const
{
    return control == NameField || control == LeadershipField || control == ThirdValueField;
}

void CEditLeaderDlg::FillFields()
{
    const CLeader& l = Leader();
    Position = std::to_string(l.number);
    leadershipValue = l.leadership;
    Leadership = std::to_string(l.leadership);
    thirdValue = l.thirdValue;
    ThirdValue = std::to_string(l.thirdValue);
    CommandRows.clear();
    commandEntries.clear();
    // commandEntries gets an entry for each row, so a selected row can be turned back into its
    // type.
    for (auto* e = catalogue.types.First(); e; e = e->next)
        if (e->data->classCode == commandClassCode) {
            CommandRows.push_back(e->data->name);
            commandEntries.push_back(e->data.get());
        }
    CommandSelected = RowOfEntry<CTypeEntry>(commandEntries, l.type);
    ShowCosts();
}

void CEditLeaderDlg::ShowCosts()
{
    const CLeader& l = Leader();
    Cost = CostText(l.GetCost());
    // With leadership -5, base quality 3, quality factor 0.5 and cost modifier 0.25 this gives (5
    // - 3) * 0.5 + 0.25 + 1 = 2.25; the sign of leadership does not matter. Without a class entry
    // or a type it stays 0.
    double m = 0;
    if (l.classEntry && l.type)
        m = (std::abs(static_cast<int>(l.leadership)) - l.classEntry->baseQuality) * l.classEntry->qualityFactor +
            l.type->costModifier + 1;
    CostModifier = CostText(m);
}

bool CEditLeaderDlg::ReadFields()
{
    if (!ReadField("Leadership", Leadership, FieldRange(ItemValue::Quality), leadershipValue))
        return false;
    // Only mode 1 takes a typed third value; the other modes set the field back without a word.
    return Mode() != 1 || ReadField("Third value", ThirdValue, FieldRange(ItemValue::ThirdValue), thirdValue);
}

void CEditLeaderDlg::TakeOver(int control)
{
    CLeader& l = Leader();
    if (control == LeadershipField) {
        l.leadership = static_cast<std::int16_t>(leadershipValue);
        ShowCosts();
    } else if (control == ThirdValueField) {
        if (Mode() == 1)
            l.thirdValue = static_cast<std::int16_t>(thirdValue);
        // Number and text are both set again from the record, so in modes other than 1 whatever
        // was typed disappears here.
        thirdValue = l.thirdValue;
        ThirdValue = std::to_string(l.thirdValue);
    }
    ShowFields();
}

void CEditLeaderDlg::OnCommandChanged()
{
    // When the row yields no entry, the record keeps the type it had.
    if (CTypeEntry* chosen = EntryOfRow(commandEntries, CommandSelected))
        work->type = chosen;
    ShowCosts();
    ShowFields();
}

void CEditLeaderDlg::OnFaceButton()
{
    CLeader& l = Leader();
    // In mode 2 the chooser starts at the present third value, otherwise at the leader's running
    // number.
    const long start = Mode() == 2 ? l.thirdValue : l.number;
    ChooseInto("Third value", LeaderFaceButton(ThirdValueEnabled()), start, FieldRange(ItemValue::ThirdValue), l.thirdValue, thirdValue,
               ThirdValue);
}

void CEditLeaderDlg::CopyOwnFields(CItem& to) const
{
    auto& target = static_cast<CLeader&>(to);
    const CLeader& l = Leader();
    target.key = l.key;
    target.classEntry = l.classEntry;
    target.type = l.type;
    target.weapon = l.weapon;
    target.catalogue = l.catalogue;
    target.number = l.number;
    target.leadership = l.leadership;
    // In mode 0 the target keeps its own third value.
    if (Mode() != 0)
        target.thirdValue = l.thirdValue;
}

#include "editors/ItemEditorDlg.h"

#include "editors/NumberField.h"
#include "editors/PictureButton.h"
#include "foundation/DisplayText.h"
#include "model/Item.h"
#include "model/LineReadBack.h"
#include "model/NameLine.h"
#include "ui/UserPort.h"

#include <algorithm>
#include <utility>

CItemEditorDlg::CItemEditorDlg(CUserPort& port, const CCatalogue& catalogue, const CWorkspace& workspace,
                               const CItem& item)
    : port(port), catalogue(catalogue), workspace(workspace), item(item)
{
}

CItemEditorDlg::~CItemEditorDlg() = default;

void CItemEditorDlg::OnOpen()
{
    Edited.reset();
    LoadFromItem();
}

void CItemEditorDlg::LoadFromItem()
{
    // The clone comes first because FillFields may read its values from work; earlier edits are
    // dropped with the old clone.
    work = item.Clone();
    Name = work->name;
    FillFields();
    ShowFields();
}

void CItemEditorDlg::OnReset()
{
    LoadFromItem();
}

bool CItemEditorDlg::ReadField(const char* caption, const std::string& text, CNumberRange range, long& accepted)
{
    auto value = ReadNumber(port, text, range, caption);
    if (!value)
        return false;
    accepted = *value;
    return true;
}

bool CItemEditorDlg::OnLeave(int control)
{
    if (!ReadFields()) {
        // Back to the refused text, so it is put right before anything else reads it (and refuses it again).
        MoveFocusTo = control;
        ShowFields();
        return false;
    }
    if (control == NameField) {
        // A name is the rest of its item's line in the file, kept as that line reads back: a pasted line break
        // would split the line, and reading tidies its blanks.
        std::string line = TidyName(*work, FirstCharacters(Name, NameLimit()));
        if (line != Name) {
            Name = line;
            ShowFields();
        }
        work->name = std::move(line);
    } else
        TakeOver(control);
    return true;
}

void CItemEditorDlg::OnDefaultButton()
{
    if (Focus == AcceptButton) {
        OnAccept();
        return;
    }
    // A refused text keeps the focus on its field, so Enter cannot move on past it.
    if (IsEditField(Focus) && !OnLeave(Focus))
        return;
    Focus = MoveFocusTo = AcceptButton;
    ShowFields();
}

void CItemEditorDlg::OnAccept()
{
    if (IsEditField(Focus) ? !OnLeave(Focus) : !ReadFields())
        return;
    // The other fields are final now, and with them the room the line leaves for the name.
    const std::string fitted = ReadBackName(*work, work->name, LineLevel);
    if (fitted != TidyName(*work, work->name)) {
        Name = work->name = fitted;
        port.ShowError(NameCutText(fitted));
        Focus = MoveFocusTo = NameField;
        ShowFields();
        return;
    }
    work->name = fitted;
    if (!TakesName(*work, work->name)) {
        port.ShowError(LineName(work->name).empty() ? std::string(NameMissingText) : UnreadableNameText(work->name));
        Focus = MoveFocusTo = NameField;
        ShowFields();
        return;
    }
    auto edited = item.Clone();
    edited->name = work->name;
    CopyOwnFields(*edited);
    // The item's line must be read back as this item: an earlier key could take it.
    if (const std::string refusal = ReadBackRefusal(*edited); !refusal.empty()) {
        port.ShowError(refusal);
        ShowFields();
        return;
    }
    Edited = std::move(edited);
    Close(DialogOk);
}

int CItemEditorDlg::NameMaxLength() const
{
    const CItemKind* kind = FindItemKind(RulesKind());
    return kind ? kind->nameLength : 0;
}

RecordKind CItemEditorDlg::RulesKind() const
{
    return item.Kind();
}

const CValueRule& CItemEditorDlg::Rule(ItemValue value) const
{
    // Every editor asks only for values its kind's row lists; a test opens each editor.
    return *FindItemKind(RulesKind())->Rule(value);
}

CNumberRange CItemEditorDlg::FieldRange(ItemValue value) const
{
    const CValueRule& rule = Rule(value);
    return {rule.field.low, rule.field.high};
}

std::optional<long> CItemEditorDlg::ChooseFor(const char* caption, const CPictureButton& button, long number,
                                              CNumberRange range)
{
    auto chosen = ChoosePicture(port, catalogue, workspace, button, static_cast<std::int32_t>(number));
    if (!chosen)
        return std::nullopt;
    if (*chosen < range.low || *chosen > range.high) {
        port.ShowError(RangeMessage(range, caption));
        return std::nullopt;
    }
    return *chosen;
}

std::size_t CItemEditorDlg::NameLimit() const
{
    return std::max(static_cast<std::size_t>(NameMaxLength()), ShownLength(item.name));
}

std::string CItemEditorDlg::UnreadableNameText(const std::string& name)
{
    return "\"" + name + "\" cannot be read back as the name of a formation. Please enter another name.";
}

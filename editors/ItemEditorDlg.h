#pragma once
// What every item editor shares: a working copy of the item that collects the edits, "Name", the cost fields,
// "Accept", "Reset", "Cancel" and the hidden default button "+". The item itself is never changed here: Accept
// leaves in Edited a copy of the item with the editor's fields, and whoever opened the editor puts it in place.
//
// The view reports the control with the input focus in Focus (one of the editor's control numbers) and calls
// OnLeave when an edit field loses it; a list or check box calls its own event once the field holds the new
// state.
#include "editors/NumberField.h"
#include "model/ItemKinds.h"
#include "ui/Dialog.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class CCatalogue;
class CItem;
class CUserPort;
class CWorkspace;
struct CPictureButton;

class CItemEditorDlg : public CDialog
{
public:
    enum : int
    {
        NoControl = -1,
        NameField = 0,
        // Editors number their own controls from 1.
        AcceptButton = 100,
    };

    // Accept with a blank "Name" for an army or structure, which takes no such name.
    static constexpr const char* NameMissingText = "Please enter a name.";
    // Accept with a formation name that its line could not be read back with ("1" after the key "B").
    static std::string UnreadableNameText(const std::string& name);

    ~CItemEditorDlg() override;
    virtual const char* Caption() const = 0;
    // What may be typed into "Name": as many characters as the kind's row gives.
    int NameMaxLength() const;
    // How long "Name" may be, in characters as shown: what may be typed, or the whole of a longer stored name, so
    // that opening and accepting the editor never cuts one.
    std::size_t NameLimit() const;
    // The tabs before the item's line in the file (its depth below the top level): how much of the line is left
    // for the name.
    int LineLevel = 0;

    // --- Fields --------------------------------------------------------------------------------------------------
    std::string Name;
    std::string Cost;         // read-only
    std::string CostModifier; // read-only
    int Focus = NoControl;
    // Set by the editor when the focus is to move (Enter moves it to "Accept"); the view moves it and clears it.
    int MoveFocusTo = NoControl;

    // --- Events --------------------------------------------------------------------------------------------------
    // An edit field lost the focus: every numeric field is read with its range check, then the field's value is
    // taken over. False when a text was refused (its message was shown); the focus then goes back to the field.
    bool OnLeave(int control);
    // Enter: takes the focused field over and moves the focus to "Accept"; with the focus on "Accept", presses it.
    void OnDefaultButton();
    // "Accept": takes over the focused field, then leaves the result in Edited and closes with DialogOk. A name the
    // item cannot take is refused with a message; the editor stays open with the focus on "Name". Values that would
    // make the item's line read back under another key are refused with a message naming that key; the editor
    // stays open.
    void OnAccept();
    // "Reset": the working copy and every field again from the unchanged item.
    void OnReset();
    void OnCancel() { Close(DialogCancel); }

    // --- Result --------------------------------------------------------------------------------------------------
    // After Accept: a copy of the item whose editor fields are those of the working copy.
    std::unique_ptr<CItem> Edited;

    const CItem& Item() const { return item; }
    const CItem& Work() const { return *work; }

protected:
    CItemEditorDlg(CUserPort& port, const CCatalogue& catalogue, const CWorkspace& workspace, const CItem& item);

    void OnOpen() override;
    // Copies the item into the working copy and fills every field from it; then shows them.
    virtual void LoadFromItem();
    // The fields beyond the name, from the working copy.
    virtual void FillFields() = 0;
    // Reads every numeric field into its accepted value; false (after the message) at the first refused text.
    virtual bool ReadFields() { return true; }
    // Stores the value of an edit field other than "Name" into the working copy.
    virtual void TakeOver(int /*control*/) {}
    virtual bool IsEditField(int control) const { return control == NameField; }
    // Copies the fields the editor owns from the working copy into `to`, a copy of the item.
    virtual void CopyOwnFields(CItem& to) const = 0;

    // The kind whose row gives the editor's name length and value rules: the item's own.
    virtual RecordKind RulesKind() const;
    // The rule of one of the values the editor changes, and the range its field accepts.
    const CValueRule& Rule(ItemValue value) const;
    CNumberRange FieldRange(ItemValue value) const;

    // A numeric field's text read into `accepted`; on a refused text the message (naming the field by its
    // caption) is shown and `accepted` keeps its value.
    bool ReadField(const char* caption, const std::string& text, CNumberRange range, long& accepted);
    // A number from the picture chooser for a field of that range; one that does not fit is refused with the
    // range message.
    std::optional<long> ChooseFor(const char* caption, const CPictureButton& button, long number, CNumberRange range);
    // The chooser opened on `start`; a number chosen is stored in the working copy's `value`, taken as the field's
    // accepted value and shown.
    template <class Int>
    void ChooseInto(const char* caption, const CPictureButton& button, long start, CNumberRange range, Int& value,
                    long& accepted, std::string& field)
    {
        if (auto chosen = ChooseFor(caption, button, start, range)) {
            value = static_cast<Int>(*chosen);
            accepted = *chosen;
            field = std::to_string(*chosen);
            ShowFields();
        }
    }

    CUserPort& port;
    const CCatalogue& catalogue;
    const CWorkspace& workspace;
    const CItem& item;
    std::unique_ptr<CItem> work;
};

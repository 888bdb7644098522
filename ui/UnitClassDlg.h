#pragma once
// "Select unit class": the class of a unit type that an OOB line names and the catalogue lacks.
#include "ui/Dialog.h"

#include <cstdint>
#include <string>

class CUnitClassDlg : public CDialog
{
public:
    static constexpr const char* Caption = "Select unit class";
    static constexpr const char* Prompt = "Please select unit class for the new type of unit";
    static constexpr int LineWidth = 40; // what the line's static text is laid out for

    explicit CUnitClassDlg(std::string line) : Line(std::move(line)) {}
    static constexpr char Id[] = "UnitClass";
    const char* DialogName() const override { return Id; }

    // Buttons "Infantry" (the default button), "Cavalry", "Artillery".
    void OnInfantry() { Choose(1); }
    void OnCavalry() { Choose(2); }
    void OnArtillery() { Choose(3); }
    // Esc and the close box count as Infantry.
    void OnClose() override { Choose(1); }

    // The normalised OOB line, shown below the prompt.
    std::string Line;
    // 1 infantry, 2 cavalry, 3 artillery.
    std::uint8_t ClassCode = 1;

private:
    void Choose(std::uint8_t code)
    {
        ClassCode = code;
        Close(DialogOk);
    }
};

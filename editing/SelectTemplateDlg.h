#pragma once
// "Select template to add": the catalogue's templates, filtered by side and by type, to choose one from.
#include "ui/Dialog.h"

#include <string>
#include <vector>

class CCatalogue;
class CKeyEntry;
class CTemplateEntry;

class CSelectTemplateDlg : public CDialog
{
public:
    static constexpr const char* Caption = "Select template to add";

    explicit CSelectTemplateDlg(const CCatalogue& catalogue) : catalogue(catalogue) {}
    static constexpr char Id[] = "SelectTemplate";
    const char* DialogName() const override { return Id; }

    // The view writes Country, Type or Selected, then calls the matching event.
    void OnCountryChanged() { Refill(); }
    void OnTypeChanged() { Refill(); }
    void OnTemplateChosen();
    // Closes only when a template is selected.
    void OnAccept();
    void OnCancel() { Close(DialogCancel); }

    // The chosen template after Accept; none otherwise.
    CTemplateEntry* Chosen() const { return chosen; }

    // "Country": "All", then the side names. "Type": "All", then the names of the keys of item kinds below 9.
    std::vector<std::string> Countries;
    int Country = 0;
    std::vector<std::string> Types;
    int Type = 0;
    // The names of the templates that pass, and the one selected (-1: none).
    std::vector<std::string> Names;
    int Selected = -1;
    // "Cost" of the selected template; 0 with none.
    double Cost = 0;

protected:
    void OnOpen() override;

private:
    void Refill();
    void ShowCost();

    const CCatalogue& catalogue;
    std::vector<const CKeyEntry*> typeKeys; // the key of each "Type" line after "All"
    std::vector<CTemplateEntry*> listed;
    CTemplateEntry* chosen = nullptr;
};

#pragma once
// "Save new template": the side, type, cost and name under which the selected subtree is kept as a template.
#include "ui/Dialog.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CCatalogue;
class COobNode;
class COobTree;
class CTemplateEntry;

class CSaveTemplateDlg : public CDialog
{
public:
    static constexpr const char* Caption = "Save new template";
    static constexpr std::size_t NameLength = 50;

    CSaveTemplateDlg(const CCatalogue& catalogue, const COobTree& tree, const COobNode& node);
    static constexpr char Id[] = "SaveTemplate";
    const char* DialogName() const override { return Id; }

    void OnAccept() { Close(DialogOk); }
    void OnCancel() { Close(DialogCancel); }

    // The entry the fields describe, numbered index in the library.
    std::unique_ptr<CTemplateEntry> MakeEntry(std::uint32_t index) const;

    // "Country": the catalogue's side names; Country the chosen one, -1 when there are none.
    std::vector<std::string> Countries;
    int Country = -1;
    // "Type": the name of the item's key entry (read-only).
    std::string Type;
    // "Cost": a formation's total cost, another item's own cost (read-only).
    double Cost = 0;
    // "Name", at most NameLength characters.
    std::string Name;

protected:
    void OnOpen() override;

private:
    const CCatalogue& catalogue;
    const COobTree& tree;
    const COobNode& node;
};

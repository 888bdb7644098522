/*
 * Keeps a unit's class, type and weapon matched while they and the unit's numbers are edited. A
 * new class brings its first type and that type's first weapon; a new type brings its own first
 * weapon. The choice goes into the working copy first, and the dependent lists and costs are then
 * rebuilt from it. Names and entry pointers are listed side by side, so a row number leads back to
 * its catalogue entry.
 */
#include "editors/EditUnitDlg.h"

#include "catalogue/Catalogue.h"
#include "editors/EntryRows.h"
#include "editors/PictureButton.h"
#include "model/Unit.h"
#include "ui/UserPort.h"

CEditUnitDlg::CEditUnitDlg(CUserPort& port, const CCatalogue& catalogue, const CWorkspace& workspace,
                           const CUnit& unit)
    : CTroopEditorDlg(port, catalogue, workspace, unit)
{
}

CUnit& CEditUnitDlg::Unit() const
{
    return static_cast<CUnit&>(*work);
}

std::int16_t& CEditUnitDlg::WorkStrength()
{
    // The reference points into the working copy, which LoadFromItem replaces, so it must not be
    // kept across a reset.
    return Unit().strength;
}

std::int16_t& CEditUnitDlg::WorkQuality()
{
    return Unit().quality;
}

bool CEditUnitDlg::ReservedVisible() const
{
    return catalogue.unitReservedMode >= 2;
}

bool CEditUnitDlg::ReservedEnabled() const
{
    return Rule(ItemValue::Reserved).changeable(catalogue);
}

void CEditUnitDlg::FillFields()
{
    const CUnit& u = Unit();
    pictureValue = u.picture;
    Picture = std::to_string(u.picture);
    reservedValue = u.reserved;
    Reserved = std::to_string(u.reserved);
    iconValue = u.icon;
    Icon = std::to_string(u.icon);
    FillBaseTypes();
    FillTypes();
    CTroopEditorDlg::FillFields();
}

void CEditUnitDlg::FillBaseTypes()
{
    BaseTypeRows.clear();
    baseTypeEntries.clear();
    // Classes with code 4 or above get no row; a unit of such a class leaves the selection at -1.
    // Both vectors must grow together, or a row would lead to the wrong entry.
    for (auto* e = catalogue.classes.First(); e; e = e->next)
        if (e->data->classCode < 4) {
            BaseTypeRows.push_back(e->data->name);
            baseTypeEntries.push_back(e->data.get());
        }
    BaseTypeSelected = RowOfEntry<CClassEntry>(baseTypeEntries, work->classEntry);
}

void CEditUnitDlg::FillTypes()
{
    TypeRows.clear();
    typeEntries.clear();
    // Without a class both lists stay empty and the selection becomes -1.
    if (work->classEntry)
        for (auto* e = catalogue.types.First(); e; e = e->next)
            if (e->data->classCode == work->classEntry->classCode) {
                TypeRows.push_back(e->data->name);
                typeEntries.push_back(e->data.get());
            }
    TypeSelected = RowOfEntry<CTypeEntry>(typeEntries, work->type);
}

CTypeEntry* CEditUnitDlg::FirstTypeOf(int classCode) const
{
    // The catalogue's order decides which type a newly chosen class starts with.
    for (auto* e = catalogue.types.First(); e; e = e->next)
        if (e->data->classCode == classCode)
            return e->data.get();
    return nullptr;
}

void CEditUnitDlg::OnBaseTypeChanged()
{
    // A selection of -1 gives null here; it ends in the branch below, which restores the old row
    // without a message.
    CClassEntry* chosen = EntryOfRow(baseTypeEntries, BaseTypeSelected);
    // A list reports the choice already shown too; only a new one starts again from its first type and weapon.
    if (chosen && chosen == work->classEntry)
        return;
    CTypeEntry* type = chosen ? FirstTypeOf(chosen->classCode) : nullptr;
    CWeaponEntry* weapon = type && type->weapons.First() ? type->weapons.First()->data.get() : nullptr;
    if (!chosen || !type || !weapon) {
        // The working copy keeps a class, type and weapon that belong together, so its cost is always computed
        // from entries that exist.
        if (chosen)
            port.ShowError(type ? "The first type of this base type has no weapons."
                                : "There is no type of this base type.");
        // The list already shows the refused row, so the selection is set back to the class the
        // working copy still holds.
        BaseTypeSelected = RowOfEntry<CClassEntry>(baseTypeEntries, work->classEntry);
        ShowFields();
        return;
    }
    CUnit& u = Unit();
    u.classEntry = chosen;
    u.type = type;
    u.weapon = weapon;
    // Only a strength above the new class's maximum changes: with a maximum of 600, 900 becomes
    // 600 while 400 stays.
    if (u.strength > chosen->maximumStrength)
        u.strength = chosen->maximumStrength;
    ShowStrength();
    // FillTypes reads the class and type from the working copy, so it has to run after they are
    // assigned.
    FillTypes();
    FillWeapons();
    ShowCosts();
    ShowFields();
}

void CEditUnitDlg::OnTypeChanged()
{
    CTypeEntry* type = EntryOfRow(typeEntries, TypeSelected);
    if (type && type == work->type)
        return;
    CWeaponEntry* weapon = type && type->weapons.First() ? type->weapons.First()->data.get() : nullptr;
    if (!type || !weapon) {
        if (type)
            port.ShowError("This type has no weapons.");
        TypeSelected = RowOfEntry<CTypeEntry>(typeEntries, work->type);
        ShowFields();
        return;
    }
    // The class needs no update, because FillTypes lists only types with the class code of the
    // current class.
    work->type = type;
    work->weapon = weapon;
    FillWeapons();
    ShowCosts();
    ShowFields();
}

bool CEditUnitDlg::ReadFields()
{
    if (!CTroopEditorDlg::ReadFields() || !ReadField("Picture", Picture, FieldRange(ItemValue::Picture), pictureValue))
        return false;
    // A disabled field is not checked, so a stored reserved value outside the range cannot block
    // the other fields or Accept.
    if (ReservedEnabled() && !ReadField("Reserved", Reserved, FieldRange(ItemValue::Reserved), reservedValue))
        return false;
    return ReadField("Icon", Icon, FieldRange(ItemValue::Icon), iconValue);
}

void CEditUnitDlg::TakeOver(int control)
{
    CUnit& u = Unit();
    switch (control) {
    case PictureField:
        u.picture = static_cast<std::int32_t>(pictureValue);
        break;
    case ReservedField:
        // The same test as in ReadFields: reservedValue is stored only when its text has been
        // range-checked.
        if (ReservedEnabled())
            u.reserved = static_cast<std::int16_t>(reservedValue);
        break;
    case IconField:
        u.icon = static_cast<std::int32_t>(iconValue);
        break;
    default:
        CTroopEditorDlg::TakeOver(control);
    }
}

void CEditUnitDlg::OnPictureButton()
{
    // The choice goes straight into the working copy without TakeOver. The text is updated with
    // it, because the next ReadFields parses the text again and would otherwise bring back the old
    // number.
    ChooseInto("Picture", UnitPictureButton(), Unit().picture, FieldRange(ItemValue::Picture), Unit().picture, pictureValue,
               Picture);
}

void CEditUnitDlg::OnIconButton()
{
    // A unit of class code 0 has no icon strip in the catalogue: the button does nothing.
    auto button = UnitIconButton(work->ClassCode());
    if (!button)
        return;
    ChooseInto("Icon", *button, Unit().icon, FieldRange(ItemValue::Icon), Unit().icon, iconValue, Icon);
}

void CEditUnitDlg::CopyOwnFields(CItem& to) const
{
    // The cast needs a unit; OnAccept passes a clone of the item given to the constructor, which
    // is one.
    auto& target = static_cast<CUnit&>(to);
    const CUnit& u = Unit();
    // Class, type and weapon are pointers to catalogue entries, so the accepted copy depends on
    // those entries staying alive.
    target.classEntry = u.classEntry;
    target.type = u.type;
    target.weapon = u.weapon;
    target.strength = u.strength;
    target.quality = u.quality;
    target.picture = u.picture;
    target.reserved = u.reserved;
    target.icon = u.icon;
}

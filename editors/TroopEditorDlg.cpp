#include "editors/TroopEditorDlg.h"

#include "catalogue/Catalogue.h"
#include "catalogue/ClassEntry.h"
#include "catalogue/TypeEntry.h"
#include "editors/EntryRows.h"
#include "model/Item.h"

#include <cstdlib>

const CClassEntry* CTroopEditorDlg::WorkClass() const
{
    return work->classEntry;
}

long CTroopEditorDlg::MenPerPoint() const
{
    const CClassEntry* c = WorkClass();
    return c ? c->menPerPoint : 0;
}

bool CTroopEditorDlg::PointsBoxEnabled() const
{
    // A negative men per point cannot convert a typed count of men either.
    return MenPerPoint() > 0;
}

CNumberRange CTroopEditorDlg::StrengthRange() const
{
    const CNumberRange points = FieldRange(ItemValue::Strength);
    if (PointsBoxChecked())
        return points;
    // The range holds for the strength points the men make up, so a unit of more men than 10000 can be shown
    // in men and left unchanged.
    return {points.low * MenPerPoint(), points.high * MenPerPoint()};
}

bool CTroopEditorDlg::IsEditField(int control) const
{
    return control == NameField || control == StrengthField || control == QualityField ||
           control == PictureField || control == ReservedField || control == IconField;
}

void CTroopEditorDlg::FillFields()
{
    std::int16_t strength = WorkStrength();
    std::int16_t quality = WorkQuality();
    strengthValue = strength;
    ShowStrength();
    qualityValue = std::abs(static_cast<int>(quality));
    Quality = std::to_string(qualityValue);
    Fanatic = quality < 0;
    FillWeapons();
    ShowCosts();
}

void CTroopEditorDlg::FillWeapons()
{
    WeaponRows.clear();
    weaponEntries.clear();
    WeaponSelected = -1;
    if (!work->type)
        return;
    for (auto* e = work->type->weapons.First(); e; e = e->next) {
        if (e->data.get() == work->weapon)
            WeaponSelected = static_cast<int>(WeaponRows.size());
        WeaponRows.push_back(e->data->name);
        weaponEntries.push_back(e->data.get());
    }
}

void CTroopEditorDlg::ShowStrength()
{
    const long points = WorkStrength();
    strengthValue = PointsBoxChecked() ? points : points * MenPerPoint();
    Strength = std::to_string(strengthValue);
}

void CTroopEditorDlg::ShowCosts()
{
    Cost = CostText(work->GetCost());
    // Built from the number in "Quality" and the check box, which may disagree with the stored quality's sign
    // (a quality of 0 cannot carry the mark); without a class or type no cost is computed.
    double m = 0;
    const CClassEntry* c = WorkClass();
    if (c && work->type) {
        m = (qualityValue - c->baseQuality) * c->qualityFactor + (work->weapon ? work->weapon->costModifier : 0) +
            work->type->costModifier + 1;
        if (Fanatic)
            m += catalogue.fanaticBonus;
    }
    CostModifier = CostText(m);
}

bool CTroopEditorDlg::ReadFields()
{
    return ReadField("Strength", Strength, StrengthRange(), strengthValue) &&
           ReadField("Quality", Quality, FieldRange(ItemValue::Quality), qualityValue);
}

void CTroopEditorDlg::TakeOver(int control)
{
    if (control == StrengthField) {
        // Divided before it is kept in 16 bits, so a count of men wider than the field is not cut to its low
        // bits first.
        const long points = PointsBoxChecked() ? strengthValue : strengthValue / MenPerPoint();
        WorkStrength() = static_cast<std::int16_t>(Clamped(Rule(ItemValue::Strength), *work, catalogue, points));
        ShowStrength();
        ShowCosts();
        ShowFields();
    } else if (control == QualityField) {
        long q = Clamped(Rule(ItemValue::Quality), *work, catalogue, qualityValue);
        if (Fanatic)
            q = -q;
        WorkQuality() = static_cast<std::int16_t>(q);
        qualityValue = std::labs(q);
        Quality = std::to_string(qualityValue);
        ShowCosts();
        ShowFields();
    }
}

void CTroopEditorDlg::OnPointsToggled()
{
    ShowStrength();
    ShowFields();
}

void CTroopEditorDlg::OnFanaticToggled()
{
    WorkQuality() = static_cast<std::int16_t>(-WorkQuality());
    ShowCosts();
    ShowFields();
}

void CTroopEditorDlg::OnWeaponChanged()
{
    if (CWeaponEntry* chosen = EntryOfRow(weaponEntries, WeaponSelected))
        work->weapon = chosen;
    ShowCosts();
    ShowFields();
}

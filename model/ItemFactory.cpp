/*
 * Turns the numeric kind of an OOB line into a newly allocated item of the matching class, which
 * the caller then owns.
 */
#include "model/Army.h"
#include "model/Gunboat.h"
#include "model/IndianLeader.h"
#include "model/Leader.h"
#include "model/Ship.h"
#include "model/Structure.h"
#include "model/Supply.h"
#include "model/SupplyEx.h"
#include "model/Unit.h"

std::unique_ptr<CItem> CreateItem(std::uint8_t itemKind)
{
    switch (static_cast<RecordKind>(itemKind)) {
    case RecordKind::Unit:
        return std::make_unique<CUnit>();
    case RecordKind::Leader:
        return std::make_unique<CLeader>();
    case RecordKind::IndianLeader:
        return std::make_unique<CIndianLeader>();
    case RecordKind::Supply:
        return std::make_unique<CSupply>();
    case RecordKind::Ship:
        return std::make_unique<CShip>();
    case RecordKind::Structure:
        return std::make_unique<CStructure>();
    case RecordKind::Army:
        return std::make_unique<CArmy>();
    case RecordKind::SupplyEx:
        return std::make_unique<CSupplyEx>();
    case RecordKind::Gunboat:
        return std::make_unique<CGunboat>();
    default:
        // A byte without a case above ends here, so a caller must test the result before using it:
        // a kind that is no item gives null, not some default class.
        return nullptr;
    }
}

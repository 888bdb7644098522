/*
 * Converts the picture number read from a line to 32 bits.
 */
#include "model/SupplyEx.h"

#include "foundation/TextFormat.h"

std::int32_t CSupplyEx::KeepPicture(double number) const
{
    return ToField<std::int32_t>(number);
}

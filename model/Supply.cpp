/*
 * Narrows the picture number read from a line to 16 bits.
 */
#include "model/Supply.h"

#include "foundation/TextFormat.h"

std::int32_t CSupply::KeepPicture(double number) const
{
    return ToField<std::int16_t>(number);
}

/*
 * Reads and writes a ship's icon as one number followed by a blank.
 */
#include "model/Ship.h"

#include "foundation/FieldParser.h"
#include "foundation/TextFormat.h"

void CShip::ReadMoreFields(CFieldParser& p)
{
    icon = ToField<std::int32_t>(p.NextNumber());
}

void CShip::WriteMoreFields(std::string& out) const
{
    AppendInt(out, icon);
    out += ' ';
}

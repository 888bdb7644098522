#include "model/Item.h"

std::unique_ptr<CItem> CreateItem(std::uint8_t)
{
    return nullptr;
}

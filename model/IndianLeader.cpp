#include "model/IndianLeader.h"

std::unique_ptr<CItem> CIndianLeader::Clone() const
{
    return std::unique_ptr<CItem>(new CIndianLeader(*this));
}

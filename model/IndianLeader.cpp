/*
 * Copies the leader as a CIndianLeader, so the clone keeps its class.
 */
#include "model/IndianLeader.h"

std::unique_ptr<CItem> CIndianLeader::Clone() const
{
    return std::make_unique<CIndianLeader>(*this);
}

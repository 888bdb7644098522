#include "session/RecoverySchedule.h"

#include <algorithm>

void CRecoverySchedule::Changed(Time now)
{
    if (!pending)
        first = now;
    pending = true;
    last = std::max(last, now);
}

void CRecoverySchedule::Input(Time now)
{
    // Input while nothing waits for a copy puts nothing off.
    if (pending)
        last = std::max(last, now);
}

CRecoverySchedule::Time CRecoverySchedule::DueAt() const
{
    return std::min(last + IdleWait, first + LongestWait);
}

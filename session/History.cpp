#include "session/History.h"

void CHistory::Push(std::unique_ptr<CHistoryStep> step)
{
    // Undone steps go last-first: a later one may hold nodes that an earlier one only points to.
    while (steps.size() > done)
        steps.pop_back();
    steps.push_back(std::move(step));
    ++done;
    if (steps.size() > Capacity) {
        steps.pop_front();
        --done;
    }
}

void CHistory::Clear()
{
    while (!steps.empty())
        steps.pop_back();
    done = 0;
}

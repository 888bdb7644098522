#pragma once
// The undo history of the open workspace: the steps done, in order, and those undone that can be redone. A new
// step drops the undone ones; the oldest go once there are more than Capacity.
#include "session/HistoryStep.h"

#include <cstddef>
#include <deque>
#include <memory>

class CHistory
{
public:
    static constexpr std::size_t Capacity = 200;

    void Push(std::unique_ptr<CHistoryStep> step);
    void Clear();
    // The step Undo or Redo would take; none when there is none.
    CHistoryStep* NextUndo() const { return done > 0 ? steps[done - 1].get() : nullptr; }
    CHistoryStep* NextRedo() const { return done < steps.size() ? steps[done].get() : nullptr; }
    // Move the position back or forward by one step; the caller applies it.
    void StepBack() { --done; }
    void StepForward() { ++done; }
    std::size_t Size() const { return steps.size(); }

private:
    std::deque<std::unique_ptr<CHistoryStep>> steps;
    std::size_t done = 0; // steps[0, done) are done
};

#pragma once
// When the recovery copy is due: once the user has left the window alone for IdleWait after the last change, and
// in any case once LongestWait has passed since the first change the copy does not hold yet, so that no stream of
// input can put it off. Times come from the caller, so the rule runs on any clock.
#include <chrono>

class CRecoverySchedule
{
public:
    using Clock = std::chrono::steady_clock;
    using Time = Clock::time_point;
    static constexpr Clock::duration IdleWait = std::chrono::seconds(2);
    static constexpr Clock::duration LongestWait = std::chrono::seconds(10);

    // The tree changed (or a copy could not be written): a copy is wanted.
    void Changed(Time now);
    // A key, a click, the wheel: the user is at work. Moving the pointer is no input here.
    void Input(Time now);
    // The copy holds the tree (or no copy is wanted any more).
    void Done() { pending = false; }
    bool Pending() const { return pending; }
    bool Due(Time now) const { return pending && now >= DueAt(); }
    // The longest wait is over: the copy is made at once, not in slices between events.
    bool Overdue(Time now) const { return pending && now >= first + LongestWait; }
    Time DueAt() const;

private:
    bool pending = false;
    Time first{};
    Time last{};
};

#pragma once

#include <chrono>

namespace veltro {

// The time the link primitives measure their limits with: a steady clock, so that a change of the
// computer's clock during a transfer cannot cut a wait short or make it endless. Tests use a virtual clock
// that advances when the code sleeps or polls.
class Clock {
  public:
    using Duration = std::chrono::microseconds;

    virtual ~Clock() = default;
    // The time since an arbitrary start.
    virtual Duration Now() const = 0;
    virtual void Sleep(Duration duration) = 0;
};

// The instruments' time limits are stated in units of 0.00001 day (0.864 s); every limit of the link is
// written in these units and converted here.
constexpr Clock::Duration LinkUnits(double units) {
    return Clock::Duration(static_cast<Clock::Duration::rep>(units * 864000.0 + 0.5));
}

constexpr Clock::Duration Milliseconds(int milliseconds) {
    return std::chrono::duration_cast<Clock::Duration>(std::chrono::milliseconds(milliseconds));
}

}  // namespace veltro

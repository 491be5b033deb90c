#pragma once

#include "core/link/wire/link_clock.h"

namespace veltro {

// The link's clock on a real port: std::chrono::steady_clock, and sleeping the calling (session) thread.
class SteadyClock final : public Clock {
  public:
    Duration Now() const override;
    void Sleep(Duration duration) override;
};

}  // namespace veltro

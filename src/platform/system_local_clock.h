#pragma once

#include "core/link/instrument_data/instrument_writes.h"

namespace veltro {

// The computer's local date and time, as the instrument's clock is set to it.
class SystemLocalClock final : public LocalClock {
  public:
    LocalDateTime Now() const override;
};

}  // namespace veltro

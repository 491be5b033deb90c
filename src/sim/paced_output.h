#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "sim/simulated_instrument.h"

namespace veltro::sim {

// The instrument's output on the wire: transmissions follow one another with their pauses, and at a
// given baud rate each byte takes ten bit times (8 data bits, start and stop bit), so a long block
// arrives as slowly as from a real instrument. Times are since an arbitrary start.
class PacedOutput {
  public:
    using Duration = std::chrono::microseconds;

    // `baudRate` 0: bytes go out as fast as the terminal takes them.
    explicit PacedOutput(int baudRate);

    // Queues what the instrument sends about a command received at `now`.
    void Queue(Duration now, const std::vector<Transmission>& sent);
    // The bytes whose time has come by `now`, in order.
    std::string TakeDue(Duration now);
    // When the next queued byte is due; nothing when the queue is empty.
    std::optional<Duration> NextDue() const;

  private:
    struct QueuedByte {
        Duration Due;
        char Byte;
    };

    const Duration byteTime_;
    Duration lineFree_{0};  // when the last queued byte has left
    std::deque<QueuedByte> queue_;
};

}  // namespace veltro::sim

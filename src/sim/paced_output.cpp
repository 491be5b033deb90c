/*
 * Turns an instrument's transmissions into a queue of time-stamped bytes. Queue stamps each byte
 * one byte time after the one before it, and starts no earlier than the moment the line is free.
 * TakeDue takes the due bytes from the front in order, and NextDue reads the time of the front
 * byte.
 */
#include "sim/paced_output.h"

#include <algorithm>

namespace veltro::sim {

PacedOutput::PacedOutput(int baudRate)
    : byteTime_(baudRate > 0 ? Duration(10'000'000 / baudRate) : Duration(0)) {}

void PacedOutput::Queue(Duration now, const std::vector<Transmission>& sent) {
    // Starting from lineFree_ means a reply to a later command queues behind bytes still waiting,
    // instead of interleaving with them.
    Duration at = std::max(now, lineFree_);
    for (const Transmission& transmission : sent) {
        at += transmission.Pause;
        for (const char byte : transmission.Bytes) {
            queue_.push_back({at, byte});
            at += byteTime_;
        }
    }
    lineFree_ = at;
}

std::string PacedOutput::TakeDue(Duration now) {
    std::string due;
    while (!queue_.empty() && queue_.front().Due <= now) {
        due += queue_.front().Byte;
        queue_.pop_front();
    }
    return due;
}

std::optional<PacedOutput::Duration> PacedOutput::NextDue() const {
    if (queue_.empty())
        return std::nullopt;
    return queue_.front().Due;
}

}  // namespace veltro::sim

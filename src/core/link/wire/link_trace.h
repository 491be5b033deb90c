#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <vector>

#include "core/link/wire/link_clock.h"
#include "core/link/wire/serial_port.h"

namespace veltro {

// The protocol trace of a session: a serial port that passes everything through to the real one and
// keeps every byte sent and received with its time, plus opening, closing and purging. Transfers fail in
// the field for dull reasons (a cable, a weak battery, a port held by another program); the trace is what
// a user sends so the failure can be understood without the instrument at hand.
class TracingPort final : public SerialPort {
  public:
    TracingPort(SerialPort& port, const Clock& clock);

    bool Open(std::string& reason) override;
    void Close() override;
    bool IsOpen() const override { return port_.IsOpen(); }
    void PurgeInput() override;
    void PurgeInputOutput() override;
    void Write(std::span<const uint8_t> bytes) override;
    std::size_t BufferedCount() override { return port_.BufferedCount(); }
    std::vector<uint8_t> Read(std::size_t count) override;
    std::vector<uint8_t> ReadAll() override;
    int BaudRate() const override { return port_.BaudRate(); }

    // The trace as text lines: milliseconds since the trace began, "TX" for sent and "RX" for received
    // bytes (up to 16 a line, in hex and as text with "." for what is not printable) or "--" and an event.
    void WriteTrace(std::ostream& out) const;

  private:
    enum class Direction { Sent, Received, Event };
    struct Entry {
        Clock::Duration At;
        Direction Kind;
        std::string Bytes;  // the event's text for `Event`
    };

    void Record(Direction kind, std::span<const uint8_t> bytes);
    void Note(std::string text);

    SerialPort& port_;
    const Clock& clock_;
    const Clock::Duration start_;
    std::vector<Entry> entries_;
    // Writes still to be shown masked.
    int maskedWrites_ = 0;
};

}  // namespace veltro

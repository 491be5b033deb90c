#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace veltro {

// The serial port an instrument is connected to, with the synchronous operations the link primitives use.
// The platform implements it over the system's serial port (8 data bits, no parity, 1 stop bit, no flow
// control, DTR on, RTS off); tests use a scripted instrument.
class SerialPort {
  public:
    virtual ~SerialPort() = default;

    // Opens the port. On failure the port stays closed and `reason` says why, in the system's words
    // (no permission on the device, port busy, no such port).
    virtual bool Open(std::string& reason) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // Drops what has arrived and not been read.
    virtual void PurgeInput() = 0;
    // Drops what has arrived and what waits to be sent.
    virtual void PurgeInputOutput() = 0;
    // Sends the bytes exactly, nothing appended.
    virtual void Write(std::span<const uint8_t> bytes) = 0;
    // The number of received bytes waiting to be read.
    virtual std::size_t BufferedCount() = 0;
    // Reads up to `count` of the waiting bytes.
    virtual std::vector<uint8_t> Read(std::size_t count) = 0;
    // Reads every waiting byte.
    virtual std::vector<uint8_t> ReadAll() = 0;
    // Bits per second.
    virtual int BaudRate() const = 0;
};

}  // namespace veltro

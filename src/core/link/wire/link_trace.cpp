/*
 * TracingPort wraps another SerialPort. Each call is passed on and then recorded, either as an
 * entry with time, direction and bytes or as an event note for opening, closing and purging. Times
 * are measured on the shared clock from the moment of construction. Received bytes that arrive
 * within the same millisecond merge into one entry. The two writes after the serial-number command
 * are recorded as stars. WriteTrace later formats the entries as timed hex and text lines.
 */
#include "core/link/wire/link_trace.h"

#include "core/link/wire/link_commands.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string_view>
#include <vector>

namespace veltro {
namespace {

constexpr std::size_t kBytesPerLine = 16;

std::string TimeText(Clock::Duration sinceStart) {
    // The count is printed as microseconds split into milliseconds and a three-digit rest: 1234567
    // gives "      1234.567".
    const long long micros = sinceStart.count();
    char text[32];
    std::snprintf(text, sizeof text, "%10lld.%03lld", micros / 1000, micros % 1000);
    return text;
}

void WriteBytesLine(std::ostream& out, const std::string& time, std::string_view direction,
                    std::string_view bytes) {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string hex;
    std::string printable;
    for (const char c : bytes) {
        const auto byte = static_cast<uint8_t>(c);
        hex += kHexDigits[byte >> 4];
        hex += kHexDigits[byte & 0x0F];
        hex += ' ';
        printable += (byte >= 0x20 && byte < 0x7F) ? c : '.';
    }
    // Padding the hex column to 48 characters keeps the text column aligned on a short last line:
    // 3 bytes give 9 characters plus 39 spaces.
    hex.resize(kBytesPerLine * 3, ' ');
    out << time << ' ' << direction << ' ' << hex << ' ' << printable << '\n';
}

}  // namespace

TracingPort::TracingPort(SerialPort& port, const Clock& clock)
    : port_(port), clock_(clock), start_(clock.Now()) {}

bool TracingPort::Open(std::string& reason) {
    const bool opened = port_.Open(reason);
    Note(opened ? "open at " + std::to_string(port_.BaudRate()) + " baud" : "open failed: " + reason);
    return opened;
}

void TracingPort::Close() {
    port_.Close();
    Note("close");
}

void TracingPort::PurgeInput() {
    port_.PurgeInput();
    Note("purge input");
}

void TracingPort::PurgeInputOutput() {
    port_.PurgeInputOutput();
    Note("purge input and output");
}

void TracingPort::Write(std::span<const uint8_t> bytes) {
    port_.Write(bytes);
    // The two check bytes of a serial-number write, with the number sent after them, would give away the
    // guard value the instruments expect; the trace shows them as "*".
    if (maskedWrites_ > 0) {
        --maskedWrites_;
        // The stars keep the length of the write visible in the trace.
        const std::vector<uint8_t> masked(bytes.size(), '*');
        Record(Direction::Sent, masked);
        return;
    }
    Record(Direction::Sent, bytes);
    // This compare runs only for unmasked writes, so the command itself is recorded in clear and
    // then masks the next two writes.
    if (std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()) == kSerialNumberWrite)
        maskedWrites_ = 2;
}

std::vector<uint8_t> TracingPort::Read(std::size_t count) {
    std::vector<uint8_t> bytes = port_.Read(count);
    Record(Direction::Received, bytes);
    return bytes;
}

std::vector<uint8_t> TracingPort::ReadAll() {
    std::vector<uint8_t> bytes = port_.ReadAll();
    Record(Direction::Received, bytes);
    return bytes;
}

void TracingPort::Record(Direction kind, std::span<const uint8_t> bytes) {
    // Empty reads, such as when nothing was waiting, leave no entry.
    if (bytes.empty())
        return;
    const Clock::Duration at = clock_.Now() - start_;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Replies are read a byte at a time; bytes that follow each other within the same millisecond
    // belong to one entry, so a reply line stays one line of the trace.
    if (!entries_.empty() && entries_.back().Kind == kind &&
        entries_.back().At / Milliseconds(1) == at / Milliseconds(1)) {
        entries_.back().Bytes.append(text);
        return;
    }
    // An event between two reads stops the merge, because only the last entry is compared.
    entries_.push_back({at, kind, std::string(text)});
}

void TracingPort::Note(std::string text) {
    entries_.push_back({clock_.Now() - start_, Direction::Event, std::move(text)});
}

void TracingPort::WriteTrace(std::ostream& out) const {
    for (const Entry& entry : entries_) {
        const std::string time = TimeText(entry.At);
        if (entry.Kind == Direction::Event) {
            out << time << " -- " << entry.Bytes << '\n';
            continue;
        }
        const std::string_view direction = entry.Kind == Direction::Sent ? "TX" : "RX";
        const std::string_view bytes = entry.Bytes;
        // Each 16-byte slice repeats the time of its entry.
        for (std::size_t offset = 0; offset < bytes.size(); offset += kBytesPerLine)
            WriteBytesLine(out, time, direction, bytes.substr(offset, kBytesPerLine));
    }
}

}  // namespace veltro

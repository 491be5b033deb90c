#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/link/wire/serial_link.h"

namespace veltro {

// A local date and time, as the instrument's clock and calibration date take it.
struct LocalDateTime {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

// Where the writes take the local date and time from; tests fix it.
class LocalClock {
  public:
    virtual ~LocalClock() = default;
    virtual LocalDateTime Now() const = 0;
};

// How the instrument answered a write.
struct WriteReply {
    enum class Kind { Accepted, NoReply, Refused };
    Kind Result = Kind::Accepted;
    // The instrument's error code after "SER", for `Refused`.
    std::string Code;

    bool Accepted() const { return Result == Kind::Accepted; }
};

// A number as upper-case hexadecimal digits, at least two: 0 → "00", 12 → "0C", 2026 → "7EA".
std::string HexWord(unsigned value);

// The sum of the byte values of `text`, modulo 65536: the check value of a text write.
uint16_t TextCheckValue(std::string_view text);

// Reads the reply to a write within 1.296 s (the models that store slowly, named by the identity's model
// `reportedModel`, are given 500 ms first). A line that does not start with "SER", or "SER" alone or with
// "0", is accepted; "SER" with another text is refused with that code.
WriteReply CheckWriteReply(SerialLink& link, std::string_view reportedModel);

// "MDT\r" or "MCD\r", then the year, month, day, hour, minute and second as hexadecimal words, each ended by
// CR and sent as a write of its own.
WriteReply SendDateTime(SerialLink& link, std::string_view command, const LocalDateTime& when,
                        std::string_view reportedModel);

// A text write ("MWN\r", "MWU\r", "MWF\r"): the command, the low and the high byte of the text's check value
// combined with `checkMix` (each a write of its own), then the text (in the instrument's code page) and a
// zero byte.
WriteReply SendTextWrite(SerialLink& link, std::string_view command, std::string_view text, uint16_t checkMix,
                         std::string_view reportedModel);

}  // namespace veltro

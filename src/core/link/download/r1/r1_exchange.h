#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/link/wire/link_clock.h"
#include "core/link/wire/serial_link.h"
#include "core/link/wire/serial_port.h"
#include "core/link/wire/session_ui.h"

namespace veltro {

// What the exchanges of a record-by-record download work with: the link to the instrument, the port and
// clock it runs on (a broken-off record closes and reopens the port), the transfer window, and the
// protocol level that decides the syntax of numbered requests and which result lines count.
struct R1Exchange {
    SerialLink& Link;
    SerialPort& Port;
    Clock& Time;
    SessionUi& Ui;
    uint8_t ProtocolLevel = 0;
};

// How an exchange of many requests (the records, the names) ended.
enum class R1ExchangeEnd { Complete, Cancelled, LinkBroken };

// The count lines ("MNU", "MNN") and every line answering a record or name request may take this long;
// the instrument gathers the reply from its memory first.
inline constexpr double kR1ReplyUnits = 5;

// A count the instrument announces: its decimal line followed by the closing "SER" line.
struct R1CountReply {
    std::optional<int> Count;  // nothing when the line, the number or the "SER" line did not come
    bool NotANumber = false;   // a line came but was no decimal number
};
R1CountReply RequestR1Count(SerialLink& link, std::string_view request);

// A count the instrument sends as a decimal line; nullopt for anything else (also an empty line).
std::optional<int> ParseCount(std::string_view text);

// The `index`th ";"-separated field of an instrument's line, counted from 0: the line's leading letter is
// field 0. Empty past the line's last field.
std::string_view ZeroBasedField(std::string_view line, int index);

}  // namespace veltro

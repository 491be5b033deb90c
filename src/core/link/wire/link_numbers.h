#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/hex_text.h"

namespace veltro {

// Reads a decimal number that an instrument or a file wrote with either "." or "," as the decimal
// separator, whatever the computer's locale says. Blanks around the number are allowed, an exponent too;
// anything else that is not a finite number (two separators, letters, "inf", an empty text) gives nothing.
std::optional<double> ParseDecimal(std::string_view text);

// CRC-16/X-25 over the bytes of a record: reflected polynomial 0x1021, start value 0xFFFF, result
// complemented. The instruments append it to checked record lines.
uint16_t Crc16X25(std::string_view bytes);

// A record line split at its checksum marker ";!".
struct CheckedLine {
    std::string Payload;        // everything before the first ";!" (the whole line when there is none)
    bool ChecksumValid = true;  // a line without a checksum, or with an empty payload, counts as valid
    bool HasChecksum = false;   // the line carried ";!"
};

// Splits a reply line into its payload and checksum and checks the CRC of the payload against the
// hexadecimal checksum after the marker.
CheckedLine SplitCheckedLine(std::string_view line);

}  // namespace veltro

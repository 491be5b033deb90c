/*
 * Reads instrument numbers and checks record lines. ParseDecimal turns instrument text into a
 * double. SplitCheckedLine cuts a line at ";!" and compares Crc16X25 of the payload with the
 * checksum text after the marker. The CRC works through a 256-entry table that is built at compile
 * time.
 */
#include "core/link/wire/link_numbers.h"

#include <array>
#include <charconv>
#include <cmath>

namespace veltro {
namespace {

constexpr std::string_view kChecksumMarker = ";!";

constexpr std::array<uint16_t, 256> MakeCrcTable() {
    std::array<uint16_t, 256> table{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        unsigned crc = byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? (crc >> 1) ^ 0x8408 : crc >> 1;
        table[byte] = static_cast<uint16_t>(crc);
    }
    return table;
}

constexpr std::array<uint16_t, 256> kCrcTable = MakeCrcTable();

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

std::optional<double> ParseDecimal(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    // from_chars takes no leading "+" and would take "inf" and "nan", which no instrument writes.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-')
        text.remove_prefix(1);
    std::string number(text);
    // A comma becomes a dot before the character check, so "3,25" reads as 3.25. "1,2.5" becomes
    // "1.2.5"; from_chars stops at the second dot, and the end test below rejects it.
    for (char& c : number) {
        if (c == ',')
            c = '.';
        const bool numberCharacter =
            (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
        if (!numberCharacter)
            return std::nullopt;
    }
    double value = 0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

uint16_t Crc16X25(std::string_view bytes) {
    uint16_t crc = 0xFFFF;
    for (const char c : bytes)
        crc = static_cast<uint16_t>((crc >> 8) ^ kCrcTable[(crc ^ static_cast<uint8_t>(c)) & 0xFF]);
    return static_cast<uint16_t>(~crc);
}

CheckedLine SplitCheckedLine(std::string_view line) {
    CheckedLine checked;
    // Only the first marker splits the line, so any later ";!" stays in the checksum text.
    const std::size_t marker = line.find(kChecksumMarker);
    if (marker == std::string_view::npos) {
        checked.Payload = std::string(line);
        return checked;
    }
    checked.HasChecksum = true;
    checked.Payload = std::string(line.substr(0, marker));
    if (!checked.Payload.empty())
        checked.ChecksumValid =
            Crc16X25(checked.Payload) == ParseHexLenient(line.substr(marker + kChecksumMarker.size()));
    return checked;
}

}  // namespace veltro

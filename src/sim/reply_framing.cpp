/*
 * Builds the frames a simulated instrument sends back: binary reply headers whose length field
 * size depends on the request, end-of-file text blocks, and record lines carrying a CRC-16/X-25
 * checksum, which can also be deliberately wrong.
 */
#include "sim/reply_framing.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "core/link/wire/link_numbers.h"

namespace veltro::sim {
namespace {

std::size_t LengthFieldBytes(std::string_view letters) {
    if (letters == "MRE" || letters == "MRG")
        return 1;
    if (letters == "MNU")
        return 3;
    return 2;
}

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

std::optional<std::string> ReplyHeader(std::string_view request, std::size_t length) {
    if (request.ends_with('\r'))
        request.remove_suffix(1);
    if (request.size() != 3 || !std::all_of(request.begin(), request.end(), IsLetter))
        return std::nullopt;
    const std::size_t fieldBytes = LengthFieldBytes(request);
    // The length must fit the field. For a two-byte request such as "MWH", 65535 passes, while
    // 65536 >> 16 = 1 gives nothing.
    if (length >> (8 * fieldBytes) != 0)
        return std::nullopt;
    // For example, "MWH" with length 300 gives "SWH" followed by the bytes 0x01 0x2C.
    std::string header = "S" + std::string(request.substr(1));
    // i runs from fieldBytes - 1 down to 0, so the most significant byte comes first.
    for (std::size_t i = fieldBytes; i-- > 0;)
        header += static_cast<char>((length >> (8 * i)) & 0xFF);
    return header;
}

std::string EofBlock(const std::vector<std::string>& lines) {
    static constexpr std::string_view kLineBreak = "\n\r";
    // For example, lines "a" and "b" give "#2;\n\ra\n\rb\n\r#EOF;", and no lines give
    // "#0;\n\r\n\r#EOF;".
    std::string block = "#" + std::to_string(lines.size()) + ";" + std::string(kLineBreak);
    for (std::size_t i = 0; i < lines.size(); ++i)
        block += (i > 0 ? std::string(kLineBreak) : std::string()) + lines[i];
    // The break before the marker ends the last line; without lines it stands alone.
    return block + std::string(kLineBreak) + "#EOF;";
}

std::string WithChecksum(std::string_view text, Checksum checksum) {
    uint16_t crc = Crc16X25(text);
    // The complement differs from the checksum in every bit, so it never matches by chance.
    if (checksum == Checksum::Spoilt)
        crc = static_cast<uint16_t>(~crc);
    char digits[5];
    // Five bytes hold four hex digits and the terminator; a 16-bit value always fits in four
    // digits.
    std::snprintf(digits, sizeof digits, "%04X", static_cast<unsigned>(crc));
    return std::string(text) + ";!" + digits;
}

}  // namespace veltro::sim

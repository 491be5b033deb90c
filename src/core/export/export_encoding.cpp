#include "core/export/export_encoding.h"

#include <algorithm>

namespace veltro {
namespace {

// The length of the UTF-8 character that begins with `lead`.
std::size_t CharacterLength(unsigned char lead) {
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// A line whose bytes do not convert back to it holds characters the page lacks; it is converted
// character by character.
std::string EncodeByCharacter(std::string_view line, const CodePageConverter& converter) {
    std::string bytes;
    for (std::size_t i = 0; i < line.size();) {
        const std::size_t length =
            std::min(CharacterLength(static_cast<unsigned char>(line[i])), line.size() - i);
        const std::string_view character = line.substr(i, length);
        const std::string encoded = converter.FromUtf8(character);
        bytes += converter.ToUtf8(encoded) == character ? encoded : "_";
        i += length;
    }
    return bytes;
}

}  // namespace

std::string EncodeExportText(std::string_view text, const CodePageConverter& converter) {
    // The Windows code pages keep ASCII as it is.
    if (std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(text);
    const std::string whole = converter.FromUtf8(text);
    if (converter.ToUtf8(whole) == text)
        return whole;
    std::string bytes;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end == std::string_view::npos ? text.size() : end + 1);
        const std::string encoded = converter.FromUtf8(line);
        bytes += converter.ToUtf8(encoded) == line ? encoded : EncodeByCharacter(line, converter);
        text.remove_prefix(line.size());
    }
    return bytes;
}

}  // namespace veltro

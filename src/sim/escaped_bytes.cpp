/*
 * Converts between raw bytes and the escaped one-line text of instrument files and command logs.
 * UnescapeBytes refuses any backslash that is trailing, unknown, or not followed by two hex
 * digits, and returns nothing rather than a partial result. EscapeBytes writes only escapes that
 * UnescapeBytes accepts, so escaping and then unescaping gives back the same bytes.
 */
#include "sim/escaped_bytes.h"

namespace veltro::sim {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// Accepts both cases, although EscapeBytes writes upper case only.
std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> UnescapeBytes(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            bytes += text[i];
            continue;
        }
        if (++i == text.size())
            return std::nullopt;
        switch (text[i]) {
            case 'r':
                bytes += '\r';
                break;
            case 'n':
                bytes += '\n';
                break;
            case 't':
                bytes += '\t';
                break;
            case '\\':
                bytes += '\\';
                break;
            case 'x': {
                // With "x" at i, both hex digits at i + 1 and i + 2 must lie before the end.
                if (i + 2 >= text.size())
                    return std::nullopt;
                const std::optional<int> high = HexDigit(text[i + 1]);
                const std::optional<int> low = HexDigit(text[i + 2]);
                if (!high || !low)
                    return std::nullopt;
                // For example, "\x4F" gives 4 * 16 + 15 = 79.
                bytes += static_cast<char>(*high * 16 + *low);
                i += 2;
                break;
            }
            default:
                return std::nullopt;
        }
    }
    return bytes;
}

std::string EscapeBytes(std::string_view bytes) {
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            text += "\\\\";
        } else if (c == '\r') {
            text += "\\r";
        } else if (c == '\n') {
            text += "\\n";
        } else if (c == '\t') {
            text += "\\t";
        } else if (byte >= 0x20 && byte < 0x7F) {
            text += c;
        } else {
            text += "\\x";
            text += kHexDigits[byte >> 4];
            text += kHexDigits[byte & 0xF];
        }
    }
    return text;
}

}  // namespace veltro::sim

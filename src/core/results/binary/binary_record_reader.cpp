/*
 * Implements the bounded record reader and the helpers that turn value texts into result-record
 * items. The position is clamped to the record at the start and only moves forward. Reads past the
 * end therefore yield nullopt or an empty span.
 */
#include "core/results/binary/binary_record_reader.h"

#include <algorithm>

namespace veltro {

BinaryRecordReader::BinaryRecordReader(std::span<const uint8_t> bytes, std::size_t start)
    : bytes_(bytes), position_(std::min(start, bytes.size())) {}

std::optional<uint8_t> BinaryRecordReader::ReadByte() {
    if (AtEnd())
        return std::nullopt;
    return bytes_[position_++];
}

std::span<const uint8_t> BinaryRecordReader::ReadText() {
    const std::span<const uint8_t> rest = bytes_.subspan(position_);
    const std::size_t length = static_cast<std::size_t>(std::ranges::find(rest, uint8_t{0}) - rest.begin());
    // The terminator is passed over too, but never beyond the end. Example: for the rest "A","B"
    // with no zero byte, length is 2 and the position moves by 2, not 3.
    position_ += std::min(length + 1, rest.size());
    return rest.first(length);
}

std::span<const uint8_t> TrimBlanks(std::span<const uint8_t> text) {
    while (!text.empty() && text.front() == ' ')
        text = text.subspan(1);
    while (!text.empty() && text.back() == ' ')
        text = text.first(text.size() - 1);
    return text;
}

std::string ValueText(std::span<const uint8_t> text) {
    std::string utf8;
    for (const uint8_t byte : TrimBlanks(text)) {
        if (byte < 0x80) {
            utf8 += static_cast<char>(byte);
        } else {
            // Two-byte UTF-8 of the Latin-1 code point: 0xB0 becomes 0xC2 0xB0.
            utf8 += static_cast<char>(0xC0 | (byte >> 6));
            utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return utf8;
}

std::string JoinRecordItems(const std::vector<std::string>& items) {
    std::string record;
    for (const std::string& item : items) {
        record += item;
        record += ';';
    }
    return record;
}

}  // namespace veltro

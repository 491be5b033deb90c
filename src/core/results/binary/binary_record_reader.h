#pragma once

// Reading the binary result records of the high-voltage insulation testers and the installation testers:
// after a few bytes of their own, a record is a run of quantities, each a letter, code bytes and a value
// text ended by a zero byte. The reader never leaves the record's bytes, whatever they hold.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace veltro {

// A binary record converted for the download: the result record text and the name the new measurement item
// gets.
struct ConvertedRecord {
    std::string Record;
    std::string Name;
};

class BinaryRecordReader {
  public:
    BinaryRecordReader(std::span<const uint8_t> bytes, std::size_t start);

    bool AtEnd() const { return position_ >= bytes_.size(); }
    // The next byte; nullopt once the record has ended.
    std::optional<uint8_t> ReadByte();
    // The bytes up to the next zero byte, which is passed over; the rest of the record when no zero byte
    // follows.
    std::span<const uint8_t> ReadText();

  private:
    std::span<const uint8_t> bytes_;
    std::size_t position_;
};

// A value text without its leading and then its trailing blanks.
std::span<const uint8_t> TrimBlanks(std::span<const uint8_t> text);

// A value text as the result record stores it: trimmed, and in the program's UTF-8. The instruments write
// numbers, dates and times in ASCII; a byte above 127 is read as Latin-1, so the degree sign 0xB0 that all
// Windows code pages share becomes "°".
std::string ValueText(std::span<const uint8_t> text);

// The items of a result record, each followed by ";".
std::string JoinRecordItems(const std::vector<std::string>& items);

}  // namespace veltro

// Builds the binary records of the instruments from readable data for the conversion tests, and gives the
// conversions what they need around them: a language whose texts show their keys and a recorder of the
// messages the conversion shows.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/ini_file.h"
#include "core/base/language.h"
#include "core/results/binary/conversion_messages.h"
#include "support/marked_language.h"

namespace veltro::testing {

using Bytes = std::vector<uint8_t>;

// One quantity of a high-voltage or installation-tester record. "M", "P" and "R" carry a quantity byte and
// a unit byte before the text; "D" and "T" carry the text alone. The text is written byte for byte and
// ended by a zero byte unless `Terminated` is false.
struct BinaryQuantity {
    char Letter;
    int Quantity = -1;
    int Unit = -1;
    std::string Text;
    bool Terminated = true;
};

inline BinaryQuantity M(int quantity, int unit, std::string text) {
    return {'M', quantity, unit, std::move(text)};
}
inline BinaryQuantity P(int quantity, int unit, std::string text) {
    return {'P', quantity, unit, std::move(text)};
}
inline BinaryQuantity R(int quantity, int unit, std::string text) {
    return {'R', quantity, unit, std::move(text)};
}
inline BinaryQuantity Date(std::string text) {
    return {'D', -1, -1, std::move(text)};
}
inline BinaryQuantity Time(std::string text) {
    return {'T', -1, -1, std::move(text)};
}

inline void Append(Bytes& bytes, const BinaryQuantity& quantity) {
    bytes.push_back(static_cast<uint8_t>(quantity.Letter));
    if (quantity.Quantity >= 0)
        bytes.push_back(static_cast<uint8_t>(quantity.Quantity));
    if (quantity.Unit >= 0)
        bytes.push_back(static_cast<uint8_t>(quantity.Unit));
    bytes.insert(bytes.end(), quantity.Text.begin(), quantity.Text.end());
    if (quantity.Terminated)
        bytes.push_back(0);
}

// A record of the high-voltage insulation testers: four bytes of their own, the function byte, the
// quantities.
inline Bytes HighVoltageRecord(int functionByte, const std::vector<BinaryQuantity>& quantities) {
    Bytes bytes = {0x10, 0x20, 0x30, 0x40, static_cast<uint8_t>(functionByte)};
    for (const BinaryQuantity& quantity : quantities)
        Append(bytes, quantity);
    return bytes;
}

// A record of the installation testers: object 1, block 2 and fuse 3 as big-endian 16-bit numbers, the
// function byte, the quantities.
inline Bytes InstallationRecord(int functionByte, const std::vector<BinaryQuantity>& quantities) {
    Bytes bytes = {0, 1, 0, 2, 0, 3, static_cast<uint8_t>(functionByte)};
    for (const BinaryQuantity& quantity : quantities)
        Append(bytes, quantity);
    return bytes;
}

// ---- Machine tester.

using BcdBytes = std::array<uint8_t, 3>;

// The unit codes of BCD values.
enum BcdUnit : uint8_t { kBcdNoUnit = 0, kBcdV, kBcdkV, kBcdA, kBcdmA, kBcdOhm, kBcdmOhm, kBcdMOhm, kBcds };

// A BCD value from its digits as the display shows them ("12.34", at most four digits and one point), its
// unit code and the over-range mark. Missing digits are sent as the half 0xF, which ends the number.
inline BcdBytes Bcd(std::string_view number, BcdUnit unit, bool overRange = false) {
    std::array<uint8_t, 4> halves = {0xF, 0xF, 0xF, 0xF};
    std::size_t digits = 0;
    int pointAfter = -1;
    for (const char c : number) {
        if (c == '.')
            pointAfter = static_cast<int>(digits);
        else
            halves[digits++] = static_cast<uint8_t>(c - '0');
    }
    const int pointCode = pointAfter < 0 ? 0 : 4 - pointAfter;
    return {static_cast<uint8_t>((overRange ? 0x80 : 0) | (unit << 3) | pointCode),
            static_cast<uint8_t>(halves[0] << 4 | halves[1]),
            static_cast<uint8_t>(halves[2] << 4 | halves[3])};
}

// The value the instrument sends for a quantity it did not measure.
inline constexpr BcdBytes kNotMeasured = {0x00, 0xFF, 0xFF};

// A 21-byte record: byte 5 the test settings, byte 6 the limit, from byte 7 the three measured values.
inline Bytes MachineTesterRecord(uint8_t settings, uint8_t limit, const std::array<BcdBytes, 3>& values) {
    Bytes bytes(21, 0);
    bytes[5] = settings;
    bytes[6] = limit;
    for (std::size_t i = 0; i < values.size(); ++i)
        std::copy(values[i].begin(), values[i].end(), bytes.begin() + 7 + static_cast<std::ptrdiff_t>(3 * i));
    return bytes;
}

// ---- Around the conversions.

// Field `number` (from 1) of a result record; empty when the record has fewer fields.
inline std::string RecordField(std::string_view record, int number) {
    for (int field = 1; field < number; ++field) {
        const std::size_t end = record.find(';');
        if (end == std::string_view::npos)
            return {};
        record.remove_prefix(end + 1);
    }
    return std::string(record.substr(0, record.find(';')));
}

class MessageRecorder : public ConversionMessages {
  public:
    void ShowMessage(std::string_view text) override { Shown.emplace_back(text); }
    std::vector<std::string> Shown;
};

}  // namespace veltro::testing

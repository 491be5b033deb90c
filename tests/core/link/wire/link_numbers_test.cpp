/*
 * Checks the wire number helpers against tables of inputs and expected results: lenient
 * hexadecimal parsing, decimal parsing that takes a point or a comma, the CRC-16/X25 checksum, and
 * splitting a line into its payload and a ";!"-marked checksum. Each row is checked on its own,
 * and its input is streamed into the failure message so that a failing row names itself.
 */
#include "core/link/wire/link_numbers.h"

#include <gtest/gtest.h>

namespace veltro {
namespace {

// Any character that is not a hex digit counts as digit 0 in its place: "1G" gives 0x10 = 16, "12
// 3" gives 0x1203, and "-1" gives 0x01. Nine digits overflow, so "100000000" = 0x100000000 keeps
// only its low 32 bits, which are 0.
TEST(LinkNumbers, ParseHexLenientTakesOtherCharactersAsZero) {
    const struct {
        const char* text;
        uint32_t value;
    } cases[] = {
        {"FFFF", 65535}, {"1G", 16}, {"", 0},          {"9e25", 0x9E25},
        {"x1", 1},       {"-1", 1},  {"12 3", 0x1203}, {"100000000", 0},  // wraps past 32 bits
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseHexLenient(c.text), c.value) << c.text;
}

// One separator, either '.' or ',', is accepted, along with surrounding spaces, one sign and an
// exponent. Grouped numbers, hex, inf, nan, out-of-range values and bare signs or points give
// nullopt.
TEST(LinkNumbers, ParseDecimalTakesPointOrCommaAndNothingElse) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"12.5", 12.5},
        {"12,5", 12.5},
        {"-0,001", -0.001},
        {" 7 ", 7.0},
        {"+3", 3.0},
        {"2,5E-1", 0.25},
        {".5", 0.5},
        {"230", 230.0},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"abc", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1,234.5", std::nullopt},
        {"12a", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e999", std::nullopt},
        {"+-5", std::nullopt},
        {"--5", std::nullopt},
        {".", std::nullopt},
        {"0x10", std::nullopt},
        {"-", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseDecimal(c.text), c.value) << '"' << c.text << '"';
}

// The empty input gives 0x0000 and "123456789" gives 0x906E.
TEST(CrcX25, CheckValues) {
    const struct {
        std::string_view bytes;
        uint16_t crc;
    } cases[] = {
        {"123456789", 0x906E},
        {"abc", 0x9E25},
        {"", 0x0000},
        {std::string_view("\xFF\x00\x80", 3), 0x8437},  // bytes above 127 and zero bytes count as they are
        {"F;51;0;", 0xCD78},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Crc16X25(c.bytes), c.crc) << c.bytes;
}

// The payload is the text before the first ";!", and the hex after it is compared with the
// payload's CRC regardless of case. A line without the marker has no checksum and counts as valid.
// An empty payload is valid whatever checksum follows it.
TEST(CrcX25, CheckedLines) {
    const struct {
        const char* line;
        const char* payload;
        bool valid;
        bool hasChecksum;
    } cases[] = {
        {"abc;!9E25", "abc", true, true},
        {"abc;!9E26", "abc", false, true},
        {"abc;!9e25", "abc", true, true},
        {"abc", "abc", true, false},
        {";!1234", "", true, true},  // nothing to check
        {"123456789;!906E", "123456789", true, true},
        {"F;51;0;;!CD78", "F;51;0;", true, true},
        {"F;51;0;;!CD79", "F;51;0;", false, true},
        {"abc;!", "abc", false, true},            // an empty checksum reads as 0
        {"abc;!9E25;!0000", "abc", false, true},  // the checksum is all that follows the first marker
        {"abc;!19E25", "abc", false, true},
    };
    for (const auto& c : cases) {
        const CheckedLine checked = SplitCheckedLine(c.line);
        EXPECT_EQ(checked.Payload, c.payload) << c.line;
        EXPECT_EQ(checked.ChecksumValid, c.valid) << c.line;
        EXPECT_EQ(checked.HasChecksum, c.hasChecksum) << c.line;
    }
}

}  // namespace
}  // namespace veltro

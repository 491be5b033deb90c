#pragma once

#include <string>
#include <string_view>

namespace veltro {

// The placeholder an instrument sends for a value it has not set: three fixed-width blanks.
inline constexpr std::string_view kNotSetPlaceholder = "#S272#S272#S272";

// How a column decides that its value is the placeholder of a value not set.
enum class NotSetTest : unsigned char {
    Equals,      // the value is the placeholder
    Contains,    // the placeholder occurs anywhere in the value
    StartsWith,  // the value's first 15 characters are the placeholder
};

bool IsNotSet(std::string_view value, NotSetTest test);

// A value text with its unit turned into a plain number for a spreadsheet: the digits, "," and "." of the
// value (other characters skipped) read as a number with "." or "," as decimal mark, multiplied by the
// prefix letter found in the value ("G", "M", "k", "m", "u"; the last one counts) or, without one, by the
// prefix the unit begins with ("G", "M", "k"), written in the shortest general format; a "<" or ">" is
// kept in front, and a "-" before the first digit keeps the number negative (powers flow both ways). Without
// any prefix the digits are written as they stand. An empty value stays empty; a value without digits, or
// whose number cannot be read or scales beyond the range of numbers, keeps its text.
std::string NormalisedValue(std::string_view value, std::string_view unit);

// A fuse time in seconds written in milliseconds (the number × 1000 in the shortest general format); a
// time in another unit, or one whose number cannot be read or scaled, keeps its text.
std::string MillisecondsValue(std::string_view value, std::string_view unit);

// The short form of an RCD type text: "G" (general) or "S" (selective) by the type's symbols or its last
// two characters, then " / 0" or " / 180" for each starting-phase symbol it holds.
std::string RcdTypeCell(std::string_view type);

// The text without its last character (a percent sign the instrument appends).
std::string WithoutLastCharacter(std::string_view text);

}  // namespace veltro

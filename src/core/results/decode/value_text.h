#pragma once

#include <string_view>

#include "core/model/result_value.h"

namespace veltro {

// The unit text of the ohm: the markup symbol 258.
inline constexpr const char* kOhm = "#S258";
// The specific earth resistance in ohm metres.
inline constexpr const char* kOhmMetre = "#S258m";
// Base unit texts that several layouts share.
inline constexpr const char* kVolt = "V";
inline constexpr const char* kAmpere = "A";
inline constexpr const char* kHertz = "Hz";
inline constexpr const char* kSecond = "s";
inline constexpr const char* kWatt = "W";
inline constexpr const char* kPercent = "%";
inline constexpr const char* kDegreeCelsius = "\u00B0C";
// A limit that is not set: three fixed-width blanks.
inline constexpr std::string_view kLimitNotSet = "#S272#S272#S272";

// The whole field text is the value (quantities without a name in the layout).
void SetValue(TResultValue& quantity, std::string_view text);
// Prefix splitting of a named quantity: the longest leading run of digits,
// blanks, ",", "-", ".", "<", "=" and ">" stays the value; the rest goes in
// front of the unit text. Empty texts, the unset limit and texts beginning
// with "#S" stay whole.
void SetNamedValue(TResultValue& quantity, std::string_view text);
// A field that may be marked not measured: a text beginning with "-" is
// stored as "-".
void SetDashValue(TResultValue& quantity, std::string_view text);
void SetNamedDashValue(TResultValue& quantity, std::string_view text);

}  // namespace veltro

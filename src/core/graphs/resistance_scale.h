#pragma once

#include <string>
#include <string_view>

#include "core/model/struct_item.h"

namespace veltro {

// The factor resistances are drawn and listed with, and the unit prefix it stands for.
struct ResistanceScale {
    double Factor = 1;
    std::string_view Prefix;
};

// The scale of a recording from the average of its resistances that are not over range; with none, from the
// middle of the display limits. When the upper display limit would not exceed 1 in the chosen unit, one
// prefix smaller.
ResistanceScale ScaleOf(const TGraphData& data);

// Rounds half to even, in double (values may be far beyond any integer type).
double RoundHalfEven(double value);

// A value with the given unit prefix ("", "k", "M", "G") brought into 1 <= v < 1000 by steps of 1000,
// the prefix following, and written with three significant digits, two blanks, the prefix and "Ohm". The
// steps stop at the last prefix each way and for 0; a value that rounds to 1000 moves up a prefix.
std::string ResistanceText(double value, std::string_view prefix);

// A voltage as whole volts with "  V" below 1000 V, otherwise in kilovolts with three decimals and "  kV".
std::string VoltageText(double volts);

}  // namespace veltro

#pragma once

#include <string>

namespace veltro {

// A number in the general format: at most `digits` significant digits, trailing zeros and a trailing
// decimal point dropped, "." as decimal separator whatever the locale; written with an exponent ("1.5E-7",
// "2E15") when the exponent is below -5 or not below `digits`. 15 digits give the shortest text that
// reads back as the value for every value a curve holds.
std::string GeneralFormat(double value, int digits = 15);

}  // namespace veltro

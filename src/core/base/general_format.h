#pragma once

#include <string>

namespace veltro {

// A number in the shortest general decimal form: at most 15 significant digits without trailing zeros,
// "." as the decimal mark; fixed notation for 1e-5 <= |value| < 1e15, otherwise the mantissa, "E" and the
// exponent ("1.5E-6", "2E15"). Zero is "0". The caller passes a finite value.
std::string ShortestGeneralFormat(double value);

}  // namespace veltro

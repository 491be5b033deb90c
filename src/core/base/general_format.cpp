/*
 * Formats a double by printing it in scientific notation and then rebuilding either a plain form
 * or an exponent form from the digit string and the exponent.
 */
#include "core/base/general_format.h"

#include <cstdio>
#include <cstdlib>

namespace veltro {

std::string GeneralFormat(double value, int digits) {
    // This also catches -0.0, which would otherwise come out as "-0".
    if (value == 0)
        return "0";
    // The digits and the exponent after rounding to `digits` significant digits.
    char buffer[64];
    // A precision of digits-1 after the point gives exactly `digits` significant digits, rounded
    // by printf; rounding can raise the exponent, so 9.99 with 2 digits prints 1.0e+01.
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
    const std::string scientific(buffer);
    const std::size_t e = scientific.find('e');
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    const bool negative = scientific[0] == '-';
    std::string significant;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
        if (scientific[i] != '.')
            significant += scientific[i];
    }
    // Trailing zeros are dropped from the digit string, keeping at least one digit.
    while (significant.size() > 1 && significant.back() == '0')
        significant.pop_back();

    std::string text = negative ? "-" : "";
    if (exponent >= -5 && exponent < digits) {
        if (exponent < 0) {
            // For 0.00123 the exponent is -3 and the digits are "123", giving "0." plus two zeros
            // plus "123".
            text += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + significant;
        } else if (significant.size() <= static_cast<std::size_t>(exponent) + 1) {
            // For 1200 the digits are "12" and the exponent is 3, so two zeros pad the text to
            // "1200".
            text +=
                significant + std::string(static_cast<std::size_t>(exponent) + 1 - significant.size(), '0');
        } else {
            // For 12.5 the digits are "125" and the exponent is 1, giving "12" + "." + "5".
            text += significant.substr(0, static_cast<std::size_t>(exponent) + 1) + "." +
                    significant.substr(static_cast<std::size_t>(exponent) + 1);
        }
        return text;
    }
    text += significant.substr(0, 1);
    if (significant.size() > 1)
        text += "." + significant.substr(1);
    // For 1.5e-7 this gives "1.5E-7"; std::to_string writes no plus sign and no leading zeros.
    return text + "E" + std::to_string(exponent);
}

}  // namespace veltro

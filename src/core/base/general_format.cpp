#include "core/base/general_format.h"

#include <cstdio>
#include <cstdlib>

namespace veltro {

std::string ShortestGeneralFormat(double value) {
    if (value == 0)
        return "0";
    // Fifteen significant digits in scientific form give the digits and the exponent after rounding.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    const std::string scientific(buffer);
    const std::size_t e = scientific.find('e');
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    const bool negative = scientific[0] == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
        if (scientific[i] != '.')
            digits += scientific[i];
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string text = negative ? "-" : "";
    if (exponent >= -5 && exponent < 15) {
        if (exponent < 0) {
            text += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        } else if (digits.size() <= static_cast<std::size_t>(exponent) + 1) {
            text += digits + std::string(static_cast<std::size_t>(exponent) + 1 - digits.size(), '0');
        } else {
            text += digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "." +
                    digits.substr(static_cast<std::size_t>(exponent) + 1);
        }
        return text;
    }
    text += digits.substr(0, 1);
    if (digits.size() > 1)
        text += "." + digits.substr(1);
    return text + "E" + std::to_string(exponent);
}

}  // namespace veltro

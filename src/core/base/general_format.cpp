#include "core/base/general_format.h"

#include <array>
#include <charconv>

namespace veltro {

std::string GeneralFormat(double value, int digits) {
    std::array<char, 64> buffer{};
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, digits)
            .ptr;
    std::string text(buffer.data(), end);
    // The library writes "1.5e-07"; the program writes "1.5E-7".
    const std::size_t e = text.find('e');
    if (e == std::string::npos)
        return text;
    std::string exponent = text.substr(e + 1);
    const bool negative = exponent.front() == '-';
    exponent.erase(0, exponent.find_first_not_of("+-0"));
    return text.substr(0, e) + "E" + (negative ? "-" : "") + (exponent.empty() ? "0" : exponent);
}

}  // namespace veltro

#include "core/link/instrument_data/serial_number.h"

#include <algorithm>

namespace veltro {

std::optional<std::string> IncrementSerialNumber(std::string_view text) {
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // Add one to the digits from the right; a carry out of the first digit makes the number one longer.
    std::string next(text);
    auto digit = next.rbegin();
    for (; digit != next.rend() && *digit == '9'; ++digit)
        *digit = '0';
    if (digit != next.rend())
        ++*digit;
    else
        next.insert(next.begin(), '1');
    if (next.size() > std::max(text.size(), kSerialNumberLength))
        return std::nullopt;
    return next;
}

}  // namespace veltro

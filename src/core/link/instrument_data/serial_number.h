#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace veltro {

// The longest serial number the box takes by typing.
inline constexpr std::size_t kSerialNumberLength = 8;

// The next serial number, keeping the text's length with leading zeros ("0099" → "0100", "99" → "100").
// Nothing for a text that is not a number, or whose next number does not fit the box ("99999999").
std::optional<std::string> IncrementSerialNumber(std::string_view text);

}  // namespace veltro

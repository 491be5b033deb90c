#pragma once

#include <cstdint>
#include <string_view>

namespace veltro {

// Reads a hexadecimal text the way the instruments' checksums, counts and item links are read: '0'-'9',
// 'a'-'f' and 'A'-'F' are digits, any other character counts as the digit 0, and the value accumulates as
// value × 16 + digit (wrapping past 32 bits). Never fails: "" is 0, "1G" is 16.
uint32_t ParseHexLenient(std::string_view text);

}  // namespace veltro

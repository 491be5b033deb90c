#pragma once

#include <string>
#include <string_view>

namespace veltro::cli {

// A JSON string literal of UTF-8 text: quotes, backslashes and control
// characters escaped, everything else as it is.
std::string JsonString(std::string_view text);

}  // namespace veltro::cli

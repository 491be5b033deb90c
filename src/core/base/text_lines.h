#pragma once

#include <string_view>
#include <vector>

namespace veltro {

// The lines of a text whose lines end in CR LF, a lone LF or a lone CR; a break at the very end starts no
// line of its own, and an empty text has none. The views point into `text`.
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace veltro

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace veltro {

// The number of columns a text takes in the monospaced table font: its characters, not its bytes (the
// texts are UTF-8).
std::size_t TextColumns(std::string_view text);

// Wraps a text as a word-wrapping memo of `columns` characters of a monospaced font does: lines break
// at blanks, a word longer than a line is broken inside, a line feed always breaks. Blanks at a break
// are dropped. An empty text gives one empty line; `columns` below 1 leaves the text whole.
std::vector<std::string> WrapText(std::string_view text, int columns);

}  // namespace veltro

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace veltro::sim {

// Instrument files and the command log write bytes as text: "\r", "\n", "\t", "\\" and "\xNN" (two hex
// digits) stand for the byte, every other character for itself. So a binary reply, a CR inside a command
// or a byte of the instrument's code page can be written on one line, and a logged command can be copied
// into an instrument file as it is.

// The bytes a text stands for; nothing when it holds an escape that is not one of the above.
std::optional<std::string> UnescapeBytes(std::string_view text);

// The text of some bytes: printable ASCII as it is, the rest escaped.
std::string EscapeBytes(std::string_view bytes);

}  // namespace veltro::sim

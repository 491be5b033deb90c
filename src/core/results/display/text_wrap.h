#pragma once

#include <span>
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

// A piece of a wrapped text: the text shown, and the markup that writes it in a display line ("#K319" for a
// text code, whose text depends on the language).
struct WrapPiece {
    std::string_view Markup;
    std::string_view Text;
};

// Wraps the texts of the pieces, joined by blanks, as WrapText does. A wrapped line that holds whole pieces
// is written as their markup joined by blanks; a line that begins or ends inside a piece can only hold the
// text it shows.
std::vector<std::string> WrapPieces(std::span<const WrapPiece> pieces, int columns);

}  // namespace veltro

#pragma once

#include <string>
#include <string_view>

#include "core/results/markup/markup.h"

namespace veltro {

// The clipboard cell text of one display line parsed for the clipboard.
// Left-aligned (and centred) segments are joined, dropping what the two sides
// share: the first two characters of a segment when they repeat the last two
// of the text so far, else its first character when it repeats the last one,
// else a leading "A" after "F", "F " or "A " (an RCD type following its
// type letter). A right-aligned segment follows after six blanks. Segments
// without text (pictures) add nothing. Level 2 lines are prefixed with two
// blanks, level 3 lines with four.
std::string ClipboardLineText(const ParsedLine& line);

// Column 0's cell of an "S" line: the number, followed, when the copy carries
// colours, by the colour tag of the row's "C" line digit: " #EBA056" for 2,
// " #F0D575" for 3, " #FFFFC8" for 4; other digits add no tag.
std::string ClipboardNumberCell(std::string_view number, int colourDigit, bool withColours);

}  // namespace veltro

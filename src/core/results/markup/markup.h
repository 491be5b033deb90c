#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace veltro {

// One segment of a display line: a run of text, or a symbol picture, with the
// font attributes it is drawn in.
struct TResultText {
    enum class Alignment { Left, Right, Centre };

    std::string Text;
    // The symbol picture drawn instead of text ("imAC0"); empty for none.
    std::string Picture;
    // Font colour as an RGB value 0xRRGGBB.
    uint32_t Colour = 0;
    // 1 (default) or 161 (Greek).
    int Charset = 1;
    std::string FontName = "Courier New";
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    // Points.
    int Size = 10;
    Alignment Align = Alignment::Left;

    bool operator==(const TResultText&) const = default;
};

// Screen and printer get symbols as pictures and special-font characters; the
// clipboard gets their texts.
enum class MarkupTarget { Write, ClipBrd };

// The font colours of "#C" markup.
inline constexpr uint32_t kMarkupBlue = 0x0000FF;
inline constexpr uint32_t kMarkupGreen = 0x008000;
inline constexpr uint32_t kMarkupRed = 0xFF0000;
inline constexpr uint32_t kMarkupBlack = 0x000000;

// A line holds at most this many segments; the parser drops any further ones.
inline constexpr std::size_t kMaxSegments = 20;

// A parsed display line: its segments in order and the line-wide state.
struct ParsedLine {
    std::vector<TResultText> Segments;
    // Detail level 1, 2 or 3.
    int Level = 1;
    // The line kind letter ("R", "S", "G" …); 0 for none.
    char Kind = 0;
};

// Parses one display line. The first character is the line's class mark and is
// skipped. Markup starts with "#":
//   "##"        a literal "#"
//   "#Knnn"     text code nnn (0 … 600), itself parsed as markup for screen
//               and printer, also when copying; nested up to 4 texts deep,
//               deeper "#K" insert nothing so a text naming itself ends
//   "#Snnn"     a symbol, in a segment of its own
//   "#A" L R C  alignment;  "#C" B G R b  colour;  "#F" B I U  style (adds up)
//   "#H" 5…9 A…F  size 5 … 15;  "#L" 1 2 3  level;  "#P" letter  line kind
// Every "#" first ends the segment being built when it holds text or a
// picture. The character after A, C, F, H, L and P is taken as the value even
// when it is not one of the listed values; such a value changes nothing (a
// "#P" letter that is no line kind leaves the kind as it was). "#K" and "#S"
// take the next three characters; when they are not three digits, or the text
// code is beyond 600, nothing is inserted. After any other character following
// "#", that character is ignored and reading continues with the next one as
// text. Bytes below 32 and the byte 0xFF are dropped from the text.
ParsedLine ParseDisplayLine(std::string_view line, MarkupTarget target);

}  // namespace veltro

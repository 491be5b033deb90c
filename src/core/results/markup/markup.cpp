#include "core/results/markup/markup.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/base/language.h"
#include "core/results/markup/symbol_table.h"

namespace veltro {
namespace {

// How deep "#K" texts may nest: a text code may show text codes, down to four
// texts below the line. Beyond that "#K" inserts nothing, so a text that names
// itself ends.
constexpr int kMaxTextDepth = 4;

constexpr std::string_view kLineKinds = "CDGIKLMNQRSUVWY";

// The number of bytes of the UTF-8 character starting at `pos`, so that a
// markup value never splits a character.
std::size_t CharLength(std::string_view line, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(line[pos]);
    std::size_t length = 1;
    if (lead >= 0xF0 && lead < 0xF8) {
        length = 4;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        length = 3;
    } else if (lead >= 0xC0 && lead < 0xE0) {
        length = 2;
    }
    return std::min(length, line.size() - pos);
}

// Bytes below 32 (control characters) and 0xFF never reach a segment.
bool IsDroppedByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 32 || byte == 0xFF;
}

class LineParser {
  public:
    void Parse(std::string_view line, MarkupTarget target, int depth) {
        std::size_t pos = line.empty() ? 0 : CharLength(line, 0);  // the class mark
        while (pos < line.size()) {
            const char c = line[pos];
            if (c != '#') {
                if (!IsDroppedByte(c))
                    current_.Text += c;
                ++pos;
                continue;
            }
            CloseSegment();
            ++pos;
            if (pos < line.size())
                ReadMarkup(line, pos, target, depth);
        }
        CloseSegment();
    }

    ParsedLine Take() { return std::move(result_); }

  private:
    // Reads the markup letter at `pos` and its value, and moves `pos` past
    // them.
    void ReadMarkup(std::string_view line, std::size_t& pos, MarkupTarget target, int depth) {
        const char letter = line[pos];
        pos += CharLength(line, pos);
        switch (letter) {
            case '#':
                current_.Text += '#';
                return;
            case 'K':
                InsertTextCode(TakeThreeDigits(line, pos), depth);
                return;
            case 'S':
                if (const auto code = TakeThreeDigits(line, pos))
                    WriteSymbol(*code, target);
                return;
            case 'A':
            case 'C':
            case 'F':
            case 'H':
            case 'L':
            case 'P':
                if (pos < line.size()) {
                    ApplyValue(letter, line[pos]);
                    pos += CharLength(line, pos);
                }
                return;
            default:
                return;  // an unknown letter is skipped; what follows is text again
        }
    }

    // The three characters after "#K" or "#S" as a number; nullopt when they
    // are not three digits. They are passed over in either case.
    static std::optional<int> TakeThreeDigits(std::string_view line, std::size_t& pos) {
        int number = 0;
        bool digits = true;
        for (int i = 0; i < 3 && pos < line.size(); ++i) {
            const char c = line[pos];
            if (c >= '0' && c <= '9') {
                number = number * 10 + (c - '0');
            } else {
                digits = false;
            }
            pos += CharLength(line, pos);
            if (i == 2)
                return digits ? std::optional<int>(number) : std::nullopt;
        }
        return std::nullopt;  // the line ended before the third character
    }

    // The text code is parsed in place as a line of its own, always for screen
    // and printer, so its markup applies to the segments and the line state.
    void InsertTextCode(std::optional<int> row, int depth) {
        if (!row || depth >= kMaxTextDepth)
            return;
        const std::string& text = NumberedText(*row);  // empty beyond 600
        if (text.empty())
            return;
        Parse("X" + text, MarkupTarget::Write, depth + 1);
    }

    // A symbol takes a segment of its own: the "#" before it has ended the
    // segment being built, and the symbol's segment is ended at once, so text
    // after it, or a second symbol, starts a new segment in the line's own
    // font.
    void WriteSymbol(int code, MarkupTarget target) {
        const SymbolInfo* symbol = FindSymbol(code);
        if (symbol == nullptr)
            return;
        TResultText segment = current_;
        if (target == MarkupTarget::ClipBrd) {
            segment.Text = symbol->ClipboardText();
        } else if (symbol->Drawing == SymbolDrawing::Picture) {
            segment.Picture = symbol->Write;
        } else {
            segment.Text = symbol->Write;
            if (symbol->FontName != nullptr) {
                segment.FontName = symbol->FontName;
                segment.Charset =
                    symbol->Drawing == SymbolDrawing::GreekCharacter ? kGreekCharset : kDefaultCharset;
            }
        }
        Keep(std::move(segment));
    }

    void ApplyValue(char letter, char value) {
        switch (letter) {
            case 'A':
                if (value == 'L')
                    current_.Align = TResultText::Alignment::Left;
                if (value == 'R')
                    current_.Align = TResultText::Alignment::Right;
                if (value == 'C')
                    current_.Align = TResultText::Alignment::Centre;
                break;
            case 'C':
                if (value == 'B')
                    current_.Colour = kMarkupBlue;
                if (value == 'G')
                    current_.Colour = kMarkupGreen;
                if (value == 'R')
                    current_.Colour = kMarkupRed;
                if (value == 'b')
                    current_.Colour = kMarkupBlack;
                break;
            case 'F':
                if (value == 'B')
                    current_.Bold = true;
                if (value == 'I')
                    current_.Italic = true;
                if (value == 'U')
                    current_.Underline = true;
                break;
            case 'H':
                if (value >= '5' && value <= '9')
                    current_.Size = value - '0';
                if (value >= 'A' && value <= 'F')
                    current_.Size = 10 + (value - 'A');
                break;
            case 'L':
                if (value >= '1' && value <= '3')
                    result_.Level = value - '0';
                break;
            case 'P':
                if (kLineKinds.find(value) != std::string_view::npos)
                    result_.Kind = value;
                break;
            default:
                break;
        }
    }

    // Ends the segment being built; the next one starts empty with the same
    // attributes.
    void CloseSegment() {
        TResultText closed = current_;
        current_.Text.clear();
        Keep(std::move(closed));
    }

    // Keeps a segment that holds text or a picture, unless the line already
    // has its 20 segments: the rest of such a line is dropped.
    void Keep(TResultText segment) {
        if (segment.Text.empty() && segment.Picture.empty())
            return;
        if (result_.Segments.size() >= kMaxSegments)
            return;
        result_.Segments.push_back(std::move(segment));
    }

    ParsedLine result_;
    TResultText current_;
};

}  // namespace

ParsedLine ParseDisplayLine(std::string_view line, MarkupTarget target) {
    LineParser parser;
    parser.Parse(line, target, 0);
    return parser.Take();
}

}  // namespace veltro

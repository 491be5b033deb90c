#include "core/results/table/clipboard_text.h"

namespace veltro {
namespace {

constexpr std::string_view kRightAlignedGap = "      ";

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The byte length of the first `count` UTF-8 characters of `text`; 0 when the
// text has fewer characters.
std::size_t LeadingBytes(std::string_view text, int count) {
    std::size_t pos = 0;
    for (int i = 0; i < count; ++i) {
        if (pos >= text.size())
            return 0;
        ++pos;
        while (pos < text.size() && IsContinuationByte(text[pos]))
            ++pos;
    }
    return pos;
}

// The byte length of the last `count` UTF-8 characters of `text`; 0 when the
// text has fewer characters.
std::size_t TrailingBytes(std::string_view text, int count) {
    std::size_t pos = text.size();
    for (int i = 0; i < count; ++i) {
        if (pos == 0)
            return 0;
        --pos;
        while (pos > 0 && IsContinuationByte(text[pos]))
            --pos;
    }
    return text.size() - pos;
}

// Whether the first `count` characters of `segment` repeat the last `count`
// characters of `text`.
bool Repeats(std::string_view text, std::string_view segment, int count) {
    const std::size_t head = LeadingBytes(segment, count);
    const std::size_t tail = TrailingBytes(text, count);
    return head != 0 && tail != 0 && segment.substr(0, head) == text.substr(text.size() - tail);
}

// How many leading bytes of a left-aligned segment the join drops.
std::size_t JoinOverlap(std::string_view text, std::string_view segment) {
    if (Repeats(text, segment, 2))
        return LeadingBytes(segment, 2);
    if (Repeats(text, segment, 1))
        return LeadingBytes(segment, 1);
    if (segment.starts_with('A') && (text.ends_with('F') || text.ends_with("F ") || text.ends_with("A ")))
        return 1;
    return 0;
}

}  // namespace

std::string ClipboardLineText(const ParsedLine& line) {
    std::string text;
    for (const TResultText& segment : line.Segments) {
        if (segment.Text.empty())
            continue;
        const std::string_view part = segment.Text;
        if (segment.Align == TResultText::Alignment::Right) {
            text.append(kRightAlignedGap).append(part);
        } else {
            text.append(part.substr(JoinOverlap(text, part)));
        }
    }
    if (line.Level == 2)
        return "  " + text;
    if (line.Level == 3)
        return "    " + text;
    return text;
}

std::string ClipboardNumberCell(std::string_view number, int colourDigit, bool withColours) {
    std::string cell(number);
    if (!withColours)
        return cell;
    switch (colourDigit) {
        case 2:
            return cell + " #EBA056";
        case 3:
            return cell + " #F0D575";
        case 4:
            return cell + " #FFFFC8";
        default:
            return cell;
    }
}

}  // namespace veltro

/*
 * Splits a project file's bytes into lines at CR LF, lone CR or lone LF, and converts texts
 * between their in-file and in-document forms. ProjectLineReader walks the lines through
 * NextRawLine, keeping a byte position and a line count that Rewind resets. It decodes only lines
 * that IsAscii rejects, into one buffer reused by every call. The number, date and line-break
 * helpers keep no state.
 */
#include "core/structure/project_lines.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace veltro {

// A break at the very end of the bytes yields no extra empty line: the next call finds position at
// the end.
std::optional<std::string_view> NextRawLine(std::string_view bytes, std::size_t& position) {
    if (position >= bytes.size()) {
        return std::nullopt;
    }
    const std::size_t start = position;
    std::size_t end = start;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
        ++end;
    position = end;
    if (position < bytes.size()) {
        const bool crLf =
            bytes[position] == '\r' && position + 1 < bytes.size() && bytes[position + 1] == '\n';
        // CR followed by LF is one line end of two bytes; a lone CR or LF takes one.
        position += crLf ? 2 : 1;
    }
    return bytes.substr(start, end - start);
}

ProjectLineReader::ProjectLineReader(std::string_view bytes, const CodePageConverter* converter)
    : bytes_(bytes), converter_(converter) {}

std::optional<std::string_view> ProjectLineReader::Next() {
    const std::optional<std::string_view> raw = NextRawLine(bytes_, position_);
    if (!raw) {
        return std::nullopt;
    }
    ++lineNumber_;
    if (converter_ == nullptr || IsAscii(*raw)) {
        return raw;
    }
    // Each call overwrites decoded_, so the line handed out before is no longer valid.
    decoded_ = converter_->ToUtf8(*raw);
    return std::string_view(decoded_);
}

void ProjectLineReader::Rewind() {
    position_ = 0;
    lineNumber_ = 0;
}

bool IsAscii(std::string_view text) {
    // Eight bytes at a time: most lines of a project are plain ASCII.
    constexpr uint64_t kHighBits = 0x8080808080808080ULL;
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        uint64_t word = 0;
        // memcpy reads the eight bytes without needing aligned memory; any byte with its top bit
        // set trips the mask.
        std::memcpy(&word, text.data() + at, sizeof word);
        if ((word & kHighBits) != 0)
            return false;
    }
    for (; at < text.size(); ++at) {
        if (static_cast<unsigned char>(text[at]) >= 0x80)
            return false;
    }
    return true;
}

std::optional<int32_t> ParseProjectNumber(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    // from_chars would take "-5" after the plus, so "+-5" is refused here.
    if (text.starts_with('+')) {
        text.remove_prefix(1);  // from_chars takes a minus sign only
        if (text.starts_with('-')) {
            return std::nullopt;
        }
    }
    int32_t value = 0;
    const auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // " +42 " gives 42; "42x", an empty text and "2147483648" (out of range for from_chars) give
    // nullopt.
    if (text.empty() || error != std::errc{} || last != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::string ConvertDateValue(std::string_view value) {
    // The value's first two characters ("D;") and its last (the closing ";") are not part of the date.
    std::string date;
    int separators = 0;
    // "D;5;3;2001;14;7;30;" gives "5.3.2001  14:7:30"; "D;5;3;2001;14;7;!;" stops at the fifth
    // separator and gives "5.3.2001  14:7".
    for (std::size_t at = 2; at + 1 < value.size(); ++at) {
        const char c = value[at];
        if (c == '!') {
            break;
        }
        if (c != ';') {
            date += c;
            continue;
        }
        ++separators;
        if (separators <= 2) {
            date += '.';
        } else if (separators == 3) {
            date += "  ";
        } else if (separators == 4) {
            date += ':';
        } else if (separators == 5 && value[at + 1] != '!') {
            date += ':';
        } else {
            break;  // the date ends after the seconds, or after the minutes when "!" stands for the seconds
        }
    }
    // A value of three characters or fewer, or one whose date starts with "!", leaves date empty.
    return date.empty() ? std::string(value) : "X#PD" + date;
}

namespace {

template <typename OnBreak>
std::string ReplaceLineBreaks(std::string_view text, OnBreak onBreak) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c != '\r' && c != '\n') {
            out += c;
            continue;
        }
        // CR LF counts as one break, so "a\r\nb" becomes "a b", not "a  b".
        if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
            ++at;
        }
        onBreak(out);
    }
    return out;
}

}  // namespace

std::string LineBreaksToBlanks(std::string_view text) {
    return ReplaceLineBreaks(text, [](std::string& out) { out += ' '; });
}

std::string LineBreaksToUnderscores(std::string_view text) {
    return ReplaceLineBreaks(text, [](std::string& out) { out += '_'; });
}

std::string UnderscoresToLineBreaks(std::string_view text) {
    // Every underscore becomes CR, even one that never stood for a break.
    std::string out(text);
    for (char& c : out) {
        if (c == '_') {
            c = '\r';
        }
    }
    return out;
}

std::vector<std::string_view> SplitAtLineBreaks(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t position = 0;
    while (const std::optional<std::string_view> part = NextRawLine(text, position)) {
        parts.push_back(*part);
    }
    // A text that is empty or ends with a break has one more (empty) part after it.
    if (text.empty() || text.back() == '\r' || text.back() == '\n') {
        // NextRawLine stops after a final break, so "a\r\n" gives "a" plus this empty part.
        parts.emplace_back();
    }
    return parts;
}

}  // namespace veltro

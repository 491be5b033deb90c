/*
 * UTF-8 text is wrapped by counting characters, not bytes. WrapText splits at line feeds and drops
 * a trailing carriage return. WrapParagraph keeps a paragraph that fits as it is, and otherwise
 * feeds its blank-separated words to ParagraphWrapper, which packs them into lines and cuts
 * over-long words with BytesOf. WrapPieces wraps the joined piece texts, then swaps each line that
 * covers whole pieces for their markup.
 */
#include "core/results/display/text_wrap.h"

#include <algorithm>

namespace veltro {
namespace {

// The byte length of the first `columns` characters of `text`.
std::size_t BytesOf(std::string_view text, std::size_t columns) {
    std::size_t bytes = 0;
    for (std::size_t seen = 0; bytes < text.size(); ++bytes) {
        // Continuation bytes (10xxxxxx) are skipped before seen is counted, so the loop stops at
        // the lead byte of character columns + 1. Example: "aé b" with columns 2 returns 3, the
        // bytes of "aé".
        if ((static_cast<unsigned char>(text[bytes]) & 0xC0) != 0x80 && seen++ == columns)
            break;
    }
    return bytes;
}

class ParagraphWrapper {
  public:
    ParagraphWrapper(std::size_t columns, std::vector<std::string>& out) : columns_(columns), out_(out) {}

    void Word(std::string_view word) {
        std::size_t length = TextColumns(word);
        // One column is added for the blank before the word unless the line is still empty.
        const std::size_t needed = width_ == 0 ? length : width_ + 1 + length;
        if (needed <= columns_) {
            if (width_ != 0)
                line_ += ' ';
            line_ += word;
            width_ = needed;
            return;
        }
        if (width_ != 0)
            Flush();
        // Example: with columns 4, the word "abcdefghij" emits "abcd" and "efgh" and keeps "ij" as
        // the open line.
        while (length > columns_) {
            const std::size_t bytes = BytesOf(word, columns_);
            line_.assign(word.substr(0, bytes));
            word.remove_prefix(bytes);
            length -= columns_;
            width_ = columns_;
            Flush();
        }
        line_.assign(word);
        width_ = length;
    }

    void Finish() {
        // The second condition emits one empty line for a paragraph without words, such as a long
        // run of blanks, so every paragraph gives at least one line.
        if (width_ != 0 || !emitted_)
            Flush();
    }

  private:
    void Flush() {
        out_.push_back(std::move(line_));
        line_.clear();
        width_ = 0;
        emitted_ = true;
    }

    std::size_t columns_;
    std::vector<std::string>& out_;
    std::string line_;
    std::size_t width_ = 0;
    bool emitted_ = false;
};

void WrapParagraph(std::string_view text, std::size_t columns, std::vector<std::string>& out) {
    // A paragraph that fits is kept byte for byte, blanks included; only wrapped paragraphs lose
    // repeated blanks.
    if (TextColumns(text) <= columns) {
        out.emplace_back(text);
        return;
    }
    ParagraphWrapper wrapper(columns, out);
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t end = std::min(text.find(' ', position), text.size());
        // Neighbouring blanks give empty words, which are skipped.
        if (end > position)
            wrapper.Word(text.substr(position, end - position));
        position = end + 1;
    }
    wrapper.Finish();
}

}  // namespace

std::size_t TextColumns(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

std::vector<std::string> WrapText(std::string_view text, int columns) {
    std::vector<std::string> lines;
    // Line feeds are not split in this case either.
    if (columns < 1) {
        lines.emplace_back(text);
        return lines;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        std::string_view paragraph = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (paragraph.ends_with('\r'))
            paragraph.remove_suffix(1);
        WrapParagraph(paragraph, static_cast<std::size_t>(columns), lines);
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> WrapPieces(std::span<const WrapPiece> pieces, int columns) {
    std::string joined;
    std::vector<std::size_t> starts;
    std::vector<std::size_t> ends;
    for (const WrapPiece& piece : pieces) {
        if (!starts.empty())
            joined += ' ';
        starts.push_back(joined.size());
        joined += piece.Text;
        ends.push_back(joined.size());
    }
    std::vector<std::string> lines = WrapText(joined, columns);
    // Each wrapped line is found in the joined text after the previous one (the blanks at a break are
    // dropped); a line that is not found as it stands (blanks merged inside it) keeps its text.
    std::size_t position = 0;
    for (std::string& line : lines) {
        const std::size_t start = line.empty() ? position : joined.find(line, position);
        if (start == std::string::npos)
            continue;
        const std::size_t end = start + line.size();
        position = end;
        // A line maps to markup only if it starts where some piece starts and ends where some
        // piece ends. Example: pieces "ab" and "cd" at 5 columns give the single line "ab cd",
        // which becomes both markups joined by a blank.
        const auto first = std::ranges::find(starts, start);
        const auto last = std::ranges::find(ends, end);
        if (first == starts.end() || last == ends.end())
            continue;
        const auto from = static_cast<std::size_t>(first - starts.begin());
        const auto to = static_cast<std::size_t>(last - ends.begin());
        if (to < from)
            continue;
        std::string markup;
        for (std::size_t i = from; i <= to; ++i) {
            if (i != from)
                markup += ' ';
            markup += pieces[i].Markup;
        }
        line = std::move(markup);
    }
    return lines;
}

}  // namespace veltro

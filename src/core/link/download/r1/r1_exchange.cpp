/*
 * Helpers for the R1 exchanges: parsing a decimal count line, picking a field of a ";"-separated
 * line, and the count request, which sends, reads one line and expects the closing "SER" line.
 */
#include "core/link/download/r1/r1_exchange.h"

#include <charconv>

namespace veltro {

std::optional<int> ParseCount(std::string_view text) {
    int count = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, count);
    // The whole text must be the number: trailing characters, leading blanks or a value beyond int
    // all fail.
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return count;
}

std::string_view ZeroBasedField(std::string_view line, int index) {
    for (int skipped = 0; skipped < index; ++skipped) {
        const std::size_t separator = line.find(';');
        if (separator == std::string_view::npos)
            return {};
        line.remove_prefix(separator + 1);
    }
    return line.substr(0, line.find(';'));
}

R1CountReply RequestR1Count(SerialLink& link, std::string_view request) {
    link.Send(request);
    const ReplyLine line = link.ReadReplyLine(kR1ReplyUnits);
    if (!line.Complete)
        return {};
    const std::optional<int> count = ParseCount(line.Text);
    // The "SER" line is not awaited after a line that is no number.
    if (!count)
        return {.Count = std::nullopt, .NotANumber = true};
    if (!link.AwaitSer())
        return {};
    return {.Count = count, .NotANumber = false};
}

}  // namespace veltro

/*
 * Splits the stream into lines by reading its buffer directly, one byte at a time, so only the
 * line in hand is held. CR LF counts as one line end.
 */
#include "core/structure/transfer_log_lines.h"

namespace veltro {

TransferLogLines::Read TransferLogLines::Next(std::string& line) {
    using Traits = std::streambuf::traits_type;
    line.clear();
    std::size_t bytes = 0;
    for (Traits::int_type c = log_.sbumpc();; c = log_.sbumpc()) {
        if (Traits::eq_int_type(c, Traits::eof())) {
            // A last line with no line end still comes back as Line; End comes only when nothing
            // at all was read.
            if (bytes == 0)
                return Read::End;
            break;
        }
        if (c == '\n')
            break;
        if (c == '\r') {
            if (Traits::eq_int_type(log_.sgetc(), '\n'))
                log_.sbumpc();
            break;
        }
        // Dropped control bytes count too, so a line made only of control characters can still be
        // TooLong.
        if (++bytes > kMaxLineBytes) {
            ++lineNumber_;
            return Read::TooLong;
        }
        if (c >= 0x20 || c == '\t')
            line += Traits::to_char_type(c);
    }
    ++lineNumber_;
    return Read::Line;
}

}  // namespace veltro

/*
 * Converts each Reaction into transfer-log text. Understood requests become marker lines first,
 * then the sent bytes are split into reply lines. A partial line and a pending-CR flag persist
 * across calls, so a reply split over several transmissions or reactions is joined back into whole
 * lines.
 */
#include "sim/transfer_log_recorder.h"

#include <string_view>

namespace veltro::sim {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string RequestLine(std::string_view request) {
    std::string text;
    for (const char c : request) {
        // Removing CR makes "MWH\r" log as ">>MWH<<".
        if (c != '\r')
            text += c;
    }
    if (text == "+")
        return ">+<";
    return ">>" + text + "<<";
}

}  // namespace

std::string TransferLogRecorder::Record(const Reaction& reaction) {
    std::string log;
    for (const HeardCommand& heard : reaction.Heard) {
        // Bytes the instrument dropped are left out of the log.
        if (heard.Understood)
            log += RequestLine(heard.Bytes) + std::string(kLineEnd);
    }
    // Reply lines end at CR, LF or CR LF, and may arrive in pieces.
    for (const Transmission& sent : reaction.Sent) {
        for (const char c : sent.Bytes) {
            // afterCr_ persists across transmissions and calls, so a CR ending one piece and an LF
            // starting the next count as one line end, not an extra empty line.
            const bool secondHalfOfCrLf = c == '\n' && afterCr_;
            afterCr_ = c == '\r';
            if (secondHalfOfCrLf)
                continue;
            if (c == '\r' || c == '\n') {
                ReplyLine(partial_, log);
                partial_.clear();
            } else {
                partial_ += c;
            }
        }
    }
    return log;
}

void TransferLogRecorder::ReplyLine(const std::string& line, std::string& log) const {
    if (line.starts_with("SER"))
        log += ">>>" + line;
    else if (line == "-" || line == "P---")
        log += ">" + line + "<";
    else
        log += line;
    log += kLineEnd;
}

}  // namespace veltro::sim

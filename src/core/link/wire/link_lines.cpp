// Text replies: reply lines, the wait for the closing "SER" line and end-of-file blocks.
#include <string>
#include <utility>

#include "core/link/wire/link_graph_progress.h"
#include "core/link/wire/link_numbers.h"
#include "core/link/wire/serial_link.h"

namespace veltro {
namespace {

// The received bytes as the box can show them: printable ASCII as it is, any other byte (a control
// character, a byte of the instrument's code page) as "\xNN".
std::string ShownBytes(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            shown += c;
        } else {
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0xF];
        }
    }
    return shown;
}

constexpr int kAwaitSerLines = 5;
constexpr std::string_view kSerReply = "SER";
// An end-of-file block must keep arriving; a longer pause means the instrument stopped sending.
constexpr Clock::Duration kEofBlockIdleLimit = LinkUnits(1.5);
// The instruments end their lines with LF CR; the block ends with one more line break and the marker.
constexpr std::string_view kEofMarker = "\n\r#EOF;";

// "#120;" followed by LF: the line count an end-of-file block announces before its lines.
bool IsLineCountLine(std::string_view text) {
    return text.starts_with('#') && text.size() >= 3 && text[text.size() - 2] == ';';
}

}  // namespace

ReplyLine SerialLink::ReadReplyLine(double limitUnits) {
    const Clock::Duration limit = LinkUnits(limitUnits);
    GraphLineProgress progress(reportedName_);
    ReplyLine reply;
    bool gaugeShown = false;
    Clock::Duration start = clock_.Now();
    while (Since(start) <= limit && !ui_.CancelRequested()) {
        if (port_.BufferedCount() == 0)
            continue;
        const std::vector<uint8_t> bytes = port_.Read(1);
        if (bytes.empty())
            continue;
        const char c = static_cast<char>(bytes.front());
        if (c == '\r') {
            reply.Complete = true;
            break;
        }
        reply.Text += c;
        const GraphLineStep step = progress.OnByte(c, reply.Text);
        if (step.RestartLimit)
            start = clock_.Now();
        if (step.GaugeGr) {
            if (!gaugeShown)
                ui_.SetGaugeGrVisible(true);
            gaugeShown = true;
            ui_.SetGaugeGr(*step.GaugeGr);
        }
        if (step.PauseAtFull)
            clock_.Sleep(Milliseconds(400));
        if (step.LineComplete) {
            reply.Complete = true;
            break;
        }
    }
    lastReply_ = reply.Text;
    if (reply.Complete) {
        ui_.SetGaugeGrVisible(false);
    } else if (replyDebug_ && !ui_.CancelRequested()) {
        ui_.Information("Prejeti string: " + ShownBytes(reply.Text));
    }
    return reply;
}

std::optional<std::string> SerialLink::AwaitSer() {
    // A timed-out read is examined like a line: its text may still start with "SER".
    for (int line = 0; line < kAwaitSerLines && !ui_.CancelRequested(); ++line) {
        const ReplyLine reply = ReadReplyLine(kReplyLineUnits);
        if (reply.Text.starts_with(kSerReply))
            return reply.Text.substr(kSerReply.size());
    }
    return std::nullopt;
}

LinkResult<std::string> SerialLink::ReadEofBlock() {
    std::string text;
    int lines = 0;
    double announcedLines = 0;
    Clock::Duration lastByte = clock_.Now();
    while (!ui_.CancelRequested()) {
        if (port_.BufferedCount() == 0) {
            if (Since(lastByte) > kEofBlockIdleLimit)
                break;
            continue;
        }
        const std::vector<uint8_t> bytes = port_.Read(1);
        if (bytes.empty())
            continue;
        const char c = static_cast<char>(bytes.front());
        if (c == '\r' && IsLineCountLine(text)) {
            if (const auto count = ParseDecimal(std::string_view(text).substr(1, text.size() - 3)))
                announcedLines = *count;
            text.clear();
            lines = 0;
            continue;
        }
        if (c == '\r') {
            // The bar trails by one line: a block of three lines shows 33 % and 67 % before its marker.
            if (lines > 0 && announcedLines > 0)
                ui_.SetGaugeGr(GaugePercent(100.0 / announcedLines * lines));
            ++lines;
            ui_.ProcessMessages();
        }
        text += c;
        lastByte = clock_.Now();
        if (text.ends_with(kEofMarker))
            return {{}, std::move(text)};
    }
    return {CommunicationFailure("4", false), {}};
}

}  // namespace veltro

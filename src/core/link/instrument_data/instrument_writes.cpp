/*
 * Encodes the date and text writes sent to an instrument and reads its answer to each one. Both
 * senders finish through CheckWriteReply, which decides between accepted, refused and no reply
 * from a single reply line.
 */
#include "core/link/instrument_data/instrument_writes.h"

#include <algorithm>
#include <array>

namespace veltro {
namespace {

// These models store a write before they answer it.
constexpr std::array<std::string_view, 2> kSlowWriters = {"KT 895S", "PD266S"};
// Applied only when the reported model matches a kSlowWriters name exactly.
constexpr Clock::Duration kSlowWriterPause = Milliseconds(500);
constexpr std::string_view kSerReply = "SER";

void SendByte(SerialLink& link, uint8_t byte) {
    const char c = static_cast<char>(byte);
    link.Send(std::string_view(&c, 1));
}

}  // namespace

std::string HexWord(unsigned value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    do {
        // Digits are prepended lowest first. For 2026 that gives 'A', then 'E', then '7', so the
        // result is "7EA".
        text.insert(text.begin(), kDigits[value % 16]);
        value /= 16;
    } while (value != 0);
    // Only a one-digit result is padded: 12 becomes "0C", while 255 stays "FF".
    if (text.size() < 2)
        text.insert(text.begin(), '0');
    return text;
}

uint16_t TextCheckValue(std::string_view text) {
    unsigned sum = 0;
    for (const char c : text)
        sum += static_cast<unsigned char>(c);
    // For "AB": 65 + 66 = 131.
    return static_cast<uint16_t>(sum & 0xFFFF);
}

WriteReply CheckWriteReply(SerialLink& link, std::string_view reportedModel) {
    if (std::ranges::find(kSlowWriters, reportedModel) != kSlowWriters.end())
        link.Time().Sleep(kSlowWriterPause);
    const ReplyLine line = link.ReadReplyLine(kReplyLineUnits);
    if (!line.Complete)
        return {WriteReply::Kind::NoReply, {}};
    // Any other complete line counts as accepted.
    if (!line.Text.starts_with(kSerReply))
        return {};
    const std::string code = line.Text.substr(kSerReply.size());
    if (code.empty() || code == "0")
        return {};
    return {WriteReply::Kind::Refused, code};
}

WriteReply SendDateTime(SerialLink& link, std::string_view command, const LocalDateTime& when,
                        std::string_view reportedModel) {
    link.Send(command);
    for (const int part : {when.Year, when.Month, when.Day, when.Hour, when.Minute, when.Second})
        link.Send(HexWord(static_cast<unsigned>(part)) + "\r");
    return CheckWriteReply(link, reportedModel);
}

WriteReply SendTextWrite(SerialLink& link, std::string_view command, std::string_view text, uint16_t checkMix,
                         std::string_view reportedModel) {
    // For "AB" with a mix of 0, the check is 131. It is sent low byte first: 0x83, then 0x00.
    const uint16_t check = static_cast<uint16_t>(TextCheckValue(text) ^ checkMix);
    link.Send(command);
    SendByte(link, static_cast<uint8_t>(check & 0xFF));
    SendByte(link, static_cast<uint8_t>(check >> 8));
    std::string data(text);
    // The zero byte ends the text on the wire.
    data += '\0';
    link.Send(data);
    return CheckWriteReply(link, reportedModel);
}

}  // namespace veltro

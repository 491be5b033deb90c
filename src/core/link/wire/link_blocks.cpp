// Binary replies: the reply header that announces a block, and the block itself.
#include <algorithm>
#include <span>

#include "core/link/wire/serial_link.h"

namespace veltro {

// How the binary reply header of one request looks. A family `A` request of three letters is answered by
// "S" and the request's last two letters, then the length big-endian; family `C` answers with one byte.
struct HeaderLayout {
    std::string_view Request;   // the request it answers (its first bytes); empty for any other
    std::size_t BufferedAbove;  // the header is read once more bytes than this have arrived
    std::size_t BytesRead;
    std::size_t HeaderBytes;  // compared with the expected header
    int LengthHigh;           // byte positions of the announced length, -1 where there is none
    int LengthLow;
    // Instruments that do not know the request stay silent: the second request is taken as an answer
    // announcing nothing.
    bool SecondTryAnswersEmpty = false;
};

namespace {

constexpr HeaderLayout kFamilyAHeaders[] = {
    {"MNU", 5, 6, 3, 4, 5},        // a record count; no block follows
    {"MRE", 3, 4, 3, -1, 3},       // a length of one byte
    {"MRG", 3, 4, 3, -1, 3},       // a length of one byte
    {"MHW", 5, 5, 3, 3, 4, true},  // not known to every instrument
    {"", 5, 5, 3, 3, 4},           // "MWH" and any other request
};

// The count request "R" + 255 is answered by the byte 2 and a 16-bit record count, low byte first (the
// later byte is the high one). Only these three bytes are read, so the count comes from bytes 1 and 2
// and never from a byte that did not arrive.
constexpr HeaderLayout kFamilyCHeaders[] = {
    {"R\xFF", 2, 3, 1, 2, 1},  // the record count
    {"", 0, 1, 1, -1, -1},     // "P" and any other request: the acknowledge byte alone
};

constexpr Clock::Duration kHeaderLimit = LinkUnits(3);
constexpr Clock::Duration kHeaderReplyWindow = LinkUnits(1);
constexpr Clock::Duration kBlockMinimumLimit = LinkUnits(3);

const HeaderLayout& LayoutFor(std::string_view request, LinkFamily family) {
    const std::span<const HeaderLayout> layouts =
        family == LinkFamily::C ? std::span<const HeaderLayout>(kFamilyCHeaders) : kFamilyAHeaders;
    return *std::find_if(layouts.begin(), layouts.end(), [request](const HeaderLayout& layout) {
        return layout.Request.empty() || request.starts_with(layout.Request);
    });
}

std::size_t AnnouncedLength(const HeaderLayout& layout, const std::vector<uint8_t>& header) {
    std::size_t length = 0;
    if (layout.LengthHigh >= 0)
        length = std::size_t{header[layout.LengthHigh]} * 256;
    if (layout.LengthLow >= 0)
        length += header[layout.LengthLow];
    return length;
}

// The time a block of `count` bytes needs at `baudRate` with room to spare: 4 / (baud × 10000) day per
// byte, about 3.5 times the ten bits of each byte on the wire.
Clock::Duration BlockLimit(std::size_t count, int baudRate) {
    if (baudRate <= 0)
        return kBlockMinimumLimit;
    return std::max(LinkUnits(40.0 * static_cast<double>(count) / baudRate), kBlockMinimumLimit);
}

}  // namespace

LinkResult<std::size_t> SerialLink::RequestHeader(std::string_view request, std::string_view expected,
                                                  LinkFamily family) {
    if (!port_.IsOpen())
        return {LinkFailure(LinkReason::PortClosed, LinkStep::None), 0};
    const HeaderLayout& layout = LayoutFor(request, family);
    const Clock::Duration start = clock_.Now();
    port_.PurgeInputOutput();
    std::optional<std::size_t> length;
    bool cancelled = false;
    for (int tryNumber = 1; !length && !cancelled && Since(start) < kHeaderLimit; ++tryNumber) {
        lastReply_.clear();
        Send(request);
        ui_.ProcessMessages();
        cancelled = ui_.CancelRequested();
        if (!cancelled)
            length = PollHeader(layout, expected, tryNumber, cancelled);
    }
    if (cancelled)
        ui_.CloseTransferWindow();
    const LinkStatus status = length ? LinkStatus{} : CommunicationFailure("2C", true);
    ui_.SetWaitCursor(false);
    return {status, length.value_or(0)};
}

std::optional<std::size_t> SerialLink::PollHeader(const HeaderLayout& layout, std::string_view expected,
                                                  int tryNumber, bool& cancelled) {
    const Clock::Duration sent = clock_.Now();
    while (Since(sent) < kHeaderReplyWindow) {
        if (ui_.CancelRequested()) {
            cancelled = true;
            return std::nullopt;
        }
        if (layout.SecondTryAnswersEmpty && tryNumber == 2) {
            receiveBuffer_.clear();
            return 0;
        }
        if (port_.BufferedCount() > layout.BufferedAbove) {
            receiveBuffer_ = port_.Read(layout.BytesRead);
            const std::string_view header(reinterpret_cast<const char*>(receiveBuffer_.data()),
                                          std::min(receiveBuffer_.size(), layout.HeaderBytes));
            lastReply_ = header;
            // A header that does not match is dropped; the instrument may still send the right one.
            if (receiveBuffer_.size() == layout.BytesRead && header == expected)
                return AnnouncedLength(layout, receiveBuffer_);
        }
    }
    return std::nullopt;
}

LinkStatus SerialLink::ReadBlock(std::size_t count) {
    receiveBuffer_.clear();
    if (count > kMaxBlockSize)
        return CommunicationFailure("3", true);
    receiveBuffer_.reserve(count);
    const Clock::Duration limit = BlockLimit(count, baudRate_);
    const Clock::Duration start = clock_.Now();
    while (true) {
        if (ui_.CancelRequested()) {
            ui_.CloseTransferWindow();
            return LinkFailure(LinkReason::Cancelled, LinkStep::None);
        }
        const std::size_t missing = count - receiveBuffer_.size();
        if (port_.BufferedCount() >= missing) {
            const std::vector<uint8_t> bytes = port_.Read(missing);
            receiveBuffer_.insert(
                receiveBuffer_.end(), bytes.begin(),
                bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), missing)));
            if (receiveBuffer_.size() == count)
                return {};
        }
        if (Since(start) > limit)
            break;
    }
    return CommunicationFailure("3", true);
}

}  // namespace veltro

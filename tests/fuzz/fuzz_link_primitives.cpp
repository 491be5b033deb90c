// Any replies an instrument may send, at any times, to any of the link primitives: each must return,
// never crash or write past its buffer, and end within its own time limit on the virtual clock.
//
// Input: byte 0 chooses the primitive and the reply diagnostics, byte 1 the baud rate, the reported model
// name, the link family and the request; the rest are the instrument's replies as pieces of
// [pause in 10 ms steps][length][bytes].
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/link/wire/link_numbers.h"
#include "core/link/wire/serial_link.h"
#include "support/scripted_instrument.h"

namespace {

using veltro::Clock;
using veltro::LinkFamily;
using veltro::LinkUnits;
using veltro::Milliseconds;
using veltro::SerialLink;

struct HeaderRequest {
    LinkFamily Family;
    std::string_view Request;
    std::string_view Expected;
};
constexpr HeaderRequest kHeaderRequests[] = {
    {LinkFamily::A, "MNU", "SNU"},
    {LinkFamily::A, "MRE", "SRE"},
    {LinkFamily::E, "MRG", "SRG"},
    {LinkFamily::A, "MHW", "SHW"},
    {LinkFamily::E, "MWH", "SWH"},
    {LinkFamily::C, "P", "E"},
    {LinkFamily::C, std::string_view("R\xFF", 2), std::string_view("\x02", 1)},
};
constexpr int kBaudRates[] = {4800, 9600, 19200, 38400, 57600, 115200, 256000};
constexpr std::string_view kReportedNames[] = {"", "KT 710", "KT 720", "KT 810", "KT 805", "KT 809"};
constexpr LinkFamily kFamilies[] = {LinkFamily::A, LinkFamily::E, LinkFamily::C};

// Room for the polling tick and the pieces of work between two time checks.
constexpr Clock::Duration kSlack = Milliseconds(20);
// A reply line's limit restarts with every byte of a graph line and may end with a 400 ms pause.
constexpr Clock::Duration kLinePause = Milliseconds(400);

void Check(bool condition) {
    if (!condition)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    const uint8_t operation = data[0];
    const uint8_t choice = data[1];

    veltro::testing::VirtualClock clock;
    veltro::testing::ScriptedPort port(clock, kBaudRates[choice % std::size(kBaudRates)]);
    veltro::testing::RecordingSessionUi ui(clock);

    Clock::Duration lastArrival{0};
    for (std::size_t at = 2; at + 1 < size;) {
        lastArrival += Milliseconds(10 * data[at]);
        const std::size_t length = std::min<std::size_t>(data[at + 1], size - at - 2);
        port.ArriveAt(lastArrival, std::string_view(reinterpret_cast<const char*>(data + at + 2), length));
        at += 2 + length;
    }
    const std::string_view everything(reinterpret_cast<const char*>(data + 2), size - 2);

    std::string reason;
    port.Open(reason);
    SerialLink link(port, clock, ui, (operation & 0x80) != 0);
    link.SetReportedName(std::string(kReportedNames[choice % std::size(kReportedNames)]));

    const Clock::Duration lineBound = std::max(LinkUnits(veltro::kReplyLineUnits), lastArrival) +
                                      LinkUnits(veltro::kReplyLineUnits) + kLinePause + kSlack;
    switch (operation % 7) {
        case 0:
            link.ReadReplyLine(veltro::kReplyLineUnits);
            Check(clock.Now() <= lineBound);
            break;
        case 1:
            link.AwaitSer();
            Check(clock.Now() <= 5 * lineBound);
            break;
        case 2: {
            const HeaderRequest& header = kHeaderRequests[choice % std::size(kHeaderRequests)];
            const auto length = link.RequestHeader(header.Request, header.Expected, header.Family);
            Check(!length.Ok() || length.Value <= 0xFFFF);
            Check(link.ReceiveBuffer().size() <= 6);
            Check(clock.Now() <= LinkUnits(3) + LinkUnits(1) + kSlack);
            break;
        }
        case 3: {
            // Lengths a header can announce, and beyond what a block may be.
            const std::size_t count = (choice & 0x40) ? SerialLink::kMaxBlockSize + choice
                                                      : (std::size_t{choice} << 8 | choice) % 70000;
            const bool read = link.ReadBlock(count).Ok();
            Check(!read || link.ReceiveBuffer().size() == count);
            const double units = 40.0 * static_cast<double>(count) / port.BaudRate();
            Check(clock.Now() <= std::max(LinkUnits(units), LinkUnits(3)) + kSlack);
            break;
        }
        case 4: {
            const auto text = link.ReadEofBlock();
            Check(!text.Ok() || text.Value.ends_with("\n\r#EOF;"));
            Check(clock.Now() <= lastArrival + LinkUnits(1.5) + kSlack);
            break;
        }
        case 5:
            link.ConnectInstrument(kFamilies[choice % std::size(kFamilies)]);
            // The opening pause, the handshake, one line read running past its end, the closing pause.
            Check(clock.Now() <=
                  Milliseconds(200) + std::max(LinkUnits(10), lastArrival) + lineBound + Milliseconds(1000));
            break;
        case 6: {
            const veltro::CheckedLine checked = veltro::SplitCheckedLine(everything);
            Check(everything.starts_with(checked.Payload));
            veltro::ParseHexLenient(everything);
            veltro::ParseDecimal(everything);
            break;
        }
    }
    for (const int percent : ui.GaugeGrValues())
        Check(percent >= 0 && percent <= 100);
    return 0;
}
